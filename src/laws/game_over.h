#pragma once
// The end of the game, found at the redraw after the deciding stroke or turn.

namespace tavelin {

// Ends the game when a side has won or time has run out, and shows the result.
void check_game_over();

}  // namespace tavelin
