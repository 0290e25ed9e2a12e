/*
 * Runs process_end_of_go on game states set by hand and reads back the turn, the time mark and the
 * controls. With end_of_go at 1 the call closes the turn: it clears the striker, counts the turn,
 * works out any lift, and enables the balls that may be played next and, where one may be taken,
 * the bisque button. With end_of_go at 0 the same striker goes on, and under the American laws may
 * be offered relief from deadness. The last test covers the search for balls in contact, which
 * reads the contact matrix.
 */
#include "laws/end_of_turn.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "laws/contact_group.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::scripted_choices;
using testing::stroke_test;

class end_of_turn : public stroke_test {
  protected:
    // Leaves the game one call away from closing a turn. The balls start in play but disabled, so
    // a ball found enabled afterwards was enabled by process_end_of_go. Tests make their own
    // changes after this call, since it sets up a new game.
    void turn_of(int striker, int laws = association_laws, int type = standard_26) {
        play_game(laws, type);
        for (int b = 1; b <= 4; ++b) {
            gs.ball_state.ball_status[b] = in_play;
            tvln_f1.Ball[b].enabled = false;
        }
        auto& turn = gs.turn_state;
        turn.striker = striker;
        turn.end_of_go = 1;
        turn.number_of_turns = 7;
    }

    static std::vector<int> enabled_balls() {
        std::vector<int> enabled;
        for (int b = 1; b <= 4; ++b) {
            if (tvln_f1.Ball[b].enabled) enabled.push_back(b);
        }
        return enabled;
    }
};

TEST_F(end_of_turn, closes_the_turn) {
    turn_of(2);
    auto& turn = gs.turn_state;
    gs.ball_state.roqueted_this_turn = {0, 1, 0, 1, 0};
    turn.continuation_bisque = 1;
    turn.half_bisque = half_bisque_turn;
    tvln_f1.Label3.caption = "Red";
    process_end_of_go();
    EXPECT_EQ(turn.striker, 0);
    EXPECT_EQ(turn.previous_striker, 2);
    EXPECT_EQ(turn.next_shot_state, awaiting_ball);
    EXPECT_EQ(turn.number_of_turns, 8);
    EXPECT_EQ(tvln_f1.Label1.caption, "8");
    EXPECT_EQ(tvln_f1.Label7.caption, "End of Red's go");
    EXPECT_EQ(tvln_f1.Label3.caption, "");
    EXPECT_EQ(gs.ball_state.roqueted_this_turn, (per_ball<int>{}));
    EXPECT_EQ(turn.continuation_bisque, 0);
    EXPECT_EQ(turn.half_bisque, no_restriction);
    EXPECT_GT(gs.run_control.turn_end_ticks, 0);
    // Red's side has balls 2 and 4, so the opponents' 1 and 3 become playable.
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1, 3}));
    // A stroke that does not end the turn changes none of it.
    turn.striker = 1;
    turn.end_of_go = 0;
    process_end_of_go();
    EXPECT_EQ(turn.striker, 1);
    EXPECT_EQ(turn.number_of_turns, 8);
}

// A point was made in this turn when start <= point < now, with 1-back as 7 and 4-back as 10.
// Going from 9 to 11 therefore makes 4-back but not 1-back, from 6 to 8 makes 1-back, and from 1
// to 7 stops just short of it. In the advanced rows that make both, a partner still at 7 brings a
// lift or contact, and one at 8 a lift.
TEST_F(end_of_turn, lifts_and_contacts_of_the_advanced_rules) {
    struct {
        int rules, start, now, partner, lift;
    } const cases[] = {
        {advanced, 7, 11, 7, lift_or_contact},  // 1-back to beyond 4-back, partner for 1-back
        {advanced, 7, 11, 8, lift},             // partner already past 1-back
        {advanced, 9, 11, 8, lift},             // 4-back alone, advanced
        {semi_advanced, 9, 11, 8, no_lift},     // 4-back alone, semi-advanced
        {semi_advanced, 6, 8, 1, lift},         // 1-back
        {ordinary_rules, 7, 11, 1, no_lift},
        {super_advanced, 7, 11, 1, no_lift},
        {advanced, 1, 7, 1, no_lift},  // stopped before 1-back
    };
    for (const auto& c : cases) {
        turn_of(1);
        gs.game_options.rules = c.rules;
        auto& balls = gs.ball_state;
        balls.next_point_at_turn_start[1] = c.start;
        balls.next_point[1] = c.now;
        balls.next_point[3] = c.partner;
        process_end_of_go();
        EXPECT_EQ(gs.turn_state.lift_entitlement, c.lift) << c.rules << " " << c.start;
    }
}

// Status 0 is a ball yet to enter, 1 one in play and 2 one pegged out; element 0 is unused. Golf
// and the American game go round in number order, so after ball 1, with ball 2 out, comes ball 3.
// The full Association game frees either ball of the other side, unless one is pegged out or has
// still to enter.
TEST_F(end_of_turn, order_of_play) {
    struct {
        int laws, type, striker;
        per_ball<int> status;
        std::vector<int> enabled;
    } const cases[] = {
        // In turn, passing over a pegged-out ball.
        {usca_laws, golf_13, 1, {0, 1, 2, 1, 1}, {3}},
        {usca_laws, standard_26, 4, {0, 1, 1, 1, 1}, {1}},
        {wcf_golf_laws, golf_13, 3, {0, 2, 1, 2, 1}, {4}},
        {association_laws, golf_13, 4, {0, 2, 2, 2, 2}, {}},
        // A side with a ball still to come into the game must play it.
        {association_laws, standard_26, 2, {0, 1, 1, 0, 1}, {3}},
        {association_laws, standard_26, 1, {0, 1, 1, 1, 0}, {4}},
        {association_laws, standard_26, 3, {0, 1, 2, 1, 1}, {4}},
        {association_laws, standard_26, 1, {0, 1, 1, 1, 1}, {2, 4}},
    };
    for (const auto& c : cases) {
        turn_of(c.striker, c.laws, c.type);
        // This has to follow turn_of, which puts all four balls in play.
        gs.ball_state.ball_status = c.status;
        process_end_of_go();
        EXPECT_EQ(enabled_balls(), c.enabled) << c.laws << " " << c.striker;
    }
}

// Ball 3 has just played in each row. With two players its bisques are those of its side, entry 1;
// with four, ball_player leads to entry 3, so a bisque in entry 1 does not help. Level play or a
// pegged-out ball keeps the button off. Time called shuts it in Association handicap play, yet in
// full-bisque play half a bisque is enough even after time.
TEST_F(end_of_turn, the_bisque_button) {
    struct {
        int laws, format, players, time_called;
        per_player<double> bisques;
        bool pegged, enabled;
    } const cases[] = {
        {association_laws, handicap_play, 2, not_called, {0, 2, 0, 0, 0}, false, true},
        {association_laws, handicap_play, 2, called, {0, 2, 0, 0, 0}, false, false},
        {association_laws, full_bisque, 2, over_on_time, {0, 0.5, 0, 0, 0}, false, true},
        {association_laws, level_play, 2, not_called, {0, 2, 0, 0, 0}, false, false},
        {association_laws, handicap_play, 2, not_called, {0, 0, 2, 0, 0}, false, false},
        {association_laws, handicap_play, 2, not_called, {0, 2, 0, 0, 0}, true, false},
        {usca_laws, handicap_play, 2, last_ball_mark(2), {0, 2, 0, 0, 0}, false, true},
        {wcf_golf_laws, handicap_play, 4, not_called, {0, 0, 0, 1, 0}, false, true},
        {wcf_golf_laws, handicap_play, 4, not_called, {0, 1, 0, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        turn_of(3, c.laws, c.laws == wcf_golf_laws ? golf_13 : standard_26);
        gs.game_options.handicap_format = c.format;
        gs.game_options.number_of_players = c.players;
        gs.ball_state.ball_player = {0, 1, 2, 3, 4};
        gs.player_entry.bisques = c.bisques;
        gs.turn_state.time_called = c.time_called;
        if (c.pegged) gs.ball_state.ball_status[3] = pegged_out;
        process_end_of_go();
        EXPECT_EQ(tvln_f1.Command3D1.enabled, c.enabled) << c.laws << " " << c.time_called;
    }
}

TEST_F(end_of_turn, the_time_limit_moves_on_at_the_end_of_a_turn) {
    turn_of(1);
    gs.turn_state.time_called = final_turn;
    process_end_of_go();
    EXPECT_EQ(gs.turn_state.time_called, over_on_time);
    // The American final round is over once its last ball's turn has ended.
    turn_of(3, usca_laws);
    // The mark names the ball whose turn closes the round: ball 3 ending its turn leaves it alone,
    // while ball 4 ending its own turns it into over_on_time.
    gs.turn_state.time_called = last_ball_mark(4);
    process_end_of_go();
    EXPECT_EQ(gs.turn_state.time_called, last_ball_mark(4));
    turn_of(4, usca_laws);
    gs.turn_state.time_called = last_ball_mark(4);
    process_end_of_go();
    EXPECT_EQ(gs.turn_state.time_called, over_on_time);
}

// Under the American laws a continuing turn offers the reliefs due to the striker's side and a
// replay bisque.
TEST_F(end_of_turn, a_continuing_american_turn) {
    scripted_choices choices(fake);
    turn_of(2, usca_laws);
    auto& turn = gs.turn_state;
    turn.end_of_go = 0;
    gs.game_options.handicap_format = handicap_play;
    gs.player_entry.bisques = {0, 0, 1.5, 0, 0};
    // A ball whose next point is 1 may not be cleared, so Red is moved on to 8 to give the relief
    // question a ball to offer.
    gs.ball_state.next_point[2] = 8;
    // Entry 2 is Red's side: its two reliefs bring two questions and fall to 0, while the one due
    // to side 1 is kept.
    gs.special_relief_counters.law34b_relief_due = {0, 1, 2};
    process_end_of_go();
    EXPECT_EQ(choices.asked.size(), 2u);
    EXPECT_EQ(gs.special_relief_counters.law34b_relief_due, (per_side<int>{0, 1, 0}));
    EXPECT_TRUE(tvln_f1.Command3D1.enabled);
    EXPECT_EQ(turn.striker, 2);
}

// The group spreads from the given ball from contact to contact: 2 touches 3 and 3 touches 4, so 4
// belongs although it does not touch 2. The starting ball counts too, and each call builds the
// group anew, so the second leaves ball 1 alone with a count of 1.
TEST_F(end_of_turn, the_contact_group_reaches_through_touching_balls) {
    turn_of(1);
    auto& balls = gs.ball_state;
    balls.contact_matrix[2][3] = balls.contact_matrix[3][2] = 1;
    balls.contact_matrix[3][4] = balls.contact_matrix[4][3] = 1;
    find_contact_group(2);
    EXPECT_EQ(balls.contact_group, (per_ball<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(gs.turn_state.number_in_group, 3);
    find_contact_group(1);
    EXPECT_EQ(balls.contact_group, (per_ball<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(gs.turn_state.number_in_group, 1);
}

}  // namespace
}  // namespace tavelin
