#pragma once
// The two grids of the movement editor: the edited ball's waypoints with their events, and the
// list of events between the balls and the lawn furniture.

namespace tavelin {

// The ball chosen in the editor's ball list becomes the edited ball; the waypoint grid shows its
// waypoints (time, position and speed, and each waypoint's event with its number in the list)
// and keeps the selected waypoint's row selected and in sight.
void update_grid1();

// The event grid shows the event list, or is hidden while the list is empty.
void update_grid2();

}  // namespace tavelin
