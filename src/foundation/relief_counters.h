#pragma once
// The special reliefs from deadness earned under the American laws when a ball scores 1-back,
// kept until a turn offers them.

#include "foundation/shared_records.h"

namespace tavelin {

struct special_relief_counters {
    int law34a_relief_due = 0;          // a ball of the striker's side scored 1-back
    per_side<int> law34b_relief_due{};  // an opponent ball scored 1-back in this side's turn
};

}  // namespace tavelin
