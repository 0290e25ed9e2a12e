#pragma once
// Whether a ball whose centre runs straight from one point to another touches anything on the
// way: a ball in play, the peg, an upright, or the centre of a hoop (it would run through it).

#include "foundation/shared_records.h"

namespace tavelin {

// obstacle_code: what the path meets first.
inline constexpr int path_clear = 0;
// 1..4 the ball of that number
inline constexpr int peg_obstacle = 5;
constexpr int upright_obstacle(int j) {
    return 5 + j;
}
constexpr int hoop_obstacle(int k) {
    return 20 + k;
}

// The exclusions: balls e1 and e2 (0 for none) are no obstacles; 5 in e2 or e3 takes out the
// peg; e3 = -1 takes out every hoop, e3 = k (1..6) tests hoop k 1.01 ball radii beyond its
// centre in the running direction of the next point of `striker` (the planner's striker), so
// that a path ending at the centre of the striker's own hoop is clear of it; e3 = 0 tests every
// hoop at its centre.  Only balls in play are obstacles, at the positions xs, ys.
int first_obstacle_on_path(int e1, int e2, int e3, double x1, double y1, double x2, double y2,
                           const per_ball<double>& xs, const per_ball<double>& ys, int striker = 0);

// As first_obstacle_on_path(ball, 0, 0, ...), with one hoop left out of the test: a hoop shot
// runs through its own hoop, which is then no obstacle.
int first_obstacle_past_hoop(int ball, int passed_hoop, double x1, double y1, double x2, double y2,
                             const per_ball<double>& xs, const per_ball<double>& ys);

}  // namespace tavelin
