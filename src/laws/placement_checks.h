#pragma once
// The tests of the lawn on which placing balls, aiming and the claims of a wired ball rely.  All
// are pure: they change nothing, draw nothing and show nothing; every caller decides what a
// refusal means.

#include <numbers>
#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

// The first upright of the game's hoops that a ball centred at (x, y) would overlap, by its
// number 1 to 12; 0 when it overlaps none.  Touching is allowed.
int upright_in_the_way(double x, double y);

// Whether a ball may stand with its centre at (x, y): no ball of the tables xs, ys (whatever its
// status) but the three excluded ones (0 for none) within two radii, and clear of the peg and
// every upright.  Touching is allowed; the lawn's edges are the caller's to test.
bool position_is_free(int excluded1, int excluded2, int excluded3, double x, double y,
                      const per_ball<double>& xs, const per_ball<double>& ys);

// Where an object at (px, py) stands against a stroke from (x, y) along a bearing: its distances
// from the line of the stroke and from the line square to it, and whether it lies behind the
// ball (strictly more than a quarter turn from the bearing).
struct swing_offsets {
    double lateral = 0;
    double longitudinal = 0;
    bool behind = false;
};
swing_offsets swing_offsets_of(double px, double py, double x, double y, double bearing);

// The object lies behind the ball, strictly within both reaches of the mallet's swing.
bool in_swing(const swing_offsets& at, double lateral_reach, double longitudinal_reach);

// Whether the mallet can swing for a stroke of `ball` from (x, y) along `bearing`: no other ball
// in play, upright or the peg in the swing area behind the ball.  When it cannot, `text` names
// the first thing in the way ("Mallet impeded by ..."); otherwise `text` is left as it was.
bool mallet_is_clear(int ball, double x, double y, double bearing, std::string& text);

// Whether the mallet can swing along some bearing (tried every degree) for a stroke of `ball`
// from (x, y) that the stroke allows: within `half_arc` of `centre` (pi: any bearing).  A ball
// hemmed in on every side the stroke may take may still be played: the player then finds a way
// to strike it that the swing area does not model (an edge of the mallet, a hammer stroke).
bool mallet_can_swing_somewhere(int ball, double x, double y, double centre = 0,
                                double half_arc = std::numbers::pi);

}  // namespace tavelin
