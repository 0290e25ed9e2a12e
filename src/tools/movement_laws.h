#pragma once
// The laws of a stroke made of user-defined movements: the checks before it is played, the state
// every stroke starts from, and the consequences of each event in the list's order.

namespace tavelin {

// No ball goes off the lawn before its last waypoint; else a warning names the first such ball.
bool going_off_only_at_the_end();

// The hoop runs and peg-outs of the list follow each ball's course: a ball pegs out only once its
// hoops are run.  Else a warning.
bool course_order_holds();

// What a stroke starts from: no facts of the stroke before, no corners, the striker's side
// responsible for every ball, no contacts of the balls, and the balls that move marked.
void start_user_stroke();

// Every event of the list, in its order: the contact, roquet, hoop, peg and boundary
// consequences under the laws in force, with a line in the log for each.
void apply_movement_events();

}  // namespace tavelin
