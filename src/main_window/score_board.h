#pragma once
// The captions of the score board that a new game and a position read back both fill.

#include "foundation/bisque_caption.h"

namespace tavelin {

// The side panels: the side's player, or its two players in doubles.
void show_side_names();

}  // namespace tavelin
