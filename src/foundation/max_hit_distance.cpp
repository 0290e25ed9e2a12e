#include "foundation/max_hit_distance.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// A hand-edited settings file can hold a friction coefficient of 0, which makes the distance
// infinite; the gauge's whole-number scale must still be a number.
int gauge_scale(double yards) {
    if (std::isnan(yards)) return 0;
    return static_cast<int>(std::clamp(yards, 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

double longest_stroke(const lawn_friction& friction) {
    const double g = gs.physics_constants.gravity;
    return 15.0 * 15.0 / (49 * g) * (12.5 / friction.mu_rolling + 12 / friction.mu_sliding);
}

double strokes_to_cross_lawn() {
    return std::max(1.0, gs.lawn_geometry.lawn_length / longest_stroke(gs.lawn_friction));
}

void update_max_distance_gauge() {
    gs.lawn_friction.max_hit_distance = std::floor(longest_stroke(gs.lawn_friction) + 0.5);
    view().strength_gauge().max = gauge_scale(gs.lawn_friction.max_hit_distance);
}

}  // namespace tavelin
