#pragma once
// Where the striker's ball is placed against the croqueted ball for a croquet stroke of a
// planned sequence, where it is meant to finish, and, for the strokes that also aim the
// croqueted ball (C, I, K), where that ball is meant to finish.

#include "computer_player/planner_state.h"
#include "computer_player/spot.h"

namespace tavelin {

inline constexpr int no_placement = 99;

struct croquet_placement {
    int status = no_placement;  // below 99 a placement; codes by letter
    double placed_x = 0;        // always 2 ball radii from the croqueted ball
    double placed_y = 0;
    double striker_x = 0;  // the striker's destination
    double striker_y = 0;
    double croqueted_x = 0;  // the croqueted ball's destination: written by C, I and K only
    double croqueted_y = 0;
};

// The placement for croquet letter A, B, C, H, I, J, K, L, N, O, P or Q from the working
// positions and roles of `plan`; the next letter is passed on to the target of the striker.  The
// status is set to 99 first; any other letter shows the letter and " not recognised".  A result
// that would not be finite is no placement.
void a_find_placed(const planner_state& plan, char letter, char next_letter,
                   croquet_placement& placement);

// How far a croquet stroke sends each ball: the striker's from where it is placed to its
// destination, and the croqueted ball to its own destination in the strokes that aim it (C, I,
// K), else a fortieth of the striker's distance, as in a take-off.  The stroke's strength is
// their sum.
struct croquet_travel {
    double striker = 0;
    double croqueted = 0;
};
croquet_travel croquet_travel_of(char letter, const croquet_placement& placement, spot placed,
                                 spot croqueted);

}  // namespace tavelin
