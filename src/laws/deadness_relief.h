#pragma once
// The special reliefs from deadness earned under the American laws when a ball scores 1-back.

#include <string>

#include "foundation/relief_counters.h"

namespace tavelin {

// Offers the striker's side the relief of Law 34 (suffix "a" or "b"): it may clear the striker or
// its partner of deadness, or neither.
void special_relief_from_deadness(const std::string& suffix);

}  // namespace tavelin
