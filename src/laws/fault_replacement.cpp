#include "laws/fault_replacement.h"

namespace tavelin {

void replace_balls_from_record() {
    // The reload from the game record is filled in with the record of the game.
}

}  // namespace tavelin
