#pragma once
// Putting the game back to a recorded position for the laws (a replay bisque, a fault), which
// rewinds the balls and the turn but not what has happened since in the game as a whole.

namespace tavelin {

// Makes recorded position n the live one again through the temporary record file.  The side that
// last moved each ball, the game clock and a call of time made since the position was recorded
// are kept.  False when the position could not be reloaded (the failure has been shown); the
// game is then as it was.
bool reload_position_for_laws(int n);

}  // namespace tavelin
