#include "main_window/automatic_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/options_window.h"
#include "foundation/toss_window.h"
#include "main_window/computer_driver.h"
#include "main_window/game_timer.h"
#include "main_window/startup.h"
#include "main_window/whole_game_fixture.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class automatic_play : public testing::whole_game_test {
  protected:
    // A game whose players' computer control is given by ball 1..4's player.
    void new_game_with(int laws, int type, int players, std::array<int, 5> computer) {
        new_game(laws, type, players);
        gs.display_settings.speedup_factor = as_fast_as_possible;
        gs.display_settings.perfect_shooting = 1;
        for (int b = 1; b <= 4; ++b) {
            const auto p = static_cast<std::size_t>(gs.ball_state.ball_player[b]);
            gs.player_entry.player_auto[p] = computer[static_cast<std::size_t>(b)] ? -1 : 0;
        }
        fake.messages.clear();
    }

    static bool stop_button_shown() { return tvln_f1.Command3D6.visible; }

    // The person's turn has ended and the computer, to play next, waits through the timer's
    // ticks with the instruction offering the bisque, whose button is there to take it.
    void expect_the_bisque_offered(const std::string& instruction_shown) {
        const long strokes = tvln_f1.strokes_played;
        for (int tick = 0; tick < 5; ++tick) {
            fake.clock_ms += 1000;
            Timer1_Timer();
        }
        EXPECT_EQ(tvln_f1.strokes_played, strokes);
        EXPECT_EQ(gs.turn_state.striker, 0);
        EXPECT_EQ(instruction(), instruction_shown);
        EXPECT_TRUE(tvln_f1.Command3D1.enabled);
        EXPECT_TRUE(tvln_f1.Command3D1.visible);
        EXPECT_FALSE(stop_button_shown());
    }
};

// Both players the computer: F9 plays the whole game; the result is the only box, and the stroke
// buttons come back at the end.
TEST_F(automatic_play, two_computers_play_a_whole_game_to_its_result) {
    new_game_with(association_laws, four_point, 2, {0, 1, 1, 1, 1});
    tvln_f1.menu_computer_resume_auto_playing.click();
    EXPECT_EQ(state(), game_over);
    ASSERT_EQ(fake.messages.size(), 1u) << ::testing::PrintToString(fake.message_texts());
    EXPECT_NE(fake.messages[0].text.find("wins (4 - "), std::string::npos);
    EXPECT_EQ(gs.run_control.sequence_running, 0);
    EXPECT_FALSE(stop_button_shown());
    EXPECT_EQ(tvln_f1.computer_at_play, 0);
}

// A person against the computer: once the computer's turn has ended automatic play stops at the
// person's turn, with the stop button hidden and no box.
TEST_F(automatic_play, stops_when_the_turn_passes_to_a_person) {
    new_game_with(association_laws, standard_26, 2, {0, 1, 0, 1, 0});
    tvln_f1.menu_computer_resume_auto_playing.click();
    EXPECT_EQ(gs.turn_state.striker, 0);
    EXPECT_EQ(enabled_balls(), (std::vector<int>{2, 4}));
    EXPECT_EQ(gs.turn_state.number_of_turns, 2);
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    EXPECT_FALSE(stop_button_shown());
    EXPECT_EQ(gs.run_control.sequence_running, 0);
    // F9 with the person to play does nothing.
    const auto strokes = tvln_f1.strokes_played;
    tvln_f1.menu_computer_resume_auto_playing.click();
    EXPECT_EQ(tvln_f1.strokes_played, strokes);
}

// Doubles, balls 1 and 3 both free to start, ball 3's player a person: F9 does nothing, and the
// timer does not start the computer either.
TEST_F(automatic_play, a_side_with_a_person_among_its_players_is_not_played) {
    new_game_with(association_laws, standard_26, 4, {0, 1, 1, 0, 1});
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(computer_plays_next());
    tvln_f1.menu_computer_resume_auto_playing.click();
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 0);
    EXPECT_EQ(tvln_f1.strokes_played, 0);
    EXPECT_EQ(gs.run_control.sequence_running, 0);
}

// The stop button, pressed while the computer plans, ends automatic play after that stroke with
// the message, the strength box back at 15 and the jump angle at 0; the timer then leaves the
// computer stopped until a person acts.
TEST_F(automatic_play, stop_ends_it_after_the_stroke_under_way) {
    new_game_with(association_laws, standard_26, 2, {0, 1, 1, 1, 1});
    bool pressed = false;
    fake.on_pump = [&] {
        if (pressed || !stop_button_shown()) return;
        // Meanwhile a person's input reaches the stop button only.
        EXPECT_GT(fake.input_holds, 0);
        EXPECT_EQ(fake.input_let_through, &tvln_f1.Command3D6);
        pressed = true;
        tvln_f1.Command3D6.click();
    };
    const auto strokes = tvln_f1.strokes_played;
    tvln_f1.menu_computer_resume_auto_playing.click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(tvln_f1.strokes_played, strokes + 1);
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"You have interrupted the automatic player algorithm."});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
    EXPECT_EQ(tvln_f1.Text1[0].text, "15");
    EXPECT_EQ(tvln_f1.Text1[1].text, "0");
    EXPECT_EQ(gs.run_control.stop_requested, 0);
    EXPECT_EQ(gs.run_control.turn_end_ticks, -1);
    EXPECT_FALSE(stop_button_shown());
    EXPECT_EQ(fake.input_holds, 0);
    fake.on_pump = nullptr;
    Timer1_Timer();
    EXPECT_EQ(tvln_f1.strokes_played, strokes + 1);
}

// In golf the stop button is heard during the trial search for a stroke, which ends at once:
// no stroke is played after the press, and automatic play ends with its message.
TEST_F(automatic_play, stop_during_a_golf_search_ends_it_before_the_stroke) {
    new_game_with(wcf_golf_laws, golf_13, 2, {0, 1, 1, 1, 1});
    long strokes_at_press = -1;
    fake.on_pump = [&] {
        const int s = gs.turn_state.striker;
        const bool searching =
            s != 0 && gs.ball_state.ball_status[s] == in_play && state() == single_ball_stroke;
        if (strokes_at_press >= 0 || !searching) return;
        strokes_at_press = tvln_f1.strokes_played;
        tvln_f1.Command3D6.click();
    };
    tvln_f1.menu_computer_resume_auto_playing.click();
    fake.on_pump = nullptr;
    ASSERT_GE(strokes_at_press, 0) << "no search was pressed in";
    EXPECT_EQ(tvln_f1.strokes_played, strokes_at_press);
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"You have interrupted the automatic player algorithm."});
    EXPECT_EQ(gs.run_control.stop_requested, 0);
    EXPECT_EQ(gs.run_control.sequence_running, 0);
    EXPECT_FALSE(stop_button_shown());
    EXPECT_EQ(fake.input_holds, 0);
    EXPECT_EQ(tvln_f1.computer_at_play, 0);
}

// A turn that passes to the computer starts automatic play at the next tick of the timer.
TEST_F(automatic_play, the_timer_starts_the_computer_when_its_turn_comes) {
    new_game_with(association_laws, standard_26, 2, {0, 0, 1, 0, 1});
    choose(1);
    place_at(14, 1);
    hit(28, 7, 35);
    ASSERT_EQ(enabled_balls(), (std::vector<int>{2, 4}));
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.number_of_turns, 3);
    EXPECT_EQ(gs.turn_state.striker, 0);
    EXPECT_FALSE(computer_plays_next());
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
}

// A person whose turn has just ended may take a bisque before the computer plays: the timer
// ticks on while the computer waits, the bisque gives the person's ball another turn, and at
// the next end of turn the computer's ball button or F9 lets it play.
TEST_F(automatic_play, a_person_may_take_a_bisque_before_the_computer_plays) {
    enum release { by_ball_button, by_f9 };
    struct {
        int laws, type, players, format;
        release by;
    } const cases[] = {
        {association_laws, standard_26, 2, handicap_play, by_ball_button},
        {association_laws, standard_26, 2, full_bisque, by_f9},
        {association_laws, standard_26, 4, handicap_play, by_f9},
        {association_laws, standard_26, 4, full_bisque, by_ball_button},
        {wcf_golf_laws, golf_13, 2, handicap_play, by_ball_button},
        {wcf_golf_laws, golf_13, 4, handicap_play, by_f9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.laws << " " << c.players << " " << c.format);
        gs.game_options.handicap_format = c.format;
        new_game_with(c.laws, c.type, c.players, {0, 0, 1, 0, 1});
        // Blue's side (under the WCF rules in doubles Blue's player) has the bisques; every
        // player may take a full bisque.
        gs.player_entry.bisques = {0, 2, 0, 0, 0};
        gs.game_options.full_bisque_base = {};
        fake.tick_step = 0;
        // Golf plays the balls in turn, so only Red's button is free after Blue's turn.
        const bool golf = c.laws == wcf_golf_laws;
        const std::string waiting = golf ? "Take a Bisque, or Red or F9 for the computer"
                                         : "Take a Bisque, or Red, Yellow or F9 for the computer";
        choose(1);
        const auto [x, y] = golf ? std::pair{27.5, 0.5} : std::pair{14.0, 1.0};
        place_at(x, y);
        const auto blue_plays_a_stroke = [] { hit(x_of(1), y_of(1) + 3, 3); };
        blue_plays_a_stroke();
        ASSERT_EQ(gs.turn_state.previous_striker, 1);
        expect_the_bisque_offered(waiting);

        tvln_f1.Command3D1.click();
        EXPECT_EQ(gs.turn_state.striker, 1);
        EXPECT_EQ(gs.player_entry.bisques[1], 1);
        const long turns = gs.turn_state.number_of_turns;
        blue_plays_a_stroke();
        ASSERT_EQ(gs.turn_state.number_of_turns, turns + 1);
        ASSERT_EQ(gs.turn_state.previous_striker, 1);
        expect_the_bisque_offered(waiting);

        if (c.by == by_ball_button) {
            choose(2);
            Timer1_Timer();
        } else {
            tvln_f1.menu_computer_resume_auto_playing.click();
        }
        EXPECT_EQ(gs.turn_state.striker, 0);
        EXPECT_TRUE(gs.turn_state.previous_striker == 2 || gs.turn_state.previous_striker == 4);
        EXPECT_FALSE(computer_plays_next());
        EXPECT_EQ(gs.player_entry.bisques[1], 1);
        EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    }
}

// A turn that took croquet offers the bisque as a turn of single-ball strokes does, whether the
// croquet stroke ended it (Red sent off the lawn) or the continuation stroke after it did.
TEST_F(automatic_play, the_bisque_is_offered_after_a_turn_with_a_croquet_stroke) {
    for (const bool croquet_ends_the_turn : {true, false}) {
        SCOPED_TRACE(croquet_ends_the_turn);
        gs.game_options.handicap_format = handicap_play;
        new_game_with(association_laws, standard_26, 2, {0, 0, 1, 0, 1});
        gs.player_entry.bisques = {0, 2, 0, 0, 0};
        fake.tick_step = 0;
        gs.turn_state.number_of_turns = 7;
        testing::place_ball(1, 10, 10);
        testing::place_ball(2, 10, 14);
        testing::place_ball(3, 25, 5);
        testing::place_ball(4, 3, 30);
        choose(1);
        hit(x_of(2), y_of(2), y_of(2) - y_of(1) - 2 * R() + 0.2);
        ASSERT_EQ(state(), place_for_croquet) << log();
        place_at(x_of(2), y_of(2) - 1);
        ASSERT_EQ(state(), croquet_stroke);
        if (croquet_ends_the_turn) {
            croquet(x_of(2), 35, 30, 10);
        } else {
            croquet(x_of(2), 35, 2, 4);
            ASSERT_EQ(instruction(), "Blue to play continuation shot") << log();
            hit(x_of(1) + 1, y_of(1), 1);
        }
        ASSERT_EQ(gs.turn_state.previous_striker, 1) << log();
        expect_the_bisque_offered("Take a Bisque, or Red, Yellow or F9 for the computer");

        tvln_f1.Command3D1.click();
        EXPECT_EQ(gs.turn_state.striker, 1);
        EXPECT_EQ(gs.player_entry.bisques[1], 1);
    }
}

// The computer decides on its own side's bisques: the turn of a computer's ball with bisques
// left passes on at the next tick to the computer playing next, in doubles though the side has
// a person as its other player.
TEST_F(automatic_play, a_computer_side_with_bisques_is_not_held_up) {
    struct {
        int type, players;
        std::array<int, 5> computer;
        int chosen_by_a_person;  // 0: the computer chooses
    } const cases[] = {
        {four_point, 2, {0, 1, 1, 1, 1}, 0},
        {standard_26, 4, {0, 0, 1, 1, 1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        gs.game_options.handicap_format = handicap_play;
        new_game_with(association_laws, c.type, c.players, c.computer);
        gs.player_entry.bisques = {0, 2, 0, 0, 0};
        if (c.chosen_by_a_person != 0) choose(c.chosen_by_a_person);
        tvln_f1.menu_computer_play_next_stroke.click();
        ASSERT_EQ(gs.turn_state.number_of_turns, 2);
        ASSERT_TRUE(tvln_f1.Command3D1.enabled);
        Timer1_Timer();
        EXPECT_GE(gs.turn_state.number_of_turns, 3);
        EXPECT_EQ(gs.player_entry.bisques[1], 2);
    }
}

// Stop holds the computer back until a person acts, but only in its own game: a new game
// between computers starts at the next tick.
TEST_F(automatic_play, a_stop_in_the_game_before_does_not_hold_back_a_new_game) {
    gs.run_control.turn_end_ticks = -1;
    new_game_with(association_laws, four_point, 2, {0, 1, 1, 1, 1});
    Timer1_Timer();
    EXPECT_EQ(state(), game_over);
}

// The game clock runs in real time through the computer's turns: the one-second timer's ticks
// that its yields let through show the time as it passes, and time is called during its go.
TEST_F(automatic_play, the_clock_runs_through_the_computers_turns) {
    new_game_with(wcf_golf_laws, golf_13, 2, {0, 1, 1, 1, 1});
    gs.game_options.time_limit_seconds = 60;
    fake.tick_step = 0;
    std::vector<std::string> shown;
    fake.on_pump = [&] {
        fake.clock_ms += 1000;
        Timer1_Timer();
        if (gs.turn_state.number_of_turns > 1) shown.push_back(tvln_f1.Label2.caption);
        if (gs.turn_state.number_of_turns > 4 && stop_button_shown()) tvln_f1.Command3D6.click();
    };
    Timer1_Timer();
    fake.on_pump = nullptr;
    ASSERT_GT(shown.size(), 60u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size())
        << "a new second at every tick";
    const auto texts = fake.message_texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].find("Time is called during "), 0u) << texts[0];
}

// F8 plays one action for the side to play, whoever controls it: the first turn's ball is
// placed on the yard line at the middle of the south boundary and shot at (W, L/5) with the
// lawn's length.
TEST_F(automatic_play, play_next_stroke_plays_the_first_turn_opening) {
    new_game_with(association_laws, standard_26, 2, {0, 0, 0, 0, 0});
    tvln_f1.menu_computer_play_next_stroke.click();
    EXPECT_EQ(gs.turn_state.previous_striker, 1);
    const recorded_operation op = operation_of(1);
    EXPECT_EQ(op.mouse_x, 28);
    EXPECT_NEAR(op.mouse_y, 7, 1e-6);
    EXPECT_EQ(op.strength, 35);
    EXPECT_EQ(recorded_state(1)->ball_state.ball_x[1], 14);
    EXPECT_EQ(recorded_state(1)->ball_state.ball_y[1], 1);
    EXPECT_EQ(tvln_f1.computer_at_play, 0);
}

// A golf turn starts with no ball chosen.  F8 chooses the ball to play, whoever controls it, at
// once, and acts on it in the same press: a ball coming into play is put down within a yard of
// corner IV and confirmed, its first stroke the next press's; a ball in play is struck.
TEST_F(automatic_play, play_next_stroke_in_golf_chooses_the_ball_and_acts) {
    new_game_with(wcf_golf_laws, golf_13, 2, {0, 0, 0, 0, 0});
    gs.display_settings.speedup_factor = 1;  // the timer would wait 3 s before its choice
    auto& turn = gs.turn_state;
    for (int ball = 1; ball <= 4; ++ball) {
        SCOPED_TRACE(ball);
        ASSERT_EQ(turn.striker, 0);
        ASSERT_EQ(enabled_balls(), std::vector<int>{ball});
        const std::uint32_t clock = fake.clock_ms;
        tvln_f1.menu_computer_play_next_stroke.click();
        EXPECT_LT(fake.clock_ms - clock, 3000u);
        EXPECT_EQ(turn.striker, ball);
        EXPECT_EQ(state(), single_ball_stroke);
        EXPECT_EQ(gs.ball_state.ball_status[ball], in_play);
        EXPECT_LE(std::hypot(x_of(ball) - 28, y_of(ball)), 1 + 1e-9);
        const long strokes = tvln_f1.strokes_played;
        tvln_f1.menu_computer_play_next_stroke.click();
        EXPECT_EQ(tvln_f1.strokes_played, strokes + 1);
    }
    ASSERT_EQ(turn.striker, 0);
    const long strokes = tvln_f1.strokes_played;
    tvln_f1.menu_computer_play_next_stroke.click();
    EXPECT_EQ(turn.previous_striker, 1);
    EXPECT_EQ(tvln_f1.strokes_played, strokes + 1);
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
}

// The laws leave a ball to be placed within nine inches of the peg or of a ball: the computer
// puts it down and confirms it, and is never left waiting for a person's press.
TEST_F(automatic_play, a_ball_the_laws_leave_to_be_placed_is_placed_and_confirmed) {
    for (const int waiting :
         {static_cast<int>(replace_near_peg), static_cast<int>(replace_near_ball)}) {
        SCOPED_TRACE(waiting);
        new_game_with(association_laws, standard_26, 2, {0, 1, 1, 1, 1});
        for (int b = 1; b <= 4; ++b) testing::place_ball(b, 3.0 * b, 10);
        auto& turn = gs.turn_state;
        turn.number_of_turns = 7;
        turn.striker = 1;
        turn.bs = 3;
        gs.ball_state.ball_status[1] = waiting == replace_near_peg ? in_hand : lifted_striker;
        turn.next_shot_state = waiting;
        turn.state_before_replacement = single_ball_stroke;
        turn.placed = 0;
        bool acted = false;
        play_computer_stroke(acted);
        EXPECT_TRUE(acted);
        EXPECT_EQ(turn.next_shot_state, single_ball_stroke);
        const double cx = waiting == replace_near_peg ? 14 : x_of(3);
        const double cy = waiting == replace_near_peg ? 17.5 : y_of(3);
        EXPECT_LE(std::hypot(x_of(1) - cx, y_of(1) - cy), 0.25 + 3 * R())
            << x_of(1) << "," << y_of(1);
    }
}

// A press the window takes without moving the game on (here the movement editor takes the
// lawn's presses) is not repeated: the driver stops with a line in the log.
TEST_F(automatic_play, a_stroke_that_changes_nothing_is_not_done) {
    new_game_with(association_laws, standard_26, 2, {0, 1, 1, 1, 1});
    for (int b = 1; b <= 4; ++b) testing::place_ball(b, 3.0 * b + 2, 10);
    auto& turn = gs.turn_state;
    turn.number_of_turns = 7;
    turn.striker = 1;
    turn.next_shot_state = single_ball_stroke;
    tvln_f1.Frame7.visible = true;
    bool acted = true;
    play_computer_stroke(acted);
    EXPECT_FALSE(acted);
    EXPECT_TRUE(logged("The computer's stroke changed nothing; it stops here.")) << log();
    EXPECT_EQ(tvln_f1.computer_at_play, 0);
    tvln_f1.Frame7.visible = false;
}

// The program as it starts, with the options window up.
class automatic_play_from_start : public testing::game_test {};

// Both players "Auto" in the options window: once the toss is over the timer starts the game,
// and plays it to its result; its ticks while the options and toss windows are up start nothing.
TEST_F(automatic_play_from_start, the_timer_plays_a_game_between_computers_from_the_options) {
    start_program({});
    tvln_f4.Check3D1[1].set_value(1);
    tvln_f4.Check3D1[2].set_value(1);
    ui::select_option(tvln_f4.Game, four_point);
    Timer1_Timer();
    fake.random_numbers = {0.2};
    tvln_f4.Command3D1.click();
    Timer1_Timer();
    tvln_f5.ch[2].click();
    Timer1_Timer();
    tvln_f5.ch[4].click();
    EXPECT_EQ(tvln_f1.strokes_played, 0);
    fake.messages.clear();
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.next_shot_state, game_over);
    EXPECT_EQ(fake.messages.size(), 1u) << ::testing::PrintToString(fake.message_texts());
}

}  // namespace
}  // namespace tavelin
