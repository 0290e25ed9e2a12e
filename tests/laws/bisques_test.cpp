#include "laws/bisques.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "main_window/game_timer.h"
#include "main_window/score_board.h"
#include "main_window/whole_game_fixture.h"

namespace tavelin {
namespace {

using platform::answer;

class bisques : public testing::whole_game_test {
  protected:
    // A handicap game of the laws in which Blue's turn has just ended, its side (or under the
    // WCF rules in doubles its player) having the bisques.
    void blue_has_played(int laws, int players, double left) {
        gs.game_options.handicap_format = handicap_play;
        new_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26, players);
        gs.player_entry.bisques = {0, left, 3, 2, 0};
        auto& turn = gs.turn_state;
        turn.striker = 0;
        turn.previous_striker = 1;
        turn.end_of_go = 1;
        turn.next_shot_state = awaiting_ball;
        tvln_f1.Command3D1.enabled = true;
    }

    static void take_bisque() {
        ASSERT_TRUE(tvln_f1.Command3D1.enabled);
        tvln_f1.Command3D1.click();
    }

    static double left_to_blue() { return gs.player_entry.bisques[1]; }
};

// The question of a full bisque is asked only when the count has a fraction beyond a half.
TEST_F(bisques, a_half_bisque_or_a_full_bisque_from_the_count_left) {
    struct {
        int laws, players;
        double left;
        std::vector<answer> answers;
        double left_after;
        int half_bisque;
        const char* panel;
    } const cases[] = {
        {association_laws, 2, 2.5, {answer::no}, 2, half_bisque_turn, "2"},
        {association_laws, 2, 2.5, {answer::yes}, 1.5, no_restriction, "1.5"},
        {association_laws, 2, 3, {}, 2, no_restriction, "2"},
        {association_laws, 2, 0.5, {}, 0, half_bisque_turn, "0"},
        {usca_laws, 2, 1.5, {answer::no}, 1, half_bisque_turn, "1"},
        // WCF doubles: the player's own bisques, both players of the side shown.
        {wcf_golf_laws, 4, 1.5, {answer::yes}, 0.5, wcf_bisque, "0.5 + 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.laws) + " " + std::to_string(c.left));
        // Under the American laws the turn ended on its continuation stroke, and the bisque is
        // taken as a continuation.
        testing::scripted_choices choices(fake);
        choices.answers = {2};
        blue_has_played(c.laws, c.players, c.left);
        gs.turn_state.continuation_bisque = 2;
        fake.answers.assign(c.answers.begin(), c.answers.end());
        take_bisque();
        const std::vector<std::string> asked =
            c.answers.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{"Do you wish to take a full bisque?"};
        EXPECT_EQ(fake.message_texts(), asked);
        EXPECT_EQ(left_to_blue(), c.left_after);
        EXPECT_EQ(gs.turn_state.half_bisque, c.half_bisque);
        EXPECT_EQ(tvln_f1.Panel3D1[1].caption, c.panel);
        EXPECT_EQ(gs.turn_state.striker, 1);
        EXPECT_EQ(state(), awaiting_ball);  // Blue, not yet in the game, is to be placed
        EXPECT_FALSE(tvln_f1.Command3D1.enabled);
    }
}

// Cancel, Law 74b, the full bisque of a low handicap in full-bisque doubles, the end of the
// game and a ball the computer plays: no bisque is taken, and the button stays disabled.
TEST_F(bisques, refused_or_declined_bisques_leave_the_count_and_the_button_off) {
    struct {
        const char* name;
        int laws, format, players;
        int state;
        bool blue_played_by_the_computer;
        std::vector<answer> answers;
        std::vector<std::string> messages;
        int beeps;
    } const cases[] = {
        {"cancelled",
         association_laws,
         handicap_play,
         2,
         awaiting_ball,
         false,
         {answer::cancel},
         {"Do you wish to take a full bisque?"},
         0},
        {"Law 74b",
         usca_laws,
         handicap_play,
         4,
         awaiting_ball,
         false,
         {},
         {"USCA Law 74b states that only the higher handicap player in the team may use the "
          "bisques."},
         0},
        {"full bisque below the base",
         association_laws,
         full_bisque,
         4,
         awaiting_ball,
         false,
         {answer::yes},
         {"Do you wish to take a full bisque?",
          "A player whose handicap is lower than the base handicap may play a half-bisque but "
          "may not play a full bisque."},
         1},
        {"game over", association_laws, handicap_play, 2, game_over, false, {}, {}, 1},
        // A person's click at the end of the computer's turn would spend its bisque for it.
        {"the computer's ball", association_laws, handicap_play, 2, awaiting_ball, true, {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        blue_has_played(c.laws, c.players, 2.5);
        gs.game_options.handicap_format = c.format;
        gs.turn_state.next_shot_state = c.state;
        gs.player_entry.player_auto[1] = c.blue_played_by_the_computer ? -1 : 0;
        fake.answers.assign(c.answers.begin(), c.answers.end());
        fake.beeps = 0;
        take_bisque();
        EXPECT_EQ(fake.message_texts(), c.messages);
        EXPECT_EQ(fake.beeps, c.beeps);
        EXPECT_EQ(left_to_blue(), 2.5);
        EXPECT_EQ(gs.turn_state.striker, 0);
        EXPECT_FALSE(tvln_f1.Command3D1.enabled);
    }
}

class american_bisques : public bisques {
  protected:
    american_bisques() {
        gs.game_options.handicap_format = handicap_play;
        new_game(usca_laws, four_point);
        gs.player_entry.bisques = {0, 2, 2, 0, 0};
        gs.game_options.time_limit_seconds = 3600;
    }

    // Blue comes into the game and runs wicket 1, which earns it a continuation stroke.
    void blue_runs_wicket_1() {
        choose(1);
        place_at(7, 3);
        placed_x = x_of(1);
        placed_y = y_of(1);
        hit(7, 20, 4);
        ASSERT_EQ(instruction(), "Blue to play continuation shot") << log();
    }

    double placed_x = 0, placed_y = 0;  // where Blue stood before running wicket 1
};

// During a turn the American bisque replays the last stroke: the position before it comes back,
// the record goes on after it, and the game clock and a call of time made since are kept.
TEST_F(american_bisques, a_replay_bisque_during_a_turn) {
    blue_runs_wicket_1();
    ASSERT_TRUE(tvln_f1.Command3D1.enabled);
    const int after_stroke = gs.game_record.position_number;
    // The clock has run for two hours and stands still from here.
    fake.tick_step = 0;
    gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms);
    fake.clock_ms += 2 * 3600 * 1000;
    const long clock_start = gs.run_control.game_start_ticks;
    gs.turn_state.time_called = called;  // as if called once the stroke had been recorded
    fake.messages.clear();
    take_bisque();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(x_of(1), placed_x);
    EXPECT_EQ(y_of(1), placed_y);
    EXPECT_EQ(gs.ball_state.next_point[1], 1);
    EXPECT_EQ(state(), single_ball_stroke);
    EXPECT_EQ(gs.game_record.position_number, after_stroke + 1);
    EXPECT_EQ(log().substr(log().size() - 26), "Blue takes a replay bisque") << log();
    EXPECT_EQ(left_to_blue(), 1);
    EXPECT_EQ(tvln_f1.Panel3D1[1].caption, "1");
    EXPECT_EQ(gs.turn_state.half_bisque, no_restriction);
    // A second replay would go back to the stroke replayed: it waits for the next stroke.
    EXPECT_FALSE(tvln_f1.Command3D1.enabled);

    EXPECT_EQ(gs.run_control.game_start_ticks, clock_start);
    EXPECT_EQ(tvln_f1.Label2.caption, "02:00:00");
    EXPECT_EQ(gs.turn_state.time_called, called);
    Timer1_Timer();
    EXPECT_EQ(tvln_f1.Label2.caption, "02:00:00");
    EXPECT_TRUE(fake.messages.empty());
}

// The replay bisque is offered after a croquet stroke as after any other: its button is shown
// again for the continuation stroke, and the croquet stroke is played again from its placement.
TEST_F(american_bisques, a_replay_bisque_after_a_croquet_stroke) {
    // Balls that have run wicket 1 may roquet each other.
    gs.ball_state.next_point[1] = 2;
    gs.ball_state.next_point[2] = 2;
    testing::place_ball(1, 10, 10);
    testing::place_ball(2, 10, 14);
    gs.turn_state.number_of_turns = 7;
    choose(1);
    hit(x_of(2), y_of(2), y_of(2) - y_of(1) - 2 * R() + 0.2);
    ASSERT_EQ(state(), place_for_croquet) << log();
    place_at(x_of(2), y_of(2) - 1);
    placed_y = y_of(1);
    croquet(x_of(2), 35, 2, 4);
    ASSERT_EQ(instruction(), "Blue to play continuation shot") << log();
    EXPECT_TRUE(tvln_f1.Command3D1.visible);
    take_bisque();
    EXPECT_EQ(state(), croquet_stroke);
    EXPECT_EQ(y_of(1), placed_y);
    EXPECT_EQ(left_to_blue(), 1);
}

// At the end of a turn the American player chooses the kind of bisque; the continuation bisque is
// offered only after a turn that ended on its continuation stroke.
TEST_F(american_bisques, replay_or_continuation_at_the_end_of_a_turn) {
    const std::vector<std::string> both{" Replay bisque", " Continuation bisque",
                                        " Decide not to take a bisque"};
    struct {
        bool continuation_stroke;
        int choice;
        std::vector<std::string> options;
    } const cases[] = {
        {true, 2, both},
        {true, 1, both},
        {false, 2, {" Replay bisque", " Decide not to take a bisque"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        testing::scripted_choices choices(fake);
        choices.answers = {c.choice};
        new_game(usca_laws, four_point);
        gs.player_entry.bisques = {0, 2, 2, 0, 0};
        if (c.continuation_stroke) {
            blue_runs_wicket_1();
        } else {
            choose(1);
            place_at(7, 3);
        }
        const double x = x_of(1), y = y_of(1);
        hit(x + 1, y, 0.5);
        ASSERT_EQ(instruction(), "End of Blue's go") << log();
        const int after_turn = gs.game_record.position_number;
        take_bisque();
        ASSERT_EQ(choices.asked.size(), 1u);
        EXPECT_EQ(choices.asked[0].caption, "Replay or Continuation Bisque");
        EXPECT_EQ(choices.asked[0].question,
                  "Which kind of bisque would you like to play for Blue?");
        EXPECT_EQ(choices.last_options(), c.options);
        const std::string chosen = c.options[static_cast<std::size_t>(c.choice - 1)];
        if (chosen == " Decide not to take a bisque") {
            EXPECT_EQ(gs.turn_state.striker, 0);
            EXPECT_EQ(left_to_blue(), 2);
            EXPECT_FALSE(tvln_f1.Command3D1.enabled);
            continue;
        }
        EXPECT_EQ(left_to_blue(), 1);
        EXPECT_EQ(gs.turn_state.striker, 1);
        EXPECT_EQ(state(), single_ball_stroke);
        if (chosen == " Continuation bisque") {
            // A new turn for Blue from where it lies.
            EXPECT_EQ(instruction(), "Blue to play");
            EXPECT_NEAR(x_of(1), x + 0.5, 0.2);
            EXPECT_EQ(gs.game_record.position_number, after_turn);
        } else {
            // The tap is played again from where Blue stood before it.
            EXPECT_EQ(x_of(1), x);
            EXPECT_EQ(y_of(1), y);
            EXPECT_EQ(gs.game_record.position_number, after_turn + 1);
            EXPECT_EQ(log().substr(log().size() - 26), "Blue takes a replay bisque");
        }
    }
}

}  // namespace
}  // namespace tavelin
