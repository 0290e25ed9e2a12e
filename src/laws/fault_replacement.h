#pragma once
// Putting the balls back after a fault under the American laws.

namespace tavelin {

// Reloads the position from before the stroke, except the balls the fault leaves where they are,
// and ends the turn.
void replace_balls_from_record();

}  // namespace tavelin
