/*
 * Saves the turn's roquet marks, adds the striker's forbidden balls under the American laws, and
 * restores the saved marks on destruction.
 */
#include "main_window/american_deadness.h"

#include "foundation/game_state.h"
#include "physics/event_records.h"

namespace tavelin {

american_deadness_shown::american_deadness_shown() : kept(gs.ball_state.roqueted_this_turn) {
    const int s = gs.turn_state.striker;
    if (gs.game_options.laws != usca_laws || s == 0) return;
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        if (balls.deadness[s][b] != 0 || balls.next_point[s] <= 1 ||
            (is_rover(s) && balls.last_roqueted[s] == b)) {
            balls.roqueted_this_turn[b] = 1;
        }
    }
}

american_deadness_shown::~american_deadness_shown() {
    // The whole array goes back, so marks written during this object's life are dropped too.
    gs.ball_state.roqueted_this_turn = kept;
}

}  // namespace tavelin
