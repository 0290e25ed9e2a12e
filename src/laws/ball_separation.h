#pragma once
// Balls at rest never overlap one another, the peg or an upright: a stroke that ends with two balls
// pressed into each other (a cluster, rapid repeated contacts) or a ball put back onto another
// leaves them touching instead.

#include "foundation/shared_records.h"

namespace tavelin {

// Moves the balls in play on the lawn that overlap another ball, the peg or an upright apart, the
// least distance along the line of their centres: a ball marked in `fixed` stays where it is and
// the other moves; of two unmarked balls each moves half, and two marked balls stay.  A ball
// wedged against an upright or the peg with no room makes the marked ball give way too.  A ball
// is never moved off the lawn.
void separate_overlapping_balls(const per_ball<int>& fixed = {});

}  // namespace tavelin
