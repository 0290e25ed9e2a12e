#pragma once
// Where the striker's ball should finish for one stroke of a planned sequence, and how far
// behind a ball it should stop to rush that ball a given distance.

#include "computer_player/planner_state.h"

namespace tavelin {

inline constexpr int no_target = 99;
inline constexpr int target_found = 1;
inline constexpr int target_in_jaws = 2;  // h, j: the striker is already in the hoop's jaws

// The target of the striker's ball for letter A, B, J, L, l, h or j (the next letter matters to
// B only), from the working positions and roles of `plan`.  status is 1 (2 for h and j from the
// jaws) when a target is found, 99 when none; for J the caller passes the trial 1..3 in status,
// and it comes back unchanged.  Any other letter reports "This should not happen".
void a_find_target_spot(const planner_state& plan, char letter, char next_letter, double& x,
                        double& y, int& status);

// How far behind a ball the striker's ball should stop to rush it d yards: 4 ball radii up to a
// yard, rising evenly to 2 yards at 20 yards and beyond.
double a_find_rush_distance(double d);

}  // namespace tavelin
