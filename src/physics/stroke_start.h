#pragma once
// The first motion records of a stroke: every ball at rest where it lies, then the balls the
// mallet sets going.

namespace tavelin {

// Record 0 of every ball: where it lies, at rest.
void write_resting_records();

// Ball b sliding off along the bearing with the speed that carries it `distance` yards, as the
// two balls of a croquet stroke leave each other.
void start_sliding(int b, double distance, double bearing);

// Ball b struck along the bearing at the speed, leaving the lawn at the jump angle (degrees) with
// a forward spin of (jump / maximum) times that of natural roll, or sliding when it does not jump.
void start_single_ball(int b, double speed, double bearing, double jump, double maximum_jump);

}  // namespace tavelin
