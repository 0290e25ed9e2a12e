/*
 * Compares the next_point counters of a ball and its partner in the live game state with
 * points_per_ball: equality means for the peg, and the >= tests also take in a partner pegged out.
 */
#include "computer_player/peg_out_rule.h"

#include "foundation/game_state.h"

namespace tavelin {

bool may_peg_itself_out(int b) {
    const auto& options = gs.game_options;
    return options.handicap_format == level_play ||
           gs.ball_state.next_point[partner_of(b)] >= options.points_per_ball;
}

bool plays_for_the_peg(int b) {
    const auto& next = gs.ball_state.next_point;
    const int per_ball = gs.game_options.points_per_ball;
    return next[b] == per_ball && next[partner_of(b)] >= per_ball;
}

bool can_score_when_played(int b) {
    return gs.ball_state.next_point[b] < gs.game_options.points_per_ball || may_peg_itself_out(b);
}

}  // namespace tavelin
