#pragma once

namespace tavelin {

// Plays out the stroke whose first motion record every ball has been given: event by event until
// every ball has stopped, with the commentary in the log, then settles where the balls lie.
void simulate_stroke();

// The facts of the stroke before, which every stroke starts without: the roquet made, the hoop
// scored, the American fault ball, the roqueted ball and the rest, and the log.
void clear_stroke_values();

}  // namespace tavelin
