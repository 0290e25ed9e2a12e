/*
 * Inverts the slide-then-roll stopping distance to get the starting speed.
 */
#include "physics/distance_to_speed.h"

#include <cmath>

#include "foundation/game_state.h"

namespace tavelin {

double distance_to_speed(double s) {
    const auto& friction = gs.lawn_friction;
    // Rolling begins at 5/7 of the struck speed, so 12.5 is 25/2 and 12 is (49 - 25)/2.
    return std::sqrt(49 * gs.physics_constants.gravity * s /
                     (12.5 / friction.mu_rolling + 12 / friction.mu_sliding));
}

}  // namespace tavelin
