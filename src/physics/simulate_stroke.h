#pragma once

namespace tavelin {

// Plays out the stroke whose first motion record every ball has been given: event by event until
// every ball has stopped, with the commentary in the log, then settles where the balls lie.
void simulate_stroke();

}  // namespace tavelin
