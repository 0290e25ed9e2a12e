#include "laws/deadness.h"

namespace tavelin {

void update_deadness_board() {
    // The board's markers are filled in by the deadness rules.
}

}  // namespace tavelin
