/*
 * Tests what starting a new game does to the shared game state in gs and to the controls of the
 * main window tvln_f1. A test sets options, handicaps or leftovers of an earlier game directly in
 * gs and tvln_f1, runs the start, then reads both back. Several tests start game after game in one
 * program run, so what one start leaves behind is there for the next, and a case has to set
 * whatever it depends on. The bisque and golf handicap rules are checked through tables of worked
 * cases; the rest covers captions, clearing, the report and which buttons are shown or enabled.
 */
#include "main_window/new_game.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/new_game_bisques.h"
#include "foundation/options_window.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "record/record_slots.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

// Gives the tests a started program with a decided toss, and splits a new game into choose(),
// which only writes options, and start(), which acts on them. Handicaps, the handicap basis or a
// different toss are written to gs between the two.
class new_game : public testing::game_test {
  protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a program
        // that did not start.
        ASSERT_TRUE(start_program({}));
        // Side 1 has balls 1 and 3 and plays first unless a test changes this. A first side of 0
        // would count as undecided and leave the ball buttons untouched.
        gs.toss_result.red_yellow_side = 2;
        gs.toss_result.blue_black_side = 1;
        gs.toss_result.first_side = 1;
    }

    // Leaves handicap_basis and full_bisque_base alone, so they keep the value of the program
    // start or of the previous case. In the tables format 1 is level play, 2 gives bisques on the
    // difference and 3 is full bisque.
    void choose(int players, int laws, int format, int game_type) {
        auto& options = gs.game_options;
        options.number_of_players = players;
        options.laws = laws;
        options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        options.handicap_format = format;
        options.game_type = game_type;
    }

    void start() {
        // The options go first, so that the game is started under those just chosen.
        apply_game_options();
        start_new_game();
    }
};

// In singles the weaker player gets the difference, scaled by game length and rounded to a half: 8
// - 2 = 6, and 6 * 18 / 26 = 4.15 gives 4. In full bisque play each side gets its handicap less
// the base, but the base drops to the lower handicap when that is smaller: 4 and 10 on base 6 give
// 0 and 6, while 3 and 5 on base 0 give 3 and 5.
TEST_F(new_game, works_out_the_bisques_by_the_rounding_rules) {
    struct bisque_case {
        const char* what;
        int players, laws, format, game_type, basis;
        double base;
        double h[4];
        // Per player in WCF doubles; in the other doubles, slots 1 and 2 hold the sides' totals.
        // Entries a row omits are zero, so the unused slots are checked to be empty too.
        double bisques[4];
    };
    constexpr int AC = 1, USCA = 2, WCF = 3, H = 2, FB = 3;
    // Players 1 and 3 form one side, 2 and 4 the other. Ordinary doubles take half the difference
    // of the sums, with quarters going up: 1 + 4 against 2 + 3.5 is 0.25, which gives 0.5. WCF
    // doubles compare the higher handicaps of the two sides, then the lower: for 5, 1, 2, 4 that
    // is 5 against 4 and 2 against 1, so players 1 and 3 get one each. With full bisque each of
    // these pairs has its own base: on base 2, 1 against 3 drops to 1, while 5 against 4 keeps 2.
    const bisque_case cases[] = {
        {"singles 26", 2, AC, H, 1, 1, 6, {2, 8}, {0, 6}},
        {"singles scaled to 18", 2, AC, H, 3, 1, 6, {2, 8}, {0, 4}},
        {"singles, stronger second", 2, AC, H, 3, 1, 6, {8, 2}, {4, 0}},
        {"singles scaled to 14", 2, AC, H, 7, 1, 6, {0, 6.5}, {0, 3.5}},
        {"singles scaled to 22", 2, AC, H, 2, 1, 6, {-1, 2}, {0, 2.5}},
        {"singles equal", 2, AC, H, 1, 1, 6, {5, 5}, {0, 0}},
        {"singles golf unscaled", 2, WCF, H, 9, 2, 0, {0, 5}, {0, 5}},
        {"level play", 2, AC, 1, 1, 1, 6, {2, 8}, {0, 0}},
        {"full bisque singles", 2, AC, FB, 1, 1, 6, {4, 10}, {0, 6}},
        {"full bisque singles scaled", 2, AC, FB, 3, 1, 6, {4, 10}, {0, 4}},
        {"full bisque singles above base", 2, AC, FB, 1, 1, 0, {3, 5}, {3, 5}},
        {"doubles half", 4, AC, H, 1, 1, 6, {1, 2, 4, 4}, {0, 0.5}},
        {"doubles quarter up", 4, AC, H, 1, 1, 6, {1, 2, 4, 3.5}, {0, 0.5}},
        {"doubles quarter to side 1", 4, USCA, H, 1, 1, 6, {2, 1, 3.5, 4}, {0.5, 0}},
        {"doubles three quarters", 4, AC, H, 1, 1, 6, {0, 1, 0, 0.5}, {0, 1}},
        {"doubles scaled to 22", 4, AC, H, 2, 1, 6, {0, 6, 0, 6}, {0, 5}},
        {"full bisque doubles halves", 4, AC, FB, 1, 1, 0, {2, 2, 3.5, 2.5}, {3, 2.5}},
        {"full bisque doubles below base", 4, USCA, FB, 1, 1, 6, {2, 4, 4, 8}, {0, 3}},
        {"full bisque doubles in golf", 4, AC, FB, 9, 2, 0, {2, 1, 4, 1}, {1, 0.5}},
        {"WCF pairs alike", 4, WCF, H, 9, 2, 0, {5, 3, 2, 1}, {2, 0, 1, 0}},
        {"WCF pairs alike, weaker first", 4, WCF, H, 9, 2, 0, {1, 4, 2, 6}, {0, 3, 0, 4}},
        {"WCF pairs crossed", 4, WCF, H, 9, 2, 0, {5, 1, 2, 4}, {1, 0, 1, 0}},
        {"WCF pair equal", 4, WCF, H, 9, 2, 0, {3, 3, 1, 1}, {0, 0, 0, 0}},
        {"WCF full bisque", 4, WCF, FB, 9, 2, 2, {1, 4, 5, 3}, {0, 2, 3, 2}},
        {"WCF full bisque, two below", 4, WCF, FB, 9, 2, 5, {1, 4, 5, 3}, {0, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.players, c.laws, c.format, c.game_type);
        gs.game_options.handicap_basis = c.basis;
        gs.game_options.full_bisque_base[c.basis] = c.base;
        // All four slots are written, with zeros in singles, so no handicap from the previous case
        // remains in this column.
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p][c.basis] = c.h[p - 1];
        start();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(gs.player_entry.bisques[i], c.bisques[i - 1]) << "bisques " << i;
    }
}

// Under laws 1 a band includes its upper end (2 gives 1, 2.5 gives 2); under laws 2 and 3 it
// includes its lower end (0.5 gives 0, 1 gives 1). The rows sit on either side of such limits. The
// game type sets the size: under laws 1 a handicap of 16.5 becomes 3, 6 or 9 for types 8, 9 and
// 10.
TEST_F(new_game, converts_full_game_handicaps_for_golf) {
    struct golf_case {
        int laws, game_type;
        double h, golf;
    };
    const golf_case cases[] = {
        {1, 9, -1, 0},   {1, 9, -0.5, 1},   {1, 9, 2, 1},    {1, 9, 2.5, 2},  {1, 9, 6.5, 3},
        {1, 9, 9.5, 4},  {1, 9, 12.5, 5},   {1, 9, 16, 5},   {1, 9, 16.5, 6}, {1, 10, 16.5, 9},
        {1, 10, 2.5, 3}, {1, 8, -0.5, 0.5}, {1, 8, 16.5, 3}, {2, 8, 2.5, 0},  {2, 8, 3, 1},
        {2, 8, 7.5, 1},  {2, 8, 8, 2},      {2, 8, 16, 3},   {3, 9, 0.5, 0},  {3, 9, 1, 1},
        {3, 9, 4.5, 2},  {3, 9, 5, 3},      {3, 9, 12, 5},   {3, 9, 16, 6},   {2, 10, 0.5, 0},
        {2, 10, 1, 2},   {2, 10, 3, 3},     {2, 10, 5, 5},   {2, 10, 8, 6},   {2, 10, 12, 8},
        {3, 10, 24, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("laws " + std::to_string(c.laws) + ", type " + std::to_string(c.game_type) +
                     ", handicap " + ::testing::PrintToString(c.h));
        EXPECT_EQ(golf_handicap(c.h, c.laws, c.game_type), c.golf);
    }

    // A golf game on the full-game basis plays with the converted handicaps, unscaled; the
    // players' own handicaps stay as they were.
    choose(2, 1, 2, 9);
    gs.player_entry.handicaps[1][1] = -1;
    gs.player_entry.handicaps[2][1] = 16.5;
    start();
    // -1 converts to 0 and 16.5 to 6, so the difference is 6; unconverted it would be 17.5.
    EXPECT_EQ(gs.player_entry.bisques[2], 6);
    EXPECT_EQ(gs.player_entry.handicaps[2][1], 16.5);

    // On the golf basis the handicaps are already golf handicaps.
    gs.game_options.handicap_basis = 2;
    gs.player_entry.handicaps[1][2] = 1;
    gs.player_entry.handicaps[2][2] = 4;
    start();
    // 4 - 1 = 3. Column 1 still holds -1 and 16.5, so reading the wrong column would give 6 again.
    EXPECT_EQ(gs.player_entry.bisques[2], 3);
}

TEST_F(new_game, shows_the_bisques_and_the_side_names) {
    auto& names = gs.player_entry.player_names;
    // Slot 0 is unused, as players count from 1.
    names = {"", "Ann", "Bob", "Cy", "Di"};
    choose(2, 1, 2, 1);
    gs.player_entry.handicaps[1][1] = 2;
    gs.player_entry.handicaps[2][1] = 2.5;
    start();
    EXPECT_EQ(tvln_f1.Panel3D5[1].caption, "Ann");
    EXPECT_EQ(tvln_f1.Panel3D5[2].caption, "Bob");
    EXPECT_TRUE(tvln_f1.Panel3D3.visible);
    EXPECT_EQ(tvln_f1.Panel3D3.caption, "Bisques left");
    // Only the side that receives bisques shows a counter: 2.5 - 2 leaves 0.5 for side 2.
    EXPECT_FALSE(tvln_f1.Panel3D1[1].visible);
    EXPECT_TRUE(tvln_f1.Panel3D1[2].visible);
    EXPECT_EQ(tvln_f1.Panel3D1[2].caption, "0.5");

    choose(4, 3, 2, 9);
    gs.game_options.handicap_basis = 2;
    // Side 1 has 5 and 2, side 2 has 3 and 1, so side 1 receives 2 and 1 and the caption lists
    // them per player.
    for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p][2] = std::array{0, 5, 3, 2, 1}[p];
    start();
    EXPECT_EQ(tvln_f1.Panel3D5[1].caption, "Ann/Cy");
    EXPECT_EQ(tvln_f1.Panel3D5[2].caption, "Bob/Di");
    EXPECT_EQ(tvln_f1.Panel3D1[1].caption, "2 + 1");
    EXPECT_EQ(tvln_f1.Panel3D1[2].caption, "0 + 0");
    EXPECT_TRUE(tvln_f1.Panel3D1[1].visible);
    EXPECT_FALSE(tvln_f1.Panel3D1[2].visible);

    // Level play has to hide the heading and the counter that the previous game left visible.
    choose(2, 1, 1, 1);
    start();
    EXPECT_FALSE(tvln_f1.Panel3D3.visible);
    EXPECT_FALSE(tvln_f1.Panel3D1[1].visible);
    EXPECT_FALSE(tvln_f1.Panel3D1[2].visible);
}

TEST_F(new_game, clears_the_game_and_parks_the_balls) {
    auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    // Every field gets a value that differs from the one expected after the start, so a field that
    // is not reset shows up.
    for (int b = 1; b <= 4; ++b) {
        balls.ball_x[b] = 5;
        balls.ball_status[b] = in_play;
        balls.next_point[b] = 7;
        balls.partner_peels[b] = 1;
        balls.last_roqueted[b] = 2;
        balls.deadness[b][3] = 1;
        balls.responsible_side[b] = 2;
        balls.contact_matrix[b][1] = 1;
        balls.roqueted_this_turn[b] = 1;
        balls.hoop_run_state[b] = wrong_way;
    }
    turn.striker = 3;
    // A game left in the middle of a croquet stroke.
    turn.previous_striker = 1;
    turn.croqueted_ball = 2;
    turn.roqueted_ball = 4;
    turn.end_of_go = 1;
    turn.points = {0, 9, 12};
    turn.tpo_peel_count = {0, 2, 1};
    turn.side_pegged_out = {0, 1, 1};
    turn.pegged_out_count = 2;
    turn.time_called = final_turn;
    turn.half_bisque = half_bisque_turn;
    turn.continuation_bisque = 2;
    turn.number_of_turns = 40;
    turn.next_shot_state = game_over;
    record_slots()[12] = "position";
    gs.game_record.position_number = 12;
    gs.game_record.last_position = 30;
    gs.view_state.zoom_level = 4;
    gs.run_control.game_start_ticks = 5000;
    gs.player_entry.bisques = {0, 3, 2, 0, 0};
    gs.motion_record_store.motion_records[2][5].x = 7;
    gs.motion_record_store.motion_texts[2][5] = "Roqueted by Blue";
    gs.motion_record_store.last_motion_record[2] = 5;
    gs.trajectory_sample.trace_time_step = 0.05;
    gs.user_movements.user_movements_exist = -1;
    tvln_f1.Panel3D4[1].caption = "9";
    tvln_f1.Text2.text = "Blue roquets Red";
    tvln_f1.Label3.caption = "Blue";
    tvln_f1.Label4.caption = "Ann (2)";
    tvln_f1.Text1[0].text = "30";
    tvln_f1.Text1[1].text = "12";

    // Level play makes zero the right bisque count whatever the handicaps are.
    choose(2, 1, 1, 2);
    start();
    EXPECT_EQ(gs.player_entry.bisques, (per_player<double>{}));
    EXPECT_EQ(turn.points, (per_side<int>{}));
    EXPECT_EQ(turn.tpo_peel_count, (per_side<int>{}));
    EXPECT_EQ(turn.side_pegged_out, (per_side<int>{}));
    EXPECT_EQ(turn.pegged_out_count, 0);
    EXPECT_EQ(turn.time_called, not_called);
    EXPECT_EQ(turn.half_bisque, no_restriction);
    EXPECT_EQ(turn.continuation_bisque, 0);
    EXPECT_EQ(turn.number_of_turns, 1);
    EXPECT_EQ(turn.striker, 0);
    EXPECT_EQ(turn.previous_striker, 0);
    EXPECT_EQ(turn.croqueted_ball, 0);
    EXPECT_EQ(turn.roqueted_ball, 0);
    EXPECT_EQ(turn.end_of_go, 0);
    EXPECT_EQ(turn.next_shot_state, new_ball_placed);
    EXPECT_EQ(record_slots()[12], "");
    EXPECT_EQ(gs.game_record.position_number, 0);
    EXPECT_EQ(gs.game_record.last_position, 0);
    EXPECT_EQ(gs.view_state.zoom_level, 1);
    // The reset value is -1, not 0 like most of the counters here.
    EXPECT_EQ(gs.run_control.game_start_ticks, -1);
    EXPECT_EQ(gs.motion_record_store.motion_records[2][5].x, 0);
    EXPECT_EQ(gs.motion_record_store.motion_texts[2][5], "");
    EXPECT_EQ(gs.motion_record_store.last_motion_record[2], 0);
    EXPECT_EQ(gs.trajectory_sample.trace_time_step, 0);  // no details of a last stroke
    EXPECT_EQ(gs.user_movements.user_movements_exist, 0);
    const double R = gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(balls.ball_status[b], not_started);
        EXPECT_EQ(balls.next_point[b], 1);
        EXPECT_EQ(balls.partner_peels[b], 0);
        EXPECT_EQ(balls.last_roqueted[b], 0);
        EXPECT_EQ(balls.deadness[b], (std::array<int, 5>{}));
        EXPECT_EQ(balls.responsible_side[b], 0);
        EXPECT_EQ(balls.contact_matrix[b], (per_ball<int>{}));
        EXPECT_EQ(balls.roqueted_this_turn[b], 0);
        EXPECT_EQ(balls.hoop_run_state[b], not_running);
        EXPECT_EQ(balls.ball_x[b], -1);
        // The balls wait in a column off the lawn, at x = -1. Ball 1 is 7.7 R above y = 2 and ball
        // 4 is 1.1 R above it; the 2.2 R between neighbours exceeds a diameter, so they do not
        // overlap.
        EXPECT_DOUBLE_EQ(balls.ball_y[b], 2 + (9 - 2 * b) * 1.1 * R);
        // The game of type 2 starts on hoop 3.
        EXPECT_EQ(tvln_f1.Panel3D6[b].caption, "Hoop 3");
    }
    EXPECT_EQ(tvln_f1.Label1.caption, "1");
    EXPECT_EQ(tvln_f1.Panel3D4[1].caption, "");
    EXPECT_EQ(tvln_f1.Panel3D4[2].caption, "");
    EXPECT_EQ(tvln_f1.Label7.caption, "Select a ball to play");
    EXPECT_EQ(tvln_f1.Text2.text, "");
    EXPECT_EQ(tvln_f1.Label3.caption, "");
    EXPECT_EQ(tvln_f1.Label4.caption, "");
    EXPECT_EQ(tvln_f1.Text1[0].text, "15");
    EXPECT_EQ(tvln_f1.Text1[1].text, "0");
    EXPECT_EQ(gs.lawn_friction.max_hit_distance, 94);
    EXPECT_EQ(tvln_f1.Gauge1[0].max, 94);
    EXPECT_EQ(tvln_f1.caption, "TAVELIN Version 2.1.7  -  {Untitled}");
    EXPECT_FALSE(tvln_f1.menu_file_save_position.enabled);
    EXPECT_FALSE(tvln_f1.menu_file_save_game.enabled);
}

TEST_F(new_game, gives_the_report_its_defaults_only_when_empty) {
    // Set before the start, which writes the clock into the date: day before month, the hour
    // unpadded, the minutes with two digits.
    fake.clock_time = {2026, 12, 15, 9, 5, 0};
    start();
    EXPECT_EQ(gs.game_report.report_text, "No report.");
    EXPECT_EQ(gs.game_report.report_venue, "Fernhollow Lawn Club");
    EXPECT_EQ(gs.game_report.report_date, "15/12/2026  Starting at 9:05");

    gs.game_report.report_text = "A fine game.";
    gs.game_report.report_venue = "Hurlingham";
    gs.game_report.report_date = "Yesterday";
    start();
    // The text goes back to its default although it was not empty; only the venue and the date
    // keep what was entered.
    EXPECT_EQ(gs.game_report.report_text, "No report.");
    EXPECT_EQ(gs.game_report.report_venue, "Hurlingham");
    EXPECT_EQ(gs.game_report.report_date, "Yesterday");
}

// Balls 2 and 4 are enabled when red_yellow_side equals first_side, otherwise 1 and 3. That holds
// for the laws 1 rows of type 1; in the rows with laws 2 or 3, or type 8, only ball 1 is enabled,
// whatever the toss.
TEST_F(new_game, enables_the_ball_buttons_of_the_side_that_plays_first) {
    struct button_case {
        int laws, game_type, red_yellow_side, first_side;
        bool enabled[4];
    };
    const button_case cases[] = {
        {1, 1, 2, 1, {true, false, true, false}},  {1, 1, 2, 2, {false, true, false, true}},
        {1, 1, 1, 1, {false, true, false, true}},  {1, 1, 1, 2, {true, false, true, false}},
        {2, 1, 2, 2, {true, false, false, false}}, {3, 9, 1, 1, {true, false, false, false}},
        {1, 8, 2, 2, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("laws " + std::to_string(c.laws) + ", type " + std::to_string(c.game_type) +
                     ", second pair " + std::to_string(c.red_yellow_side) + ", first " +
                     std::to_string(c.first_side));
        choose(2, c.laws, 1, c.game_type);
        gs.toss_result.red_yellow_side = c.red_yellow_side;
        gs.toss_result.first_side = c.first_side;
        start();
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(tvln_f1.Ball[b].enabled, c.enabled[b - 1]) << b;
    }

    // An undecided toss leaves the buttons as they were.
    choose(2, 1, 1, 1);
    gs.toss_result.first_side = 0;
    // No row above enables ball 4 alone, so finding this pattern again shows that the start did
    // not touch the buttons.
    for (int b = 1; b <= 4; ++b) tvln_f1.Ball[b].enabled = b == 4;
    start();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(tvln_f1.Ball[b].enabled, b == 4) << b;
}

TEST_F(new_game, shows_the_law_buttons_of_the_laws) {
    struct law_button_case {
        int laws, game_type;
        bool claim_visible, removal_visible;
    };
    const law_button_case cases[] = {
        {1, 1, true, false},  {1, 9, false, false}, {2, 1, true, true},
        {2, 8, false, false}, {3, 10, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("laws " + std::to_string(c.laws) + ", type " + std::to_string(c.game_type));
        // Enabled and shown beforehand, so the checks below pass only if the start itself turns
        // them off. Visibility is separate: a law button can be shown for its laws and still be
        // disabled.
        for (auto* button : {&tvln_f1.Command3D1, &tvln_f1.Command3D2, &tvln_f1.Command3D5})
            button->enabled = true;
        for (auto& step : tvln_f1.Command3D3) step.visible = true;
        choose(2, c.laws, 1, c.game_type);
        start();
        EXPECT_FALSE(tvln_f1.Command3D1.enabled);
        EXPECT_FALSE(tvln_f1.Command3D2.enabled);
        EXPECT_FALSE(tvln_f1.Command3D5.enabled);
        EXPECT_EQ(tvln_f1.Command3D2.visible, c.claim_visible);
        EXPECT_EQ(tvln_f1.Command3D5.visible, c.removal_visible);
        for (const auto& step : tvln_f1.Command3D3) EXPECT_FALSE(step.visible);
    }
}

TEST_F(new_game, hides_the_jump_angle_controls) {
    // Starts from a leftover croquet stroke with the gauge showing, so the start has to hide it.
    gs.turn_state.next_shot_state = croquet_stroke;
    tvln_f1.Gauge1[1].visible = true;
    start();
    EXPECT_FALSE(tvln_f1.Gauge1[1].visible);
    EXPECT_FALSE(tvln_f1.Text1[1].visible);
    EXPECT_FALSE(tvln_f1.Spin1[1].visible);
}

}  // namespace
}  // namespace tavelin
