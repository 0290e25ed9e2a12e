#pragma once
// What the computer plays where the planner has no answer worth playing, so that a game between
// computers always goes on to its result: its ball towards its next hoop, and a croquet stroke
// driven that way, and a ball put down where a person could when every planned spot is refused.
// Each acts through the main window as a person would.

#include <vector>

#include "computer_player/spot.h"

namespace tavelin {

// Whether nobody has scored for so many turns that a leave is no longer the computer's answer:
// two sides that only ever leave can end every turn where it began (a ball stuck in the jaws of
// the hoop both others need, say).  The count starts again with a new game, a step back or a
// game loaded.
bool in_stalemate();

// The striker's ball (first choosing `ball` when none is chosen) played to the point in front of
// its next hoop, or beyond the hoop when it lies in front of it already, or to the peg; when the
// way is blocked by an upright, the peg or a ball it may not roquet, five yards along the nearest
// bearing that is open.  False when there is no ball to choose.
bool play_towards_next_hoop(int ball);

// A croquet stroke with no plan: a drive from behind the croqueted ball that sends it towards
// the striker's next hoop (or the peg) and the striker's ball half as far.
bool play_unplanned_croquet_stroke();

// Presses round the centre at `bearings` bearings spaced evenly from the first one round, a yard
// out, then nearer and farther; the window brings each to where the laws let the ball stand, and
// between them they find the gaps between balls lying close by, whatever the magnification.
std::vector<spot> presses_around(spot centre, double first_bearing, int bearings = 16);

// Puts the ball the state waits for down at the first of the planned presses the window takes,
// and confirms it.  Where it takes none (balls sent off into a corner crowd the spots planned
// there), presses round the ball or the peg it is placed beside, a quarter of a degree apart from
// the bearing of the first planned press, look for a spot that a person could choose.  False
// only when the laws leave the ball nowhere to go.
bool place_as_planned_or_nearby(const std::vector<spot>& planned);

}  // namespace tavelin
