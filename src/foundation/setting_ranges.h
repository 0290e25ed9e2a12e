#pragma once
// The values the program's windows and controls let a setting take.  The readers of the settings
// file and of saved files hold what they read to the same bounds, so that nothing reaches the
// game that the player could not have set, and everything the program writes reads back.

#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

// The numbers from lowest to highest, both included.
struct value_range {
    double lowest;
    double highest;

    constexpr bool holds(double value) const { return value >= lowest && value <= highest; }
};

// "0.01 to 10", as messages name a range.
std::string range_text(const value_range& range);

// The lawn-speed window's bounds: the seconds a ball takes to run 35 yards, the ratio of the
// sliding to the rolling coefficient, and each coefficient.
inline constexpr value_range lawn_speed_range{1, 100};
inline constexpr value_range friction_ratio_range{1, 100};
inline constexpr value_range friction_coefficient_range{0.01, 10};

// Whether each of the lawn's four values lies within its range.
bool friction_in_range(const lawn_friction& friction);

// The speed-up window's list runs from "As fast as possible" (0) to this code.
inline constexpr int highest_speedup_factor = 9;

// The options window's time boxes.
inline constexpr int highest_time_limit_hours = 23;
inline constexpr int highest_time_limit_minutes = 59;

}  // namespace tavelin
