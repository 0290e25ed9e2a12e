#pragma once
// Puts the whole program back as it is before start-up: the shared game state and every window.

namespace tavelin {

void reset_program_state();

}  // namespace tavelin
