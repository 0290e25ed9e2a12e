#pragma once
// The right button's confirmation of a placement, which moves play on.

namespace tavelin {

// Confirms the placement due in the next-shot state: the stroke it leads to, the next ball of a
// group, or the rest of the replacement after a stroke.  Nothing happens before the ball has been
// put down, or while a stroke is replayed.  False when the click is to end without refreshing the
// jump controls.
bool confirm_placement();

}  // namespace tavelin
