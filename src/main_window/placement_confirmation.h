#pragma once
// The right button's confirmation of a placement, which moves play on, and the start of a new
// ball's first stroke that it shares with a position set up by hand.

namespace tavelin {

// Confirms the placement due in the next-shot state: the stroke it leads to, the next ball of a
// group, or the rest of the replacement after a stroke.  Nothing happens before the ball has been
// put down, or while a stroke is replayed.  False when the click is to end without refreshing the
// jump controls.
bool confirm_placement();

// The striker's ball, new to the game, is down: its first stroke is due, with the removal button
// that the American and golf rules allow before it.  The position is not recorded here.
void start_first_shot();

}  // namespace tavelin
