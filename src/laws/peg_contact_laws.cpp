#include <string>

#include "foundation/ball_turn_state.h"
#include "foundation/texts.h"
#include "laws/contact_laws.h"
#include "laws/points_and_clips.h"
#include "physics/event_records.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

bool pegs_out(int b) {
    const auto& turn = gs.turn_state;
    const auto& options = gs.game_options;
    const int striker = turn.striker;
    if (!is_rover(b) || turn.half_bisque != 0 || options.is_golf_game != 0) return false;
    // A striker that has made a roquet in the stroke is in hand.
    if (b == striker && turn.roqueted_ball > 0) return false;
    if (options.handicap_format == level_play || options.laws == usca_laws) {
        return b == striker || is_rover(striker);
    }
    if (b != striker) return is_rover(striker);
    return is_rover(partner_of(striker)) || turn.pegged_out_count > 0;
}

// USCA: the ball marked as the last of the final round is out of the game, so the mark goes to
// the ball before it in the order of play that is still in it.  A marked striker pegging itself
// out is playing its last turn already, and the end of that turn ends the round.
void move_last_ball_mark(int b) {
    auto& turn = gs.turn_state;
    if (turn.time_called != last_ball_mark(b) || b == turn.striker) return;
    int k = b;
    do {
        k = k == 1 ? 4 : k - 1;
    } while (k != b && gs.ball_state.ball_status[k] == pegged_out);
    turn.time_called = last_ball_mark(k);
    show_stroke_message(ball_name(k) + " will now be the last ball played in the round.",
                        platform::icon::information);
}

void peg_out(int b) {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    const int striker_side = balls.ball_side[striker];
    const int terminology = gs.game_options.terminology;
    turn.side_pegged_out[striker_side] = 1;
    log_event_line({ball_name(b), " ", gs.word_tables.pegs_out_phrase[terminology]});
    own_text(b) = gs.word_tables.pegs_out_event[terminology];
    ++turn.pegged_out_count;
    set_next_point(b, balls.next_point[b] + 1);
    if (turn.roqueted_ball == b) {
        turn.roqueted_ball = 0;
        if (gs.game_options.laws == association_laws) {
            turn.end_of_go = 1;
        } else {
            gs.stroke_context.roqueted_pegged_out = 1;
        }
    }
    if (b == striker) turn.end_of_go = 1;
    add_point(balls.ball_side[b]);
    if (balls.ball_side[b] != striker_side) {
        turn.tpo_peel_count[striker_side] = balls.next_point[b] - balls.next_point_at_turn_start[b];
    }
    move_last_ball_mark(b);
}

// The golf courses of the American laws end on the stake: the first ball to hit it when it is
// the point in play scores it for its side, and every clip moves on as for a hoop.
bool scores_golf_stake(int b) {
    const auto& next = gs.ball_state.next_point;
    return gs.game_options.is_golf_game != 0 && next[b] == gs.game_options.points_per_ball &&
           gs.course.point_hoop[static_cast<std::size_t>(next[b])] == 0;
}

void score_golf_stake(int b, const std::string& peg) {
    log_event_line({ball_name(b), " hits ", peg, " and scores it"});
    own_text(b).assign("Hits ").append(peg).append(" and scores it");
    add_point(gs.ball_state.ball_side[b]);
    for (int ball = 1; ball <= 4; ++ball) set_next_point(ball, gs.ball_state.next_point[ball] + 1);
}

}  // namespace

void peg_contact_laws(int b) {
    if (pegs_out(b)) {
        peg_out(b);
        return;
    }
    const auto& peg = gs.word_tables.peg_word[gs.game_options.terminology];
    if (scores_golf_stake(b)) {
        score_golf_stake(b, peg);
        return;
    }
    log_event_line({ball_name(b), " hits ", peg});
    own_text(b).assign("Hits ").append(peg);
}

}  // namespace tavelin
