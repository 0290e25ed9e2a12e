#pragma once
// The true sizes of the balls, hoops, peg and mallet, and their copies at the chosen
// magnification, which physics, drawing and the laws all use.

namespace tavelin {

// The true sizes in yards, set once at start-up.
void set_true_sizes();

// The magnified sizes, the hoop clearance, the upright offset and the twelve upright positions
// from the magnification, the hoop clearance option and the hoop centres.
void scale_object_dimensions();

}  // namespace tavelin
