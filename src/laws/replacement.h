#pragma once
// Putting balls back after a stroke, as the laws require: the balls removed before it, and every
// ball that went off the lawn or lies between the boundary and its replacement line (the
// yard-line, the American nine-inch line, the golf boundary line itself).

#include <string>

namespace tavelin {

// The line the laws replace balls on: "yard-line", "nine inch line" or "boundary line".
const std::string& replacement_line_name();

// Replaces the balls as the laws require.  It may leave a ball for the user to place (next-shot
// states replace_on_line and replace_near_ball, the state the stroke had left being kept in
// state_before_replacement), or the croqueted ball's group in hand to be placed (place_group_2
// to place_group_4).
void replace_balls_after_stroke();

}  // namespace tavelin
