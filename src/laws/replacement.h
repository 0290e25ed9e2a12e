#pragma once
// Putting balls back after a stroke, as the laws require.

namespace tavelin {

// Replaces the balls that went off the lawn or lie inside the yard line; it may leave a ball for
// the user to place (next-shot states 15 and 17).
void replace_balls_after_stroke();

}  // namespace tavelin
