/*
 * Words a range for messages and tests a lawn's four values against their bounds.
 */
#include "foundation/setting_ranges.h"

#include "foundation/number_text.h"

namespace tavelin {

std::string range_text(const value_range& range) {
    return plain_number_text(range.lowest) + " to " + plain_number_text(range.highest);
}

bool friction_in_range(const lawn_friction& friction) {
    // A NaN fails the comparisons in holds, so it counts as out of range.
    return lawn_speed_range.holds(friction.lawn_speed) &&
           friction_ratio_range.holds(friction.friction_ratio) &&
           friction_coefficient_range.holds(friction.mu_sliding) &&
           friction_coefficient_range.holds(friction.mu_rolling);
}

}  // namespace tavelin
