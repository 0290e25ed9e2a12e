#pragma once
// What a click on the lawn does while a position is being set up or movements are being edited:
// the set-up frame's ball, or a waypoint of the edited ball, goes to the click.

namespace tavelin {

// Either button: the ball chosen in the Set Up Position frame, when it is in play, moves to the
// lawn point (x, y) taken to three decimals, kept on the lawn by the true ball radius (else the
// refusal beep) and clear of every other ball, the peg and the uprights (else nothing).
void place_setup_ball_at(double x, double y);

// Any button but the right one: by the editor's mode, a waypoint of the edited ball is added at,
// moved to or inserted after the selected one at the lawn point (x, y).  Silent when the ball is
// not in play, in the Delete mode, at the limit of waypoints or without a usable selection.
void edit_waypoint_at(int button, double x, double y);

}  // namespace tavelin
