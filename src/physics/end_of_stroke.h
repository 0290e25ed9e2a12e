#pragma once

namespace tavelin {

// Settles the stroke once its balls have stopped (or its records have run out): the balls take
// the positions where their last counted records put them.
void end_of_stroke_step();

}  // namespace tavelin
