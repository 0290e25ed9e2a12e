#pragma once
// The planner's working state: where it expects each ball to be at the point of the sequence it
// is judging, the roles of the balls in the stroke under consideration, and the tests of the lawn
// it borrows from play.  A plan owns one of these; nothing of the live game is written through it.

#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

// The tests of where a ball may stand and of the mallet's swing belong to play in the main
// window; the planner is handed them, so that it depends on nothing above it.
struct lawn_checks {
    bool (*position_is_free)(int excluded1, int excluded2, int excluded3, double x, double y,
                             const per_ball<double>& xs, const per_ball<double>& ys) = nullptr;
    bool (*mallet_is_clear)(int ball, double x, double y, double bearing,
                            std::string& text) = nullptr;
};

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
    lawn_checks checks;
};

}  // namespace tavelin
