#pragma once
// A click on the editor's waypoint grid: it selects the waypoint, asks for the distance a ball
// going off travels beyond the boundary, or deletes the waypoint in the Delete mode.

namespace tavelin {

// The entries of the editor's mode list, in order.
enum movement_edit_mode : int { add_mode = 0, move_mode = 1, insert_mode = 2, delete_mode = 3 };

void Grid1_Click();

}  // namespace tavelin
