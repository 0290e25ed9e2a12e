#include "laws/fault_replacement.h"

namespace tavelin {

void replace_balls_from_record() {
    // The reload of the position from before the stroke comes with the replacement of faulted
    // balls; until then the balls stay where the stroke left them.
}

}  // namespace tavelin
