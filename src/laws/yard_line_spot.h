#pragma once
// In Association play, the yard-line spot of a ball whose own spot is taken: on the yard-line,
// touching a ball that lies on or near it, or the upright that stands on the spot.

#include "foundation/shared_records.h"

namespace tavelin {

// Ball b, parked off the lawn and marked for replacement with the other marked balls, cannot
// take its spot because ball n stands there.  The players choose a spot on the yard-line beside
// n or beside a ball in the way of n's spots; b is put there and recorded as touching that ball.
// With no such spot b goes to the nearest free spot of its own line, touching nothing.
void replace_beside_blocking_ball(int b, int n, const per_ball<int>& marked, double spot_x,
                                  double spot_y);

// The same where upright u stands on b's spot, as the outer uprights of the corner hoops stand on
// the yard-line of a quarter lawn at x8: the upright is stood against as a ball would be, b put
// on the line touching it (just clear of it, so that a stroke can start from there) or beside a
// ball in the way of those spots; b is recorded as touching only a ball.
void replace_beside_blocking_upright(int b, int u, const per_ball<int>& marked, double spot_x,
                                     double spot_y);

}  // namespace tavelin
