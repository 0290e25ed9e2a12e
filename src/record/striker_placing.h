#pragma once
// What the laws make of a position read back before play goes on from it.  The laws define it.

namespace tavelin {

// A striker in hand, or lying off the lawn, where the position's next click would strike it or
// would start play with it from there, is to be put down first: against the ball it is to
// croquet, or on its starting line as a ball in hand is.  Files made by hand hold such
// positions, and so do files of the builds that struck a ball in hand from where it waited.
void put_down_striker_first();

}  // namespace tavelin
