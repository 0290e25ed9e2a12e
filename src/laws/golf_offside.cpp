#include "laws/golf_offside.h"

namespace tavelin {

void playing_for_next_hoop() {
    // The offside balls are found and repositioned by the offside rules; until then every ball
    // plays from where it lies.
}

}  // namespace tavelin
