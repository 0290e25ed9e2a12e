/*
 * Recounts the finished balls from their next points.
 */
#include "foundation/pegged_out_count.h"

#include "foundation/game_state.h"

namespace tavelin {

void count_pegged_out_balls() {
    auto& count = gs.turn_state.pegged_out_count;
    count = 0;
    for (int b = 1; b <= 4; ++b) {
        // At equality the ball's last point is still to score.
        if (gs.ball_state.next_point[b] > gs.game_options.points_per_ball) ++count;
    }
}

}  // namespace tavelin
