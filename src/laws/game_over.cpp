#include "laws/game_over.h"

namespace tavelin {

void check_game_over() {
    // The game never ends until the laws of the result are in place.
}

}  // namespace tavelin
