#pragma once
// In Association play, the yard-line spot of a ball whose own spot is taken: on the yard-line,
// touching a ball that lies on or near it.

#include "foundation/shared_records.h"

namespace tavelin {

// Ball b, parked off the lawn and marked for replacement with the other marked balls, cannot
// take its spot because ball n stands there.  The players choose a spot on the yard-line beside
// n or beside a ball in the way of n's spots; b is put there and recorded as touching that ball.
// With no such spot b goes to the nearest free spot of its own line, touching nothing.
void replace_beside_blocking_ball(int b, int n, const per_ball<int>& marked, double spot_x,
                                  double spot_y);

}  // namespace tavelin
