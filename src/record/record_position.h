#pragma once
// The one way into the game record.

namespace tavelin {

// Records the position now shown: step 1 a new position, the one just reached; step 0 the
// current position again, once the operation that leads from it has been set.  Nothing happens
// while a recorded stroke is being replayed.
void record_position(int step);

// Shows the step buttons whose move stays within positions 1 to the last.
void show_step_buttons(int position_number, int last_position);

}  // namespace tavelin
