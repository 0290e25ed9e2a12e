#pragma once
// The balls touching a ball, directly or through each other.

namespace tavelin {

// Marks ball b and every ball touching it, directly or through other balls, with 1 in
// contact_group (every other ball 0), and counts them in number_in_group.
void find_contact_group(int b);

// Ball b of a group is taken up to be placed again: in hand beside the lawn, out of its corner
// and touching nothing.
void take_group_ball_in_hand(int b);

}  // namespace tavelin
