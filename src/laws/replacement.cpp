#include "laws/replacement.h"

namespace tavelin {

void replace_balls_after_stroke() {
    // The balls are put back by the replacement rules of the three codes of laws.
}

}  // namespace tavelin
