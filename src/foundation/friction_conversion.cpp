#include "foundation/friction_conversion.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/setting_ranges.h"

namespace tavelin {

namespace {

// The measure of lawn speed: the seconds a ball takes to travel this far.
constexpr double measured_yards = 35;

// The value as the window shows it, with the given decimals.
double shown_value(double value, int decimals) {
    return numeric_value(fixed_text(value, decimals));
}

}  // namespace

// A ball struck at speed v slides at mu_sliding g until it has 5/7 of v, then rolls at
// mu_rolling g: it travels v^2 / (49 g) (12.5 / mu_rolling + 12 / mu_sliding) in the time
// v / (7 g) (2 / mu_sliding + 5 / mu_rolling).  The lawn speed is that time for 35 yards.
lawn_friction worked_out_from_speed_and_ratio(lawn_friction lawn) {
    const double g = gs.physics_constants.gravity;
    const double k = lawn.friction_ratio, T = lawn.lawn_speed;
    const double sliding =
        measured_yards * (5 * k + 2) * (5 * k + 2) / (T * T * g * (12.5 * k + 12));
    lawn.mu_sliding = shown_value(sliding, coefficient_decimals);
    lawn.mu_rolling = shown_value(sliding / k, coefficient_decimals);
    return lawn;
}

lawn_friction worked_out_from_coefficients(lawn_friction lawn) {
    const double g = gs.physics_constants.gravity;
    const double s = lawn.mu_sliding, r = lawn.mu_rolling;
    const double travel = 12.5 / r + 12 / s;
    const double seconds = (5 / r + 2 / s) * std::sqrt(49 * measured_yards * g / travel) / (7 * g);
    lawn.friction_ratio = shown_value(s / r, speed_and_ratio_decimals);
    lawn.lawn_speed = shown_value(seconds, speed_and_ratio_decimals);
    return lawn;
}

bool lawn_speed_window_keeps(const lawn_friction& lawn) {
    if (!friction_in_range(lawn)) return false;
    return worked_out_from_speed_and_ratio(lawn) == lawn ||
           worked_out_from_coefficients(lawn) == lawn;
}

}  // namespace tavelin
