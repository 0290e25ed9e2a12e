/*
 * Brings the game state and the main window back to the start of a game. start_new_game runs the
 * helpers in a fixed order: records are wiped first, the report, clock and law buttons get their
 * defaults, then bisques are worked out and balls parked. The helpers share their data through gs,
 * and the window's captions are filled from it, so a display step must follow the step that sets
 * its values. Options, handicaps and the toss result are inputs that these helpers only read.
 */
#include "main_window/new_game.h"

#include <string>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/max_hit_distance.h"
#include "foundation/new_game_bisques.h"
#include "foundation/texts.h"
#include "main_window/main_window.h"
#include "main_window/score_board.h"
#include "main_window/stroke_controls.h"
#include "platform/platform.h"
#include "record/record_slots.h"

namespace tavelin {

namespace {

// The bisques are wiped along with the rest, so the new ones have to be assigned after this call;
// assigned earlier they would be lost.
void clear_game_records() {
    gs.player_entry.bisques = {};
    auto& turn = gs.turn_state;
    turn.points = {};
    turn.tpo_peel_count = {};
    turn.side_pegged_out = {};
    // Nothing of a turn left unfinished in the game before carries over.
    turn.striker = 0;
    turn.previous_striker = 0;
    turn.croqueted_ball = 0;
    turn.roqueted_ball = 0;
    turn.end_of_go = 0;
    auto& balls = gs.ball_state;
    balls.roqueted_this_turn = {};
    balls.hoop_run_state = {};
    balls.partner_peels = {};
    balls.contact_matrix = {};
    empty_record_slots();
    balls.ball_status.fill(not_started);
    gs.motion_record_store = {};
    gs.trajectory_sample.trace_time_step = 0;  // no stroke of this game has been sampled
    balls.last_roqueted = {};
    balls.deadness = {};
    balls.responsible_side = {};
}

// The report text is replaced for each new game, but a venue or date already filled in is kept;
// only an empty one gets its default.
void set_report_defaults() {
    auto& report = gs.game_report;
    report.report_text = "No report.";
    if (report.report_venue.empty()) report.report_venue = "Fernhollow Lawn Club";
    if (report.report_date.empty()) {
        auto& services = platform::platform();
        // The clock is read once, so the date and the starting time come from the same moment even
        // around midnight.
        const auto now = services.now();
        report.report_date =
            services.long_date_text(now) + "  Starting at " + services.short_time_text(now);
    }
}

void reset_turn_and_clock() {
    auto& turn = gs.turn_state;
    gs.user_movements.user_movements_exist = 0;
    turn.time_called = not_called;
    turn.half_bisque = no_restriction;
    turn.continuation_bisque = 0;
    gs.game_record.position_number = 0;
    gs.game_record.last_position = 0;
    turn.pegged_out_count = 0;
    gs.view_state.zoom_level = 1;
    gs.run_control.game_start_ticks = -1;
    // A stop of automatic play in the game before does not hold the computer back in this one.
    gs.run_control.turn_end_ticks = 0;
    turn.number_of_turns = 1;
    tvln_f1.Label1.caption = std::to_string(turn.number_of_turns);
    tvln_f1.Panel3D4[1].caption.clear();
    tvln_f1.Panel3D4[2].caption.clear();
}

// The three buttons start disabled whatever the laws; the options decide only which are seen.
// Command3D5 shows under the WCF golf laws, or under the USCA laws when the game is not golf, and
// Command3D2 in any game but golf.
void set_law_buttons() {
    const auto& options = gs.game_options;
    const bool golf = options.is_golf_game != 0;
    auto& window = tvln_f1;
    window.Command3D1.enabled = false;
    window.Command3D2.enabled = false;
    window.Command3D5.enabled = false;
    window.Command3D5.visible =
        options.laws == wcf_golf_laws || (options.laws == usca_laws && !golf);
    window.Command3D2.visible = !golf;
    for (auto& step_button : window.Command3D3) step_button.visible = false;
    gauges();
}

void show_bisques() {
    const auto& options = gs.game_options;
    const auto& bisques = gs.player_entry.bisques;
    auto& window = tvln_f1;
    if (options.handicap_format != handicap_play && options.handicap_format != full_bisque) {
        window.Panel3D1[1].visible = false;
        window.Panel3D1[2].visible = false;
        window.Panel3D3.visible = false;
        return;
    }
    window.Panel3D3.visible = true;
    // With four players under the WCF golf laws, panel 1 answers for players 1 and 3 and panel 2
    // for players 2 and 4. If player 1 has 0 bisques and player 3 has 2, panel 1 still shows.
    // Otherwise entries 3 and 4 are not looked at.
    const bool by_player = options.laws == wcf_golf_laws && options.number_of_players == 4;
    for (int side = 1; side <= 2; ++side) {
        auto& panel = window.Panel3D1[side];
        panel.caption = bisque_caption(side);
        panel.visible = bisques[side] > 0 || (by_player && bisques[side + 2] > 0);
    }
}

void clear_turn_texts() {
    gs.turn_state.striker = 0;
    auto& window = tvln_f1;
    window.Label7.caption = "Select a ball to play";
    view().log().clear();
    window.Label3.caption.clear();
    window.Label4.caption.clear();
    update_max_distance_gauge();
    // The strength and jump boxes must not be left empty: a click that plays a stroke is refused
    // when a box it needs is blank, and also when the strength is 0.
    window.Text1[0].set_text("15");
    window.Text1[1].set_text("0");
}

void enable_first_ball_buttons() {
    const auto& options = gs.game_options;
    auto& buttons = tvln_f1.Ball;
    // These games have a fixed opening ball, so the toss is not consulted and only ball 1 is
    // enabled.
    if (options.is_golf_game != 0 || options.laws == usca_laws) {
        for (int b = 1; b <= 4; ++b) buttons[b].enabled = b == 1;
        return;
    }
    const int second_pair_side = gs.toss_result.red_yellow_side;
    const int first_side = gs.toss_result.first_side;
    const auto decided = [](int side) { return side == 1 || side == 2; };
    // Without a decided toss the buttons are left exactly as they were.
    if (!decided(second_pair_side) || !decided(first_side)) return;
    // The second pair is balls 2 and 4. If it belongs to side 2 and side 2 starts, the even
    // buttons are enabled; if side 1 starts instead, balls 1 and 3 are.
    const bool second_pair_first = second_pair_side == first_side;
    for (int b = 1; b <= 4; ++b) buttons[b].enabled = (b % 2 == 0) == second_pair_first;
}

}  // namespace

void start_new_game() {
    const auto& options = gs.game_options;
    per_player<double> h{};
    for (int p = 1; p <= 4; ++p) h[p] = gs.player_entry.handicaps[p][options.handicap_basis];

    clear_game_records();
    set_report_defaults();
    reset_turn_and_clock();
    set_law_buttons();
    // The conversion changes only the working copy h, so the handicaps entered stay as they are
    // and another new game does not convert them twice.
    if (options.handicap_basis == full_game_basis && options.is_golf_game != 0) {
        for (int p = 1; p <= 4; ++p) h[p] = golf_handicap(h[p], options.laws, options.game_type);
    }
    show_side_names();
    gs.player_entry.bisques = new_game_bisques(h);
    show_bisques();
    for (int b = 1; b <= 4; ++b) park_ball(b);
    clear_turn_texts();
    // Every ball starts at point 1, and the score board takes that point's name from the course,
    // which must already be the one for this game.
    for (int b = 1; b <= 4; ++b) {
        gs.ball_state.next_point[b] = 1;
        tvln_f1.Panel3D6[b].caption = gs.course.point_names[1];
    }
    enable_first_ball_buttons();
    gs.turn_state.next_shot_state = new_ball_placed;
    tvln_f1.caption = program_title + "  -  {Untitled}";
    // Both position counters are 0 by now, so there is nothing to save yet.
    tvln_f1.menu_file_save_position.enabled = false;
    tvln_f1.menu_file_save_game.enabled = false;
}

}  // namespace tavelin
