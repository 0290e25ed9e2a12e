#pragma once
// How good the position after a golf trial stroke is for the striker's side: the hoops scored
// since the search began, who of the next balls to play has a hoop shot, and how near the
// striker's ball lies to where it wants to be.

#include "computer_player/planner_state.h"

namespace tavelin {

// The points of ball b's side less those of the side of the ball that plays after it.
int golf_points_margin(int b);

// The score of the live position for ball b, the striker of a search that began with the points
// margin `score_margin`.
double score_golf_position(int b, int score_margin);

}  // namespace tavelin
