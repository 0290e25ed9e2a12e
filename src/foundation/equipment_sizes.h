#pragma once
// The true sizes of the balls, hoops, peg and mallet, and their copies at the chosen
// magnification, which physics, drawing and the laws all use.

namespace tavelin {

struct shared_state;

// The true sizes in yards, set once at start-up.
void set_true_sizes();

// The magnified sizes, the hoop clearance, the upright offset and the twelve upright positions
// from the magnification, the hoop clearance option and the hoop centres: of the live state, or
// of a state being read before it becomes the live one.
void scale_object_dimensions(shared_state& state);
void scale_object_dimensions();

// Whether balls and hoops magnified by item 1..5 fit a lawn of the size: eight-fold, the balls
// have no room to pass between the quarter-size lawn's peg and its centre hoops.
bool magnification_fits_lawn(int magnification_index, int lawn_size);

// A new game on the chosen lawn starts at the chosen magnification where it fits, else at x5.
void fit_magnification_to_lawn();

}  // namespace tavelin
