#pragma once
// The editor's choice of ball and of the action to apply at a waypoint, with the object the action
// applies to.

#include <string>

namespace tavelin {

// The action an entry of the action list stands for: a movement event kind, 0 for
// "- (no action)", which deletes the event at the waypoint.
int action_of_entry(const std::string& entry);

// The action chosen in the action list.
int chosen_action();

// Fills the action list for the edited ball: the roquet only for the striker, once, and never in
// golf; the hoop run while the ball has hoops left to run, else the peg-out, once, and never in
// golf.  The entry selected before stays selected where the list still has it.
void set_combo5();

// A ball chosen in the ball list: its waypoints and action list, the first waypoint selected.
void Combo4_Click();

// An action chosen: the list of its objects (uprights, balls or boundaries), shown only when the
// action has one.
void Combo5_Click();

}  // namespace tavelin
