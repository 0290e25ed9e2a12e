#pragma once
// The chance that one planned stroke of a sequence breaks down and the chance that it succeeds,
// and where it leaves the balls for the next stroke of the sequence to be judged from.

#include "computer_player/croquet_placement.h"
#include "computer_player/planner_state.h"

namespace tavelin {

struct stroke_odds {
    float pd = 1;  // breaks down
    float ps = 0;  // succeeds
    // A placement of the striker's ball that the stroke itself makes (the first turn's hoop
    // stroke and the shot off the boundary).
    bool placed = false;
    double place_x = 0;
    double place_y = 0;
    // The croquet stroke found no placement, or the single-ball stroke no target: nothing after
    // it in the sequence can be judged from where it leaves the balls.
    bool nowhere_to_go = false;
};

// The standard deviation in degrees of the aim of a player of this full-game handicap: at the
// distance at which the player hits a ball half the time, the ball's half-width is 0.6745 of it.
// A handicap the table does not hold takes its nearest row.
double striker_sigma(double handicap);

// The odds of the stroke of letter x (next letter x', 0 for the last stroke) from the working
// positions and roles of plan, which it moves to where the stroke leaves the balls.  A croquet
// letter is judged by the placement the caller found for it from the same working positions
// (status 99: a certain breakdown).  A stroke that must carry a ball beyond the lawn's longest
// stroke is a certain breakdown too, but for a leave and the croquet stroke that leads to it.
// Any other letter shows the letter and " not recognised".
stroke_odds a_probabilities(planner_state& plan, char x, char next_letter,
                            const croquet_placement& placement);

}  // namespace tavelin
