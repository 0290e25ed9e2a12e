#include "laws/turn_start.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "laws/choice_window.h"
#include "laws/contact_group.h"
#include "laws/deadness_relief.h"
#include "laws/golf_start_area.h"
#include "physics/event_records.h"
#include "physics/off_lawn.h"
#include "platform/platform.h"
#include "record/striker_placing.h"

namespace tavelin {

namespace {

bool lies_on_the_lawn(int b) {
    if (b < 1 || b > 4) return false;
    return lies_within_boundary(gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]);
}

int ball_before(int b) {
    return b == 1 ? 4 : b - 1;
}

// Time was called during the last turn: the final turn (Association, WCF) or the final round
// (USCA), whose last ball is the one before the striker still in the game.
void move_time_limit_on() {
    auto& turn = gs.turn_state;
    if (turn.time_called != called) return;
    if (gs.game_options.laws != usca_laws) {
        turn.time_called = final_turn;
        return;
    }
    int b = ball_before(turn.striker);
    while (gs.ball_state.ball_status[b] == pegged_out && b != turn.striker) b = ball_before(b);
    turn.time_called = last_ball_mark(b);
    platform::platform().message_box(
        ball_name(b) + " will be the last ball to play in the final round.", program_title,
        platform::icon::information, platform::buttons::ok);
}

void set_law_buttons() {
    const auto& turn = gs.turn_state;
    const int status = gs.ball_state.ball_status[turn.striker];
    view().bisque_button().enabled = false;
    if (status == in_play && lies_on_the_lawn(turn.striker)) {
        view().removal_button().enabled = true;
        view().claim_button().enabled = true;
    }
    if (status == not_started && turn.lift_entitlement > no_lift &&
        gs.game_options.rules == advanced) {
        view().claim_button().enabled = true;
    }
    for (int b = 1; b <= 4; ++b) view().ball_button(b).enabled = false;
}

void offer_american_reliefs() {
    auto& turn = gs.turn_state;
    if (gs.game_options.laws != usca_laws) return;
    if (turn.time_called > 5) {
        const int last = turn.time_called - 5;
        int n = turn.striker - last;
        if (n < 1) n += 4;
        append_to_log("Turn " + std::to_string(n) + " of last round");
    }
    auto& relief = gs.special_relief_counters;
    while (relief.law34a_relief_due > 0) {
        --relief.law34a_relief_due;
        special_relief_from_deadness("a");
    }
    auto& due =
        relief.law34b_relief_due[static_cast<std::size_t>(gs.ball_state.ball_side[turn.striker])];
    while (due > 0) {
        --due;
        special_relief_from_deadness("b");
    }
}

std::string starting_place() {
    const auto& options = gs.game_options;
    if (options.laws == wcf_golf_laws) {
        const int radius = golf_start_radius();
        return " within " + std::to_string(radius) + (radius == 1 ? " yard" : " yards") +
               " of corner IV";
    }
    if (options.is_golf_game != 0) return " on B baulk line";
    if (options.laws == usca_laws) return " in the starting area";
    return " on A or B baulk line";
}

void place_new_ball() {
    auto& turn = gs.turn_state;
    turn.next_shot_state = awaiting_ball;
    ask_for_new_ball();
    turn.placed = 0;
    turn.end_of_go = 0;
}

// A ball waits off the lawn when it is in hand, or in play but lying beyond the boundary, as only
// a position made by hand has it.
bool waits_off_the_lawn(int b) {
    const int status = gs.ball_state.ball_status[b];
    return status == in_hand || (status == in_play && !lies_on_the_lawn(b));
}

// A ball to play that waits off the lawn with no ball to take croquet from comes back into play
// from its starting line or area, as a lifted ball does: it is never struck from where it waits.
void place_from_hand() {
    auto& turn = gs.turn_state;
    gs.ball_state.ball_status[turn.striker] = in_hand;
    turn.croqueted_ball = 0;
    turn.next_shot_state = lift_placement;
    turn.placed = 0;
    turn.end_of_go = 0;
    view().instruction_line().caption = "Place " + ball_name(turn.striker) + starting_place();
}

// A ball removed to let another play goes back on the lawn to play, and the balls on its spot
// make room in turn.
void put_back_removed_striker() {
    auto& balls = gs.ball_state;
    const auto& lawn = gs.lawn_geometry;
    const int striker = gs.turn_state.striker;
    auto& x = balls.ball_x[striker];
    auto& y = balls.ball_y[striker];
    x = std::clamp(x, 0.0, lawn.lawn_width);
    y = std::clamp(y, 0.0, lawn.lawn_length);
    balls.ball_status[striker] = in_play;
    const double room = 2 * gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        if (b == striker || balls.ball_status[b] != in_play) continue;
        if (std::hypot(balls.ball_x[b] - x, balls.ball_y[b] - y) >= room) continue;
        balls.ball_status[b] = temporarily_removed;
        view()
            .log()
            .append(ball_name(b))
            .append(" automatically removed to allow playing of ")
            .append(ball_name(striker));
    }
    play_striker_alone();
    view().redraw_lawn();
}

// The striker is to be placed against the ball it takes croquet from.
void place_for_croquet_from(int other) {
    auto& turn = gs.turn_state;
    turn.croqueted_ball = other;
    view().instruction_line().caption =
        "Place " + ball_name(turn.striker) + " next to " + ball_name(other);
    turn.next_shot_state = place_for_croquet;
    turn.end_of_go = 0;
}

void croquet_from_contact() {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    int other = 1;
    while (other <= 4 && balls.contact_matrix[turn.striker][other] != 1) ++other;
    if (other > 4) return play_striker_alone();
    // A ball touching the striker when its turn starts counts as roqueted.
    balls.roqueted_this_turn[other] = 1;
    place_for_croquet_from(other);
}

// Three or four balls touching: the players say which ball the striker is deemed to have
// roqueted, and the rest of the group is taken up to be placed against it.
void sort_out_cannon() {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int n = turn.number_in_group;
    view().instruction_line().caption.clear();
    std::vector<chooser_option> options;
    for (int b = 1; b <= 4; ++b) {
        if (b != turn.striker && balls.contact_group[b] == 1)
            options.push_back({" " + ball_name(b), b});
    }
    int chosen = ask_choice("Playing a " + std::to_string(n) + " Ball Cannon",
                            "Which ball do you deem to have roqueted?", options);
    if (chosen == 0) chosen = options.front().code;
    turn.croqueted_ball = chosen;
    balls.roqueted_this_turn[chosen] = 1;
    balls.contact_group[chosen] = 2;
    view().instruction_line().caption = "Place " + ball_name(turn.striker) + " next to " +
                                        ball_name(chosen) + " (" + std::to_string(n) +
                                        " ball group)";
    turn.next_shot_state = 10 + n;
    turn.end_of_go = 0;
    turn.placed = 0;
    for (int b = 1; b <= 4; ++b) {
        if (balls.contact_group[b] == 1) take_group_ball_in_hand(b);
    }
}

void decide_first_click() {
    const auto& turn = gs.turn_state;
    const int status = gs.ball_state.ball_status[turn.striker];
    if (status == not_started) return place_new_ball();
    if (status == temporarily_removed) return put_back_removed_striker();
    if (waits_off_the_lawn(turn.striker)) return place_from_hand();
    find_contact_group(turn.striker);
    const int n = turn.number_in_group;
    if (gs.game_options.is_golf_game != 0 || n == 1) {
        play_striker_alone();
    } else if (n == 2) {
        croquet_from_contact();
    } else {
        sort_out_cannon();
    }
}

}  // namespace

void put_down_striker_first() {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    if (striker < 1 || striker > 4) return;
    const int state = turn.next_shot_state;
    const bool off_the_lawn = !lies_on_the_lawn(striker);
    // Lying off the lawn, the striker has not been put down, whatever the position says, and a
    // confirmation must not start play from there.  The ball replaced on the line is the one
    // being put down there, which may be another.
    if (off_the_lawn && state != replace_on_line) turn.placed = 0;
    if (balls.ball_status[striker] == not_started && off_the_lawn && state == new_ball_placed)
        return place_new_ball();
    // A ball in hand lies on the lawn only while a placement puts it there.
    if (!waits_off_the_lawn(striker)) return;
    const int croqueted = turn.croqueted_ball;
    if (state == croquet_stroke && croqueted != striker && lies_on_the_lawn(croqueted) &&
        balls.ball_status[croqueted] == in_play) {
        balls.ball_status[striker] = in_hand;
        return place_for_croquet_from(croqueted);
    }
    // The other states put the striker down with their own clicks.
    if (state == awaiting_ball || state == single_ball_stroke || state == new_ball_placed ||
        state == croquet_stroke)
        place_from_hand();
}

void name_striker() {
    const int striker = gs.turn_state.striker;
    const int player = gs.ball_state.ball_player[striker];
    const auto& entry = gs.player_entry;
    view().striker_colour().caption = ball_name(striker);
    const double handicap =
        entry.handicaps[static_cast<std::size_t>(player)]
                       [static_cast<std::size_t>(gs.game_options.handicap_basis)];
    view().striker_player().caption = entry.player_names[static_cast<std::size_t>(player)] + " (" +
                                      plain_number_text(handicap) + ")";
    view().log().clear();
}

void play_striker_alone() {
    auto& turn = gs.turn_state;
    turn.next_shot_state = single_ball_stroke;
    view().instruction_line().caption = ball_name(turn.striker) + " to play";
    view().update_stroke_controls();
}

void ask_for_new_ball() {
    const auto& turn = gs.turn_state;
    if (turn.striker < 1 || turn.striker > 4 || turn.next_shot_state != awaiting_ball ||
        gs.ball_state.ball_status[turn.striker] != not_started)
        return;
    view().instruction_line().caption = "Place " + ball_name(turn.striker) + starting_place();
}

void Ball_Click(int index) {
    auto& turn = gs.turn_state;
    if (turn.next_shot_state == game_over || index < 1 || index > 4) return;
    auto& run = gs.run_control;
    run.turn_end_ticks = 0;
    run.replay_mode = 0;
    turn.striker = index;
    turn.continuation_bisque = 0;
    gs.ball_state.next_point_at_turn_start = gs.ball_state.next_point;
    move_time_limit_on();
    view().update_law_buttons();
    set_law_buttons();
    name_striker();
    offer_american_reliefs();
    decide_first_click();
    view().focus_strength();
}

}  // namespace tavelin
