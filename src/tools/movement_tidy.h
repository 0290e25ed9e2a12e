#pragma once
// Fitting the user's paths to the events named on them, and the check that the balls end clear of
// each other and of the hoops and the peg.

namespace tavelin {

// Moves every event's waypoint to where the event happens: a hoop just run, the contact with
// another ball, an upright or the peg, and just beyond the boundary; then rebuilds the movement
// and redraws the lawn.
void tidy_positions();

// True when every ball's final waypoint is clear of the other balls, the uprights and the peg;
// otherwise shows the first overlap found and gives false.
bool checkoverlaps();

}  // namespace tavelin
