#pragma once
// The end of the game, found at the redraw after the deciding stroke or turn.

#include <string>

namespace tavelin {

// Shows the points of both sides; when a side has won, or time has run out with a side ahead,
// ends the game for good (only a new game or a file load leaves it) and shows the result once.
// While the replacement after a stroke runs, or waits for a ball to be placed on the lawn, the
// end waits with it.
void check_game_over();

// Holds the end of the game while it lives: the replacement after the deciding stroke redraws
// the lawn as it goes, and the game ends only once the balls are back.
class game_end_hold {
  public:
    game_end_hold();
    ~game_end_hold();
    game_end_hold(const game_end_hold&) = delete;
    game_end_hold& operator=(const game_end_hold&) = delete;
};

// The result of the game won by side d: "<side> wins (26 - 20)." with, for a finish by the ball
// that played the last turn, the margin and the peels on a new line.
std::string result_text(int d);

}  // namespace tavelin
