#include "laws/deadness.h"

#include "foundation/game_state.h"

namespace tavelin {

void update_deadness_board() {
    // The board's markers are filled in by the deadness rules.
}

void mark_dead_on(int a, int b) {
    // The table only; the marker's slide along the board comes with the board.
    gs.ball_state.deadness[a][b] = 1;
}

void clear_deadness(int a) {
    // The table only; the markers' slide back along the board comes with the board.
    auto& balls = gs.ball_state;
    for (int i = 1; i <= 4; ++i) {
        if (balls.next_point[i] > 1) balls.deadness[a][i] = 0;
    }
}

}  // namespace tavelin
