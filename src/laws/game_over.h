#pragma once
// The end of the game, found at the redraw after the deciding stroke or turn.

#include <string>

namespace tavelin {

// Shows the points of both sides; when a side has won, or time has run out with a side ahead,
// ends the game for good (only a new game or a file load leaves it) and shows the result once.
void check_game_over();

// The result of the game won by side d: "<side> wins (26 - 20)." with, for a finish by the ball
// that played the last turn, the margin and the peels on a new line.
std::string result_text(int d);

}  // namespace tavelin
