#pragma once

namespace tavelin {

// Settles the stroke once its balls have stopped (or its records have run out): the balls take
// the positions where their last counted records put them, and the laws decide how the turn goes
// on: the end of the turn by leaving the lawn, the placement after a roquet, the finished balls
// and the American faults.
void end_of_stroke_step();

}  // namespace tavelin
