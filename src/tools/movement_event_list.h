#pragma once
// The editor's event list: applying the chosen action at the selected waypoint, deleting an
// event, and moving an event in the list or to another waypoint of its ball.

namespace tavelin {

// "Apply": the action chosen in the action list happens at the selected waypoint of the edited
// ball, after the checks that refuse it with a warning; "- (no action)" deletes the event there.
void SSCommand3_Click();

// The event list's spin button: the selected event changes places with the next (down) or the
// previous one (up).
void SpinButton1_SpinDown();
void SpinButton1_SpinUp();

// The waypoint grid's spin button: the event at the selected waypoint moves to the next free
// waypoint before the last (down), or to the nearest free one before it (up), never to the
// striker's first waypoint.
void SpinButton2_SpinDown();
void SpinButton2_SpinUp();

// A row of the event grid clicked: it becomes the selected event.
void Grid2_Click();

// The edited ball's hoop runs take the successive points of its course, in the list's order.
void number_hoop_runs(int b);

}  // namespace tavelin
