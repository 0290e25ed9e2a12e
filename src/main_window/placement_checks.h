#pragma once
// Two tests of the lawn on which placing balls and aiming rely.  Both are pure: they change
// nothing, draw nothing and show nothing; every caller decides what a refusal means.

#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

// Whether a ball may stand with its centre at (x, y): no ball of the tables xs, ys (whatever its
// status) but the three excluded ones (0 for none) within two radii, and clear of the peg and
// every upright.  Touching is allowed; the lawn's edges are the caller's to test.
bool position_is_free(int excluded1, int excluded2, int excluded3, double x, double y,
                      const per_ball<double>& xs, const per_ball<double>& ys);

// Whether the mallet can swing for a stroke of `ball` from (x, y) along `bearing`: no other ball
// in play, upright or the peg in the swing area behind the ball.  When it cannot, `text` names
// the first thing in the way ("Mallet impeded by ..."); otherwise `text` is left as it was.
bool mallet_is_clear(int ball, double x, double y, double bearing, std::string& text);

}  // namespace tavelin
