#include "laws/game_over.h"

#include "foundation/game_view.h"

#include <array>

#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// The side that has won, 0 while the game goes on.  Once time is up the side ahead wins; a tie
// lets play go on until a point is scored.
int winning_side() {
    const auto& turn = gs.turn_state;
    const int needed = gs.game_options.winning_points;
    int d = 0;
    // One stroke may score two points (golf: the last hoop and then the stake) and pass them.
    if (turn.points[1] >= needed) d = 1;
    if (turn.points[2] >= needed) d = 2;
    if (turn.time_called == over_on_time) {
        if (turn.points[1] > turn.points[2]) d = 1;
        if (turn.points[2] > turn.points[1]) d = 2;
    }
    return d;
}

// Peels of the partner in the finishing turn, by the hoops it was taken through (3..12).
std::string partner_peel_name(int k) {
    static const std::array<const char*, 13> names{"",    "",     "",   "TP",  "QP",  "QNP", "SXP",
                                                   "SPP", "OCTP", "NP", "DCP", "ONP", "DDP"};
    return k >= 0 && k < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k)] : "";
}

// Peels on an opponent in the turn it was pegged out; v stands for v - 1 peels.
std::string opponent_peel_name(int v, bool by_winner) {
    static const std::array<const char*, 10> winner{"",    "",     "",     "",     "TPO",
                                                    "QPO", "QNPO", "SXPO", "SPPO", "OCTPO"};
    static const std::array<const char*, 10> loser{"",    "",     "",     "",     "OTP",
                                                   "OQP", "OQNP", "OSXP", "OSPP", "OOCTP"};
    if (v > 9) {
        return std::string("with an astonishing number of peels ") +
               (by_winner ? "on opponent (" : "by losing opponent (") + std::to_string(v - 1) + ")";
    }
    return (by_winner ? winner : loser)[static_cast<std::size_t>(v)];
}

// The ball that played the deciding turn: the striker while its turn is still open.
int last_turn_ball() {
    const auto& turn = gs.turn_state;
    return turn.striker != 0 ? turn.striker : turn.previous_striker;
}

std::string peel_note(int d, int margin) {
    const auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    const int finished = gs.game_options.points_per_ball + 1;
    const int b = last_turn_ball();
    if (b < 1 || b > 4 || balls.ball_side[b] != d) return "";
    const int partner = partner_of(b);
    if (balls.next_point[b] != finished || balls.next_point[partner] != finished) return "";
    std::string name;
    const int partner_start = balls.next_point_at_turn_start[partner];
    if (partner_start <= gs.game_options.points_per_ball - 3) {
        name = partner_peel_name(gs.game_options.points_per_ball - partner_start);
    } else if (turn.tpo_peel_count[d] > 3) {
        name = opponent_peel_name(turn.tpo_peel_count[d], true);
    } else if (turn.tpo_peel_count[3 - d] > 3) {
        name = opponent_peel_name(turn.tpo_peel_count[3 - d], false);
    } else {
        return "";
    }
    return crlf + "+" + std::to_string(margin) + " " + name;
}

int game_end_holds = 0;

// A ball that the deciding stroke sent off the lawn, a striker lifted off a ball's spot, or one
// whose roqueted ball staked out, is put back before play ends: the end is found at the redraw
// that follows its placement.
bool balls_are_being_put_back() {
    const int state = gs.turn_state.next_shot_state;
    return game_end_holds > 0 || state == replace_on_line || state == replace_near_ball ||
           state == replace_near_peg;
}

void end_play() {
    gs.turn_state.next_shot_state = game_over;
    view().instruction_line().caption = "Game over";
    for (auto* button : {&view().bisque_button(), &view().claim_button(), &view().removal_button()})
        button->enabled = false;
    for (int b = 1; b <= 4; ++b) view().ball_button(b).enabled = false;
}

}  // namespace

std::string result_text(int d) {
    const auto& points = gs.turn_state.points;
    const int won = points[d];
    const int lost = points[3 - d];
    const bool doubles = gs.game_options.number_of_players == 4;
    std::string text = view().side_name(d).caption + (doubles ? " win (" : " wins (") +
                       std::to_string(won) + " - " + std::to_string(lost) +
                       (won < gs.game_options.winning_points ? " on time" : "") + ").";
    return text + peel_note(d, won - lost);
}

game_end_hold::game_end_hold() {
    ++game_end_holds;
}

game_end_hold::~game_end_hold() {
    --game_end_holds;
}

void check_game_over() {
    auto& turn = gs.turn_state;
    const int d = winning_side();
    for (int side = 1; side <= 2; ++side)
        view().points(side).caption = std::to_string(turn.points[side]);
    if (d == 0 || balls_are_being_put_back()) return;
    const bool newly_over = turn.next_shot_state != game_over;
    if (newly_over) stop_game_clock();
    // The end of the deciding turn counted a turn that will never be played.
    if (newly_over && turn.striker == 0) {
        --turn.number_of_turns;
        view().turn_count().caption = std::to_string(turn.number_of_turns);
    }
    gs.run_control.stop_requested = -1;
    gs.run_control.sequence_running = 0;
    const std::string text = result_text(d);
    if (newly_over) {
        platform::platform().message_box(text, program_title, platform::icon::information,
                                         platform::buttons::ok);
    }
    end_play();
}

}  // namespace tavelin
