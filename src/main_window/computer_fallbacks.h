#pragma once
// What the computer plays where the planner has no answer worth playing, so that a game between
// computers always goes on to its result: its ball towards its next hoop, and a croquet stroke
// driven that way.  Each acts through the main window as a person would.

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

}  // namespace tavelin
