#include "foundation/game_state.h"

namespace tavelin {

shared_state gs;

}  // namespace tavelin
