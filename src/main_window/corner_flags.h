#pragma once
// The four corner flags of the lawn.

namespace tavelin {

// Fills the flags' colours and their outlines in the plan and three-quarter views from the lawn's
// size and the flag height.
void setup_corner_flags();

}  // namespace tavelin
