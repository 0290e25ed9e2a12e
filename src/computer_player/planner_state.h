#pragma once
// The planner's working state: where it expects each ball to be at the point of the sequence it
// is judging and the roles of the balls in the stroke under consideration.  A plan owns one of
// these; nothing of the live game is written through it.

#include "foundation/shared_records.h"

namespace tavelin {

inline constexpr int no_role = -1;
inline constexpr int route_hoop = 5;   // a route element: the striker's next hoop (or the peg)
inline constexpr int route_leave = 6;  // a route element: the leave

struct planner_state {
    per_ball<double> work_x{};
    per_ball<double> work_y{};
    int plan_striker = no_role;
    int plan_partner = no_role;
    int plan_ball = no_role;  // the croqueted ball, or the ball to be roqueted
    int plan_next = no_role;  // a ball 1..4, route_hoop or route_leave
    int plan_after_next = no_role;
    // The standard deviation of the striker's aim in degrees, and the ball it was found for.
    double striker_sigma = 0;
    int sigma_ball = 0;
};

// What a plan starts from: the lawn positions of the balls (the choice of a croquet stroke moves
// the striker's ball to its placement here, never on the live lawn), the balls whose buttons
// may start the next turn.
struct plan_snapshot {
    per_ball<double> ball_x{};
    per_ball<double> ball_y{};
    per_ball<bool> ball_enabled{};
    // The lines of one stroke that score (the hoop run, the peg hit) come before every other,
    // breaks included: once no point has come for many turns, the breaks that the plan rates
    // best have been breaking down on this lawn.
    bool scoring_strokes_first = false;
};

}  // namespace tavelin
