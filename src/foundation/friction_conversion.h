#pragma once
// How the lawn-speed window converts a lawn either way: from the lawn speed and the ratio, as
// players know a lawn, to the coefficients the ball model takes, or back.  Every reader of a lawn
// that must bring in only what the window would keep works it out with these.

#include "foundation/shared_records.h"

namespace tavelin {

// The caption of the window, which messages about a lawn name.
inline constexpr const char* lawn_speed_window_caption = "Lawn Speed and Coefficients of Friction";

// The decimals to which the window works out, and shows, each derived value.
inline constexpr int coefficient_decimals = 6;
inline constexpr int speed_and_ratio_decimals = 4;

// The lawn with its coefficients worked out from its lawn speed and ratio.
lawn_friction worked_out_from_speed_and_ratio(lawn_friction lawn);

// The lawn with its lawn speed and ratio worked out from its coefficients.
lawn_friction worked_out_from_coefficients(lawn_friction lawn);

// Whether the window keeps the lawn: one of its pairs is what the window works out from the
// other, and each of its four values lies within its range (the window's OK).
bool lawn_speed_window_keeps(const lawn_friction& lawn);

}  // namespace tavelin
