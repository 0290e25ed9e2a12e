#include "main_window/record_stepping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/game_clock.h"
#include "foundation/max_hit_distance.h"
#include "foundation/toss_window.h"
#include "laws/position_reload.h"
#include "main_window/comment_editor.h"
#include "main_window/game_timer.h"
#include "main_window/mouse_play.h"
#include "main_window/recording_canvas.h"
#include "main_window/report_editor.h"
#include "main_window/startup.h"

#include "main_window/saved_game_fixture.h"
#include "record/record_position.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

class record_stepping : public testing::saved_game_test {
  protected:
    // Six positions, whose instruction lines say which they are.
    void record_six() {
        record_positions(5);
        fake.messages.clear();
    }

    static std::string buttons() {
        std::string shown;
        for (const auto& button : tvln_f1.Command3D3) shown += button.visible ? '1' : '0';
        return shown;
    }

    // Comments position n through the Comment button's editor.
    void comment(int n, const std::string& text) {
        gs.game_record.position_number = n;
        fake.modal_scripts["tvln_f14"] = [text](ui::window_model&) {
            tvln_f14.Text1.set_text(text);
            tvln_f14.SSCommand1.click();
        };
        tvln_f1.SSCommand6.click();
    }

    static int shown() { return gs.game_record.position_number; }
};

TEST_F(record_stepping, steps_to_each_end_and_back_with_the_buttons_that_lead_on) {
    record_six();
    ASSERT_EQ(gs.game_record.last_position, 6);
    Command3D3_Click(step_first);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(buttons(), "00011111");
    EXPECT_EQ(tvln_f1.Text2.text, "Position 1 loaded successfully");
    EXPECT_EQ(tvln_f1.Label7.caption, "Select a ball to play");
    EXPECT_FALSE(std::filesystem::exists(temp_record_path()));
    EXPECT_NE(gs.run_control.replay_mode, 0);
    Command3D3_Click(step_forward_one);
    EXPECT_EQ(tvln_f1.Label7.caption, "Step 1");
    EXPECT_EQ(buttons(), "11111111");
    Command3D3_Click(step_last);
    EXPECT_EQ(shown(), 6);
    EXPECT_EQ(buttons(), "11100000");
    EXPECT_EQ(tvln_f1.Label7.caption, "Step 5");
    Command3D3_Click(step_back_one);
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(tvln_f1.Text2.text, "Position 5 loaded successfully");
    // Stepping leaves the record as it was.
    EXPECT_EQ(gs.game_record.last_position, 6);
    for (const int step : {step_fast_backwards, step_fast_forward}) {
        Command3D3_Click(step);
        EXPECT_EQ(shown(), step == step_fast_backwards ? 1 : 6);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(gs.run_control.sequence_running, 0);
    }
}

TEST_F(record_stepping, fast_forward_pauses_at_each_comment_then_runs_to_the_end) {
    record_six();
    comment(3, "Good leave");
    comment(5, "A poor roquet");
    EXPECT_EQ(gs.game_record.last_position, 6);
    fake.modal_scripts["tvln_f14"] = [](ui::window_model&) {
        tvln_f14.SSCheck3.set_value(1);
        tvln_f14.SSCommand1.click();
    };
    tvln_f1.SSCommand6.click();
    EXPECT_TRUE(tvln_f1.menu_options_pauseFF.checked);
    Command3D3_Click(step_first);
    Command3D3_Click(step_fast_forward);
    EXPECT_EQ(shown(), 3);
    // The run clears no log of its own.
    EXPECT_EQ(tvln_f1.Text2.text,
              "Position 2 loaded successfully\r\nPosition 3 loaded successfully\r\n\r\nGood "
              "leave\r\n\r\nPAUSED TO VIEW COMMENT, HIT >> TO RESUME");
    Command3D3_Click(step_fast_forward);
    EXPECT_EQ(shown(), 5);
    Command3D3_Click(step_fast_forward);
    EXPECT_EQ(shown(), 6);
    EXPECT_EQ(buttons(), "11100000");
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(record_stepping, an_interrupt_ends_a_run_where_it_stands_and_only_it_gets_through) {
    record_six();
    Command3D3_Click(step_first);
    std::vector<std::string> during;
    fake.on_pump = [&during] {
        if (gs.run_control.sequence_running == 0) return;
        const auto& w = tvln_f1;
        during.push_back(std::to_string(w.menu_file.enabled) +
                         std::to_string(w.SSCommand6.enabled) + std::to_string(w.Frame2.enabled) +
                         std::to_string(w.Command3D6.visible));
        if (gs.game_record.position_number == 3) tvln_f1.Command3D6.click();
    };
    Command3D3_Click(step_fast_forward);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Exit fast forward play routine."});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
    EXPECT_EQ(during, (std::vector<std::string>{"0001", "0001"}));
    EXPECT_TRUE(tvln_f1.menu_file.enabled);
    EXPECT_TRUE(tvln_f1.menu_view_zoom_in.enabled);
    EXPECT_TRUE(tvln_f1.SSCommand6.enabled);
    EXPECT_FALSE(tvln_f1.Command3D6.visible);
    EXPECT_EQ(buttons(), "11111111");

    // Esc stops fast backwards too.
    fake.messages.clear();
    Command3D3_Click(step_last);
    fake.on_pump = [] {
        int key = 27;
        if (gs.run_control.sequence_running != 0 && gs.game_record.position_number == 4)
            tvln_f1.on_key_down(key, 0);
    };
    Command3D3_Click(step_fast_backwards);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Exit fast backward play routine."});
}

TEST_F(record_stepping, strokes_play_back_onto_the_next_recorded_position) {
    play_a_few_positions();
    fake.tick_step = 1;  // the animation of a stroke played again waits on the clock
    const int last = gs.game_record.last_position;
    ASSERT_EQ(last, 4);
    // The stroke through hoop 1, played again from its record, ends where position 3 stands.
    Command3D3_Click(step_first);
    Command3D3_Click(step_forward_one);
    ASSERT_EQ(shown(), 2);
    const auto next = recorded_state(3);
    gs.game_record.replaying_stroke = 1;
    Form_MouseDown(gs.recorded_operation.mouse_button, 0, gs.recorded_operation.mouse_x,
                   gs.recorded_operation.mouse_y);
    gs.game_record.replaying_stroke = 0;
    for (int b = 1; b <= 4; ++b) {
        EXPECT_DOUBLE_EQ(x_of(b), next->ball_state.ball_x[b]) << b;
        EXPECT_DOUBLE_EQ(y_of(b), next->ball_state.ball_y[b]) << b;
    }
    EXPECT_EQ(gs.game_record.last_position, last);

    // "=" from position 1 has no stroke to play (the ball was placed) and shows position 2.
    Command3D3_Click(step_first);
    Command3D3_Click(step_play_next);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(tvln_f1.Text2.text, "Position 2 loaded successfully");
    Command3D3_Click(step_play_next);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(logged("Blue completes running of Hoop 1")) << log();
    EXPECT_TRUE(logged("Position 3 loaded successfully")) << log();
    // "==" plays every stroke to the last position, whose own stroke it never plays.
    Command3D3_Click(step_first);
    Command3D3_Click(step_play_all);
    EXPECT_EQ(shown(), last);
    EXPECT_TRUE(logged("Blue goes off West boundary")) << log();
    EXPECT_EQ(buttons(), "11100000");
    EXPECT_EQ(gs.game_record.last_position, last);
    EXPECT_TRUE(fake.messages.empty());
}

// Keeps the clock texts each position shows, in order: while it is shown, and in the frames of
// its stroke played again.
class clock_watching_canvas : public testing::recording_canvas {
  public:
    std::map<int, std::string> shown_at;

    void note() {
        std::string& seen = shown_at[gs.game_record.position_number];
        const std::string& clock = tvln_f1.Label2.caption;
        if (seen.find(clock) == std::string::npos) seen += clock + " ";
    }

  protected:
    void draw_circle(ui::pixel_point centre, long radius, const pen& outline, long fill) override {
        note();
        recording_canvas::draw_circle(centre, radius, outline, fill);
    }
};

// The first turn's continuation is played 20 s after Blue ran hoop 1.  Played back, the position
// it was played from shows the time its clock showed then, and so do the frames of the stroke
// played again from it; only the first position, before the clock started, shows 00:00:00.
TEST_F(record_stepping, play_all_shows_the_time_each_position_was_left_at) {
    new_game(association_laws, four_point);
    choose(1);
    place_at(7, 1);
    hit(7, 20, 8);
    ASSERT_EQ(gs.turn_state.number_of_turns, 1);
    ASSERT_EQ(gs.turn_state.end_of_go, 0);
    const int continuation_from = shown();
    fake.clock_ms += 20'000;
    show_game_clock();
    const std::string left_at = tvln_f1.Label2.caption;
    ASSERT_GE(left_at, "00:00:20");
    hit(0, 0.5, 13);

    clock_watching_canvas canvas;
    tvln_f1.attach_canvas(&canvas);
    fake.on_pump = [&canvas] {
        Timer1_Timer();
        canvas.note();
    };
    gs.display_settings.speedup_factor = 1;
    Command3D3_Click(step_first);
    Command3D3_Click(step_play_all);
    tvln_f1.attach_canvas(nullptr);
    EXPECT_EQ(canvas.shown_at[1], "00:00:00 ");
    const std::string& continuation = canvas.shown_at[continuation_from];
    EXPECT_EQ(continuation.substr(0, left_at.size()), left_at) << continuation;
    EXPECT_EQ(continuation.find("00:00:00"), std::string::npos) << continuation;
}

// A stroke played again draws no shooting errors, its recorded direction and strength holding
// those it was played with: its log shows no error lines, least of all the last stroke's.
TEST_F(record_stepping, a_stroke_played_again_logs_no_shooting_errors) {
    new_game(association_laws, four_point);
    gs.display_settings.perfect_shooting = 0;
    choose(1);
    place_at(14, 1);
    const int first = shown();
    fake.random_numbers = {0.9, 0.9};
    hit(14, 10, 5);
    ASSERT_TRUE(logged("Directional error: +")) << log();
    choose(2);
    place_at(20, 34);
    fake.random_numbers = {0.1, 0.1};
    hit(20, 25, 5);
    ASSERT_TRUE(logged("Directional error: -")) << log();

    fake.tick_step = 1;  // the animation of a stroke played again waits on the clock
    Command3D3_Click(step_first);
    while (shown() < first) Command3D3_Click(step_forward_one);
    Command3D3_Click(step_play_next);
    EXPECT_EQ(shown(), first + 1);
    EXPECT_TRUE(logged("Position " + std::to_string(first + 1) + " loaded successfully")) << log();
    EXPECT_FALSE(logged("Directional error")) << log();
    EXPECT_FALSE(logged("Strength error")) << log();
}

// On the slowest lawn, whose longest stroke is short, Blue roquets Red and croquets it, each
// stroke struck at the lawn's maximum and carried past it by the shooting error.  "=" plays each
// again with the strength it was played with, onto the position it led to; a person who strikes
// with that strength, which the box shows at the stroke's position, is refused as ever.
TEST_F(record_stepping, strokes_carried_past_the_lawns_maximum_play_back_as_played) {
    new_game(association_laws, four_point);
    gs.lawn_friction = testing::friction_of(*testing::lawn_named("slowest"));
    update_max_distance_gauge();
    const double maximum = gs.lawn_friction.max_hit_distance;
    gs.display_settings.perfect_shooting = 0;
    testing::clear_lawn(1);
    testing::place_ball(1, 14, 8);
    testing::place_ball(2, 14, 8 + 2 * R() + maximum / 2);
    record_position(1);
    fake.random_numbers = {0.99, 0.5, 0.99, 0.5};  // both strokes long and straight
    const int roquet_from = shown();
    hit(14, 20, maximum);
    ASSERT_EQ(state(), place_for_croquet) << log();
    place_at(14, y_of(2) - 1);
    ASSERT_EQ(state(), croquet_stroke) << log();
    const int croquet_from = shown();
    croquet(14, 30, maximum, 2);
    ASSERT_EQ(instruction(), "Blue to play continuation shot") << log();
    fake.messages.clear();

    fake.tick_step = 1;  // the animation of a stroke played again waits on the clock
    for (const int from : {roquet_from, croquet_from}) {
        SCOPED_TRACE(from);
        ASSERT_GT(operation_of(from).strength, maximum);
        const auto next = recorded_state(from + 1);
        Command3D3_Click(step_first);
        while (shown() < from) Command3D3_Click(step_forward_one);
        Command3D3_Click(step_play_next);
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(shown(), from + 1);
        // Every ball on the lawn in the position reached came to rest where it lies there.
        const auto& store = gs.motion_record_store;
        for (int b = 1; b <= 4; ++b) {
            if (next->ball_state.ball_status[b] != in_play) continue;
            const motion_record& rest = store.motion_records[b][store.last_motion_record[b]];
            EXPECT_DOUBLE_EQ(rest.x, next->ball_state.ball_x[b]) << b;
            EXPECT_DOUBLE_EQ(rest.y, next->ball_state.ball_y[b]) << b;
        }

        Command3D3_Click(step_back_one);
        ASSERT_EQ(shown(), from);
        click(14, 30);
        EXPECT_EQ(fake.message_texts(),
                  std::vector<std::string>{
                      "The maximum distance that you can hit a ball on this lawn is " +
                      plain_number_text(maximum) + " yards."});
        fake.messages.clear();
    }
}

TEST_F(record_stepping, a_stroke_of_user_defined_movements_plays_back_without_the_laws) {
    play_a_few_positions();
    fake.tick_step = 1;
    // Blue, placed at (7, 1), rolls by hand to (7, 4): the stroke of position 2.
    Command3D3_Click(step_first);
    Command3D3_Click(step_forward_one);
    auto& store = gs.motion_record_store;
    gs.user_movements.user_movements_exist = -1;
    store.last_motion_record = {0, 1, 0, 0, 0};
    for (int b = 1; b <= 4; ++b) {
        store.motion_records[b][0] = {0, x_of(b), y_of(b), 0, 0};
        store.motion_texts[b][0] = "-";
    }
    store.motion_records[1][1] = {0, 7, 4, 0, 0};
    store.motion_texts[1][1] = "-";
    gs.user_movements.event_count = 0;
    gs.game_record.comment_edit_in_progress = -1;
    record_position(0);
    gs.game_record.comment_edit_in_progress = 0;
    ASSERT_NE(record_slots()[2].find("User movements exist:   True"), std::string::npos);
    Command3D3_Click(step_first);
    Command3D3_Click(step_forward_one);
    ASSERT_NE(gs.user_movements.user_movements_exist, 0);
    const auto windows = fake.shown_windows.size();
    Command3D3_Click(step_play_next);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(fake.shown_windows.size(), windows);
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.game_record.last_position, 4);
    EXPECT_EQ(gs.game_record.replaying_stroke, 0);
}

TEST_F(record_stepping, a_comment_changes_only_the_comment_of_its_position) {
    record_six();
    gs.game_record.comment_edit_in_progress = 0;
    const std::string before = record_slots()[2];
    comment(2, "  Note the leave  ");
    EXPECT_EQ(gs.game_record.comment, "Note the leave");
    EXPECT_EQ(gs.game_record.last_position, 6);
    const std::string after = record_slots()[2];
    EXPECT_NE(after.find("\r\nComment: Note the leave\r\n===================="), std::string::npos);
    const std::string section = "\r\nComment: Note the leave";
    EXPECT_EQ(std::string(trimmed_blanks(after)).erase(after.find(section), section.size()),
              std::string(trimmed_blanks(before)));
    EXPECT_TRUE(logged("Position  2 recorded\r\n\r\nNote the leave")) << log();

    // Refused with the marker, cancelled (as Esc does), closed by its box: nothing changes, not
    // the log, nor whether the game is saved.
    fake.messages.clear();
    gs.game_record.unsaved_changes = 0;
    const std::string log_before = log();
    fake.modal_scripts["tvln_f14"] = [](ui::window_model&) {
        tvln_f14.Text1.set_text("a ==================== b");
        tvln_f14.SSCheck1.set_value(1);
        tvln_f14.SSCommand1.click();
        EXPECT_TRUE(tvln_f14.visible);
        tvln_f14.SSCommand2.click();
    };
    tvln_f1.SSCommand6.click();
    fake.modal_scripts["tvln_f14"] = [](ui::window_model& window) {
        tvln_f14.Text1.set_text("changed");
        int cancel = 0;
        window.on_query_unload(cancel);
        window.visible = false;
    };
    tvln_f1.SSCommand6.click();
    EXPECT_EQ(
        fake.message_texts(),
        (std::vector<std::string>{"Please avoid the use of '====================' in your comment.",
                                  "The comment has not been changed."}));
    EXPECT_EQ(gs.game_record.comment, "Note the leave");
    EXPECT_FALSE(tvln_f1.menu_options_pauseFB.checked);
    EXPECT_EQ(record_slots()[2], after);
    EXPECT_EQ(log(), log_before);
    EXPECT_EQ(gs.game_record.unsaved_changes, 0);

    // Ten equals signs are a comment's own; Delete Comment and OK take the comment away.
    comment(2, "==========");
    EXPECT_NE(record_slots()[2].find("Comment: =========="), std::string::npos);
    fake.modal_scripts["tvln_f14"] = [](ui::window_model&) {
        tvln_f14.SSCommand3.click();
        tvln_f14.SSCommand1.click();
    };
    tvln_f1.SSCommand6.click();
    EXPECT_EQ(record_slots()[2], before);
    EXPECT_TRUE(gs.game_record.comment.empty());
}

// A position opened with its claim and removal buttons enabled, once a stroke has been played
// from it, shows them enabled again however it is shown again, and saves them so.
TEST_F(record_stepping, a_position_shown_again_has_the_law_buttons_it_was_recorded_with) {
    new_game(association_laws, four_point);
    for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
    lay_out_game_under_way({{7, 10}, {20, 30}, {25, 10}, {10, 25}});
    choose(1);
    auto& w = tvln_f1;
    ASSERT_TRUE(w.Command3D2.enabled);
    ASSERT_TRUE(w.Command3D5.enabled);
    save_position_as(path_of("open.pos"));
    open_position(path_of("open.pos"));
    hit(7, 20, 3);
    ASSERT_EQ(gs.game_record.last_position, 2);
    ASSERT_FALSE(w.Command3D2.enabled);
    save_game_as(path_of("open.gam"));

    struct {
        const char* name;
        std::function<void()> show_first;
    } const ways[] = {
        {"< back one", [] { Command3D3_Click(step_back_one); }},
        {"|< first", [] { Command3D3_Click(step_first); }},
        {"<< fast backwards", [] { Command3D3_Click(step_fast_backwards); }},
        {"its game opened",
         [this] {
             open_game(path_of("open.gam"));
             Command3D3_Click(step_first);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Command3D3_Click(step_last);
        ASSERT_FALSE(w.Command3D2.enabled);
        way.show_first();
        ASSERT_EQ(shown(), 1);
        EXPECT_TRUE(w.Command3D2.enabled);
        EXPECT_TRUE(w.Command3D5.enabled);
        save_position_as(path_of("again.pos"));
        EXPECT_NE(read_bytes(path_of("again.pos"))
                      .find("Lift block allowed:     -1\r\nAsk for lift allowed:   -1\r\n"),
                  std::string::npos);
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    }
}

TEST_F(record_stepping, the_report_editor_refuses_the_header_marker_and_copies_its_boxes) {
    auto& report = gs.game_report;
    report = {"Windy", "Home", "Today"};
    fake.modal_scripts["tvln_f15"] = [](ui::window_model&) {
        auto& w = tvln_f15;
        EXPECT_EQ(w.Text1.text, "Windy");
        w.Text3.set_text("==========Club");
        w.SSCommand1.click();
        EXPECT_TRUE(w.visible);
        w.Text1.set_text("");
        w.Text2.set_text("");
        w.Text3.set_text("");
        w.SSCommand3.click();
        w.Text3.set_text("  The Club  ");
        w.SSCommand1.click();
    };
    tvln_f1.menu_options_edit_report.click();
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"Please avoid the use of '==========' in your report."});
    EXPECT_EQ(fake.clipboard, "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(report.report_venue, "The Club");
    EXPECT_EQ(report.report_text, "");
    EXPECT_EQ(tvln_f15.caption, program_title + " - Edit Report");
}

TEST_F(record_stepping, comments_and_the_report_travel_in_a_saved_game) {
    record_six();
    comment(4, "Turning point\r\nof the game");
    gs.game_report = {"A close game.\r\nWell played.", "The Club", "Saturday"};
    gs.game_record.file_name = path_of("commented.gam");
    ASSERT_TRUE(save_entire_game());
    const std::string slot = record_slots()[4];
    gs.game_report = {};
    gs.game_record.unsaved_changes = 0;
    open_game(path_of("commented.gam"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(record_slots()[4], slot);
    EXPECT_EQ(gs.game_report.report_text, "A close game.\r\nWell played.");
    EXPECT_EQ(gs.game_report.report_venue, "The Club");
    Command3D3_Click(step_first);
    Command3D3_Click(step_last);
    Command3D3_Click(step_back_one);
    Command3D3_Click(step_back_one);
    EXPECT_EQ(gs.game_record.comment, "Turning point\r\nof the game");
}

}  // namespace
}  // namespace tavelin

namespace tavelin {
namespace {

// A singles game from the program's start, whose toss gives Player 1 (-1.5) red and yellow and
// the first turn: Red placed, then positions 2 and 3 recorded.
class tossed_game : public testing::game_test {
  protected:
    tossed_game() {
        start_program({});
        fake.random_numbers = {0.2};  // Player 1 wins the toss
        tvln_f4.Command3D1.click();
        tvln_f5.ch[2].click();  // the winner takes red and yellow
        tvln_f5.ch[4].click();  // the loser goes second
        tvln_f1.Ball[2].click();
        person_mouse_down(ui::left_button, 0, 7, 1);
        person_mouse_down(ui::right_button, 0, 0, 0);
        fake.tick_step = 0;
        record_position(1);
        record_position(1);
        fake.messages.clear();
    }

    // The balls' owners, the score board's discs and names and the striker line, as the toss
    // made them: Player 1's row shows red and yellow, Red is Player 1's.
    static void expect_as_tossed() {
        EXPECT_EQ(gs.toss_result.red_yellow_side, 1);
        EXPECT_EQ(gs.toss_result.blue_black_side, 2);
        EXPECT_EQ(gs.ball_state.ball_player, (per_ball<int>{0, 2, 1, 2, 1}));
        EXPECT_EQ(gs.ball_state.ball_side, (per_ball<int>{0, 2, 1, 2, 1}));
        const auto& w = tvln_f1;
        EXPECT_EQ(w.Panel3D5[1].caption, "Player 1");
        EXPECT_EQ(w.Shape1[1].fill_colour, gs.ball_state.ball_colours[2]);
        EXPECT_EQ(w.Shape1[3].fill_colour, gs.ball_state.ball_colours[4]);
        EXPECT_EQ(w.Shape1[2].fill_colour, gs.ball_state.ball_colours[1]);
        EXPECT_EQ(w.Label3.caption, "Red");
        EXPECT_EQ(w.Label4.caption, "Player 1 (-1.5)");
    }
};

TEST_F(tossed_game, reloading_a_recorded_position_keeps_the_balls_the_toss_gave) {
    ASSERT_EQ(gs.game_record.last_position, 3);
    expect_as_tossed();
    {
        SCOPED_TRACE("a step back");
        Command3D3_Click(step_back_one);
        EXPECT_EQ(tvln_f1.Text2.text, "Position 2 loaded successfully");
        expect_as_tossed();
    }
    {
        SCOPED_TRACE("the saved game opened");
        const std::string path = (folder / "tossed.gam").string();
        fake.dialog_replies.push_back({platform::dialog_outcome::accepted, path, {}});
        tvln_f1.menu_file_save_game_as.click();
        fake.dialog_replies.push_back({platform::dialog_outcome::accepted, path, {}});
        tvln_f1.menu_file_open_game.click();
        ASSERT_EQ(gs.game_record.last_position, 3);
        expect_as_tossed();
        Command3D3_Click(step_back_one);
        expect_as_tossed();
    }
    {
        // A replay bisque and the replacement after an American fault go back this way.
        SCOPED_TRACE("a position reloaded for the laws");
        ASSERT_TRUE(reload_position_for_laws(3));
        expect_as_tossed();
    }
}

}  // namespace
}  // namespace tavelin
