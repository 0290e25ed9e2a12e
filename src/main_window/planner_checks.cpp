/*
 * Bundles pointers to the two lawn tests for the planner.
 */
#include "main_window/planner_checks.h"

#include "laws/placement_checks.h"

namespace tavelin {

lawn_checks play_lawn_checks() {
    return {&position_is_free, &mallet_is_clear};
}

}  // namespace tavelin
