#include "main_window/placement_confirmation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/message_log.h"
#include "laws/choice_window.h"
#include "laws/nine_inch_gap.h"
#include "laws/replacement.h"
#include "main_window/ball_placement.h"
#include "main_window/main_window.h"
#include "main_window/stroke_controls.h"
#include "main_window/stroke_play.h"
#include "main_window/views.h"
#include "physics/event_records.h"
#include "record/record_position.h"

namespace tavelin {

namespace {

constexpr int no_ball = 0;
constexpr int both_balls = 5;  // bs: the ball is placed beside bs1 and bs2

// The balls of the group still to be placed are those taken in hand with the striker: their
// status tells them, where the contact group itself is not kept in a saved position.
bool waits_in_hand(int ball) {
    return gs.ball_state.ball_status[ball] == in_hand;
}

// The ball of the group placed next: the highest-numbered ball that is none of the given ones,
// and still in hand when `in_hand_only` is set; 0 when there is none.
int highest_ball_but(int a, int b, int c, bool in_hand_only) {
    for (int ball = 4; ball >= 1; --ball) {
        if (ball == a || ball == b || ball == c) continue;
        if (in_hand_only && !waits_in_hand(ball)) continue;
        return ball;
    }
    return no_ball;
}

// The next ball of a group is named and waits to be put down.
void name_next_group_ball(const std::string& beside_name) {
    auto& turn = gs.turn_state;
    tvln_f1.Label7.caption = "Place " + ball_name(turn.bm) + " next to " + beside_name;
    turn.number_in_group -= 1;
    turn.placed = 0;
    gs.ball_state.ball_status[turn.bm] = in_play;
    record_position(1);
}

void confirm_croquet_placement() {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    show_croquet_controls(true);
    ui::select_option(w.Option2, 2);
    // The position reached holds the ratio its croquet stroke starts from, as its box shows it.
    gs.recorded_operation.croquet_ratio = gs.croquet_ratios[0];
    turn.next_shot_state = croquet_stroke;
    button_set();
    turn.bs1 = 0;
    turn.bs2 = 0;
    view().log().clear();
    w.Label7.caption = ball_name(turn.striker) + " to croquet " + ball_name(turn.croqueted_ball);
    gs.ball_state.ball_status[turn.striker] = in_play;
    record_position(1);
}

void confirm_third_of_three() {
    auto& turn = gs.turn_state;
    const int third = highest_ball_but(turn.striker, turn.croqueted_ball, no_ball, true);
    // Only a hand-made position can hold a group of three without a third ball.
    if (third == no_ball) return;
    turn.bs = turn.croqueted_ball;
    turn.bm = third;
    name_next_group_ball(ball_name(turn.bs));
}

void confirm_third_of_four() {
    auto& turn = gs.turn_state;
    std::vector<int> items;
    std::vector<std::string> options;
    for (int b = 1; b <= 4; ++b) {
        if (b == turn.striker || b == turn.croqueted_ball || !waits_in_hand(b)) continue;
        items.push_back(b);
        options.push_back(ball_name(b) + " ");
    }
    if (items.empty()) return;
    const int choice = choose_option("Which ball would you like to place third?", options);
    turn.bs = turn.croqueted_ball;
    turn.bm =
        items[static_cast<std::size_t>(std::clamp(choice, 1, static_cast<int>(items.size())) - 1)];
    turn.b3 = turn.bm;
    name_next_group_ball(ball_name(turn.bs));
}

void confirm_fourth_of_four() {
    auto& turn = gs.turn_state;
    const int croqueted = turn.croqueted_ball;
    turn.bm = highest_ball_but(turn.striker, croqueted, turn.b3, false);
    turn.bs1 = 0;
    turn.bs2 = 0;
    std::vector<std::string> options{ball_name(croqueted) + " ", ball_name(turn.b3) + " "};
    // Where the other balls, an upright or the boundary take both spots against the pair, the
    // ball could never be put down there.
    if (fits_against_both(turn.bm, croqueted, turn.b3))
        options.push_back(" Both " + ball_name(croqueted) + " and " + ball_name(turn.b3));
    const int choice = choose_option(
        "Which ball would you like to place " + ball_name(turn.bm) + " next to?", options);
    std::string beside;
    if (choice == 3) {
        turn.bs = both_balls;
        turn.bs1 = croqueted;
        turn.bs2 = turn.b3;
        set_contact(turn.bm, turn.b3, 1);
        beside = ball_name(turn.bs1) + " and " + ball_name(turn.bs2);
    } else {
        turn.bs = choice == 2 ? turn.b3 : croqueted;
        beside = ball_name(turn.bs);
    }
    name_next_group_ball(beside);
}

void confirm_first_shot() {
    start_first_shot();
    record_position(1);
}

// A lifted ball, or a ball that waited in hand, is down on its starting line; the ball from
// hand comes into play there.
void confirm_lift_shot() {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    auto& status = gs.ball_state.ball_status[turn.striker];
    const bool was_in_hand = status == in_hand;
    if (was_in_hand) status = in_play;
    turn.next_shot_state = single_ball_stroke;
    view().log().clear();
    w.Label7.caption = ball_name(turn.striker) + (was_in_hand ? " to play" : " to play lift shot");
    record_position(1);
}

// The ball the replacement left to the user is on the lawn: the stroke's sequence goes on.
bool confirm_line_replacement() {
    const auto& turn = gs.turn_state;
    log_on_new_line(ball_name(turn.bm) + " replaced on 9 inch line near " + ball_name(turn.bs));
    return resume_stroke_sequence();
}

// The striker, whose roquet sent its ball onto the peg, plays on from beside it; the stroke's
// sequence has run already, so only the rest of the replacement is left.
bool confirm_peg_replacement() {
    auto& turn = gs.turn_state;
    auto& w = tvln_f1;
    log_on_new_line(ball_name(turn.striker) + " replaced within " + nine_inch_gap_text() +
                    " of peg");
    turn.next_shot_state = single_ball_stroke;
    w.Label7.caption = ball_name(turn.striker) +
                       (turn.continuation_bisque == 1 ? " to play continuation shot" : " to play");
    // A ball that the replacement then leaves to be placed gives way to this stroke in turn.
    w.instruction_after_stroke = w.Label7.caption;
    w.croquet_sequence_waiting = 0;
    replace_balls_after_stroke();
    // A stake-out that decided the game has waited for the striker to be down: it ends now, in
    // the position recorded last.
    redraw_lawn();
    if (turn.next_shot_state == game_over) record_position(1);
    return false;
}

bool confirm_ball_replacement() {
    const auto& turn = gs.turn_state;
    log_on_new_line(ball_name(turn.striker) + " replaced within " + nine_inch_gap_text() + " of " +
                    ball_name(turn.bs));
    gs.ball_state.ball_status[turn.striker] = in_play;
    return resume_stroke_sequence();
}

}  // namespace

void start_first_shot() {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    turn.next_shot_state = single_ball_stroke;
    gs.ball_state.ball_status[turn.striker] = in_play;
    view().log().clear();
    w.Label7.caption = ball_name(turn.striker) + " to play first shot";
    const int laws = gs.game_options.laws;
    if (laws == usca_laws || laws == wcf_golf_laws) w.Command3D5.enabled = true;
}

bool confirm_placement() {
    const auto& turn = gs.turn_state;
    if (gs.game_record.replaying_stroke == 1) return false;
    if (turn.placed != 1) return true;
    const int state = turn.next_shot_state;
    const int left = turn.number_in_group;
    if (state == place_for_croquet ||
        (state >= place_group_2 && state <= place_group_4 && left == 2)) {
        confirm_croquet_placement();
    } else if (state == new_ball_placed) {
        confirm_first_shot();
    } else if (state == lift_placement) {
        confirm_lift_shot();
    } else if (state == place_group_3 && left == 3) {
        confirm_third_of_three();
    } else if (state == place_group_4 && left == 4) {
        confirm_third_of_four();
    } else if (state == place_group_4 && left == 3) {
        confirm_fourth_of_four();
    } else if (state == replace_on_line) {
        return confirm_line_replacement();
    } else if (state == replace_near_peg) {
        return confirm_peg_replacement();
    } else if (state == replace_near_ball) {
        return confirm_ball_replacement();
    }
    return true;
}

}  // namespace tavelin
