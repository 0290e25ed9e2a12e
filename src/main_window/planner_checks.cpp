#include "main_window/planner_checks.h"

#include "main_window/placement_checks.h"

namespace tavelin {

lawn_checks play_lawn_checks() {
    return {&position_is_free, &mallet_is_clear};
}

}  // namespace tavelin
