#include "laws/game_over.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "laws/end_of_turn.h"
#include "laws/replacement.h"
#include "main_window/main_window.h"
#include "main_window/score_board.h"
#include "main_window/views.h"
#include "physics/stroke_fixture.h"

namespace tavelin {
namespace {

using testing::stroke_test;

class game_over_test : public stroke_test {
  protected:
    void game(int laws, int players = 2) {
        play_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26, level_play, players);
        gs.player_entry.player_names = {"", "Ann", "Bob", "Cy", "Di"};
        show_side_names();
        for (int b = 1; b <= 4; ++b) gs.ball_state.ball_status[b] = in_play;
        auto& turn = gs.turn_state;
        turn.striker = 0;
        turn.previous_striker = 1;
        turn.number_of_turns = 40;
        fake.messages.clear();
    }

    static void score(int side_1, int side_2) { gs.turn_state.points = {0, side_1, side_2}; }
};

TEST_F(game_over_test, a_side_reaching_the_winning_points_wins_once) {
    game(association_laws);
    score(26, 20);
    check_game_over();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Ann wins (26 - 20)."});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
    auto& turn = gs.turn_state;
    EXPECT_EQ(turn.next_shot_state, game_over);
    EXPECT_EQ(turn.number_of_turns, 39);
    EXPECT_EQ(tvln_f1.Label1.caption, "39");
    EXPECT_EQ(tvln_f1.Label7.caption, "Game over");
    EXPECT_EQ(tvln_f1.Panel3D4[1].caption, "26");
    EXPECT_EQ(gs.run_control.stop_requested, -1);
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(tvln_f1.Ball[b].enabled);
    EXPECT_FALSE(tvln_f1.Command3D1.enabled);
    // A later redraw shows nothing more and leaves the counter.
    check_game_over();
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(turn.number_of_turns, 39);
    // Nothing ends a turn once the game is over.
    turn.striker = 2;
    turn.end_of_go = 1;
    process_end_of_go();
    EXPECT_EQ(turn.next_shot_state, game_over);
    EXPECT_EQ(turn.striker, 2);
}

TEST_F(game_over_test, result_texts) {
    struct {
        int laws, players, side_1, side_2;
        const char* text;
    } const cases[] = {
        {association_laws, 2, 20, 26, "Bob wins (26 - 20)."},
        {association_laws, 4, 26, 3, "Ann/Cy win (26 - 3)."},
        {wcf_golf_laws, 2, 7, 5, "Ann wins (7 - 5)."},
        {usca_laws, 4, 12, 26, "Bob/Di win (26 - 12)."},
        // Two points in one stroke (golf: the last hoop and the stake) pass the winning points.
        {wcf_golf_laws, 2, 5, 8, "Bob wins (8 - 5)."},
    };
    for (const auto& c : cases) {
        game(c.laws, c.players);
        score(c.side_1, c.side_2);
        check_game_over();
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{c.text});
    }
}

// A game decided mid-turn, before its end of turn was processed, keeps the turn counter.
TEST_F(game_over_test, a_game_decided_before_the_end_of_its_turn_keeps_the_counter) {
    game(association_laws);
    gs.turn_state.striker = 2;
    score(0, 26);
    check_game_over();
    EXPECT_EQ(gs.turn_state.number_of_turns, 40);
    EXPECT_EQ(fake.messages.size(), 1u);
}

// The replacement redraws the lawn as it puts the balls back: the game ends only at the redraw
// after the end of the turn, with its result shown once and the turn counter as it was.
TEST_F(game_over_test, it_ends_once_the_replacement_is_over) {
    game(wcf_golf_laws);
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    turn.striker = 1;
    turn.end_of_go = 1;
    testing::place_ball(1, 10, 10);
    testing::place_ball(2, 20, 20);
    balls.ball_status[2] = temporarily_removed;
    balls.removed_balls = {1, 0, 1, 0, 0};
    score(gs.game_options.winning_points, 1);
    replace_balls_after_stroke();
    EXPECT_NE(turn.next_shot_state, game_over);
    EXPECT_TRUE(fake.messages.empty());
    process_end_of_go();
    redraw_lawn();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Ann wins (7 - 1)."});
    EXPECT_EQ(turn.next_shot_state, game_over);
    EXPECT_EQ(turn.number_of_turns, 40);
    EXPECT_EQ(turn.striker, 0);  // the deciding turn is over
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(tvln_f1.Ball[b].enabled);
}

TEST_F(game_over_test, time_decides_once_the_final_turn_is_over) {
    game(association_laws);
    auto& turn = gs.turn_state;
    turn.time_called = final_turn;
    score(12, 10);
    check_game_over();
    EXPECT_TRUE(fake.messages.empty());
    turn.time_called = over_on_time;
    score(12, 12);
    check_game_over();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(tvln_f1.Panel3D4[2].caption, "12");
    score(12, 13);
    check_game_over();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Bob wins (13 - 12 on time)."});
}

// The ball that finished the game took its partner through the last three hoops in its turn.
TEST_F(game_over_test, peel_notes) {
    struct {
        int last_ball, partner_start, winner_tpo, loser_tpo;
        const char* text;
    } const cases[] = {
        {1, 10, 0, 0, "Ann wins (26 - 20).\r\n+6 TP"},
        {1, 8, 0, 0, "Ann wins (26 - 20).\r\n+6 QNP"},
        {3, 1, 0, 0, "Ann wins (26 - 20).\r\n+6 DDP"},
        {1, 12, 5, 0, "Ann wins (26 - 20).\r\n+6 QPO"},
        {1, 12, 12, 0,
         "Ann wins (26 - 20).\r\n+6 with an astonishing number of peels on opponent (11)"},
        {1, 12, 0, 4, "Ann wins (26 - 20).\r\n+6 OTP"},
        {1, 12, 3, 3, "Ann wins (26 - 20)."},
        {2, 10, 0, 0, "Ann wins (26 - 20)."},  // the last turn was the loser's
    };
    for (const auto& c : cases) {
        game(association_laws);
        auto& balls = gs.ball_state;
        balls.next_point = {0, 14, 10, 14, 10};
        balls.next_point_at_turn_start = balls.next_point;
        balls.next_point_at_turn_start[partner_of(c.last_ball)] = c.partner_start;
        gs.turn_state.previous_striker = c.last_ball;
        gs.turn_state.tpo_peel_count = {0, c.winner_tpo, c.loser_tpo};
        score(26, 20);
        check_game_over();
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{c.text}) << c.partner_start;
    }
}

}  // namespace
}  // namespace tavelin
