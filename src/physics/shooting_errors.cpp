#include "physics/shooting_errors.h"

#include <algorithm>
#include <cmath>

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// The least part of the strength a stroke keeps, however short its error.
constexpr double least_strength_fraction = 0.01;

// One of the 999 equally likely quantiles of the standard normal distribution.
double random_normal_deviate() {
    const double u = platform::platform().random();
    const auto index = static_cast<std::size_t>(std::clamp(std::floor(999 * u + 1), 1.0, 999.0));
    return gs.normal_tables.normal_inverse[index];
}

// The row of the handicap table that holds the handicap in the current basis.  A handicap that
// the table does not hold (a hand-edited file can bring one) takes the nearest row.
std::size_t handicap_row(double handicap) {
    const auto& values =
        gs.handicap_tables
            .handicap_values[static_cast<std::size_t>(gs.game_options.handicap_basis)];
    std::size_t nearest = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k] == handicap) return k;
        if (std::fabs(values[k] - handicap) < std::fabs(values[nearest] - handicap)) nearest = k;
    }
    return nearest;
}

}  // namespace

void apply_shooting_errors(double& strength, double& direction, double handicap) {
    if (gs.display_settings.perfect_shooting == 1) return;
    auto& errors = gs.shooting_errors;

    const double speed_factor = gs.lawn_friction.lawn_speed / 10;
    errors.strength_error = speed_factor * speed_factor * (handicap + 4) * random_normal_deviate();
    // A weak player on a fast lawn can draw an error short by more than the whole strength.  The
    // ball is still struck, if barely: a stroke that moved nothing would be no stroke at all, and
    // the laws would have nothing to judge.
    strength *= std::max(1 + errors.strength_error / 100, least_strength_fraction);

    const double deviate = random_normal_deviate();
    const double hit_distance = gs.handicap_tables.hit_distance_50[handicap_row(handicap)];
    // A player whose 50% distance is d hits, half of the time, a ball at d, whose half-width
    // seen from there is about 2 arcsin(r / d); 0.6745 is the normal's upper quartile.
    const double sigma =
        arcsin(gs.equipment_dimensions.true_ball_radius / hit_distance) * 2 / 0.6745;
    const double error = sigma * deviate;
    direction += error;
    errors.direction_error = error * 180 / gs.physics_constants.pi;
    normalise_angle(direction);
}

}  // namespace tavelin
