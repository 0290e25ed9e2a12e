#include "laws/end_of_turn.h"

namespace tavelin {

void process_end_of_go() {
    // The turn is ended by the end-of-turn rules of the three codes of laws.
}

}  // namespace tavelin
