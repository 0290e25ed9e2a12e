#pragma once

namespace tavelin {

// Plays out the stroke whose first motion record every ball has been given: event by event until
// every ball has stopped, with the commentary in the log, then settles where the balls lie and
// what the laws make of it.
void simulate_stroke();

// The facts of the stroke before, which every stroke starts without: the roquet made, the hoop
// scored, the American fault ball, the roqueted ball and the rest, and the log.
void clear_stroke_values();

// The same stroke as a trial, inside a silent trial context: only the shared game state changes.
void simulate_trial_stroke();

}  // namespace tavelin
