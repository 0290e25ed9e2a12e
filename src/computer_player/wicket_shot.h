#pragma once
// How hard the computer hits a ball to run its hoop.

#include "computer_player/course_points.h"
#include "foundation/shared_records.h"

namespace tavelin {

// Ball b at `from`, aimed at `target` to run hoop h with the balls at xs, ys: hit as
// hoop_stroke_strength() says; but under the American laws, where that run meets a ball b is dead
// on, which it may not hit, hit to stop halfway between clearing the hoop and touching that ball,
// or not at all (0) where it cannot clear the hoop short of it.
double wicket_shot_strength(int b, spot from, spot target, const hoop_ahead& h,
                            const per_ball<double>& xs, const per_ball<double>& ys);

}  // namespace tavelin
