/*
 * Tests what choosing a ball at the start of a turn does, by calling Ball_Click as the form would.
 * The fixture plays a game into the pause between turns; a test then sets positions, statuses and
 * contacts, and clicks. Depending on these, the click leads to placing the ball, a single-ball
 * stroke, a croquet placement, a three-ball group, or nothing at all once the game is over.
 * Results are read from gs, from the form's captions and buttons, and from the recorded messages
 * and questions.
 */
#include "laws/turn_start.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::scripted_choices;
using testing::stroke_test;

class turn_start : public stroke_test {
  protected:
    // Call this before arranging a test's own balls and turn values, since it plays a game and
    // then overwrites the turn state. Striker 0 means that no ball has been chosen yet.
    void between_turns(int laws, int type = standard_26) {
        play_game(laws, type);
        auto& turn = gs.turn_state;
        turn.striker = 0;
        turn.previous_striker = 4;
        turn.next_shot_state = awaiting_ball;
        turn.end_of_go = 1;
        gs.player_entry.player_names = {"", "Ann", "Bob", "Cy", "Di"};
        gs.player_entry.handicaps[1][full_game_basis] = 2.5;
        // Both this and the replay mode below start at values other than 0, so that a test can see
        // the click reset them.
        gs.run_control.turn_end_ticks = 500;
        gs.run_control.replay_mode = -1;
        fake.messages.clear();
    }
};

// A ball not yet in the game, or waiting in hand with no ball to take croquet from, or lying off
// the lawn as no ball in play does, is put down on its starting line or area before it plays:
// never struck from where it waits.
TEST_F(turn_start, a_ball_off_the_lawn_is_placed_first) {
    struct {
        int laws, type;
        const char* instruction;
    } const cases[] = {
        {association_laws, standard_26, "Place Blue on A or B baulk line"},
        {usca_laws, standard_26, "Place Blue in the starting area"},
        {association_laws, golf_13, "Place Blue on B baulk line"},
        {wcf_golf_laws, golf_13, "Place Blue within 1 yard of corner IV"},
    };
    for (const auto& c : cases) {
        for (const int status : {not_started, in_hand, in_play}) {
            SCOPED_TRACE(std::string(c.instruction) + ", status " + std::to_string(status));
            between_turns(c.laws, c.type);
            gs.ball_state.next_point = {0, 3, 2, 2, 1};
            // The status is written after the ball is taken in hand, so the loop's value is the
            // one the click meets. With in_play this gives a ball that claims to be in play but
            // lies off the lawn.
            if (status != not_started) take_ball_in_hand(1);
            gs.ball_state.ball_status[1] = status;
            // Switched on beforehand, so that finding them off afterwards proves that the click
            // did it.
            for (int b = 1; b <= 4; ++b) tvln_f1.Ball[b].enabled = true;
            tvln_f1.Command3D2.enabled = false;
            Ball_Click(1);
            const auto& turn = gs.turn_state;
            EXPECT_EQ(turn.striker, 1);
            const bool from_hand = status != not_started;
            // A ball that has not started keeps its status and the awaiting_ball state while it is
            // placed. The other two cases become a lift, and the in_play status is corrected to
            // in_hand.
            EXPECT_EQ(turn.next_shot_state, from_hand ? lift_placement : awaiting_ball);
            EXPECT_EQ(gs.ball_state.ball_status[1], from_hand ? in_hand : not_started);
            EXPECT_EQ(turn.placed, 0);
            EXPECT_EQ(tvln_f1.Label7.caption, c.instruction);
            EXPECT_EQ(turn.end_of_go, 0);
            EXPECT_EQ(gs.ball_state.next_point_at_turn_start, gs.ball_state.next_point);
            EXPECT_EQ(tvln_f1.Label3.caption, "Blue");
            EXPECT_EQ(tvln_f1.Label4.caption, "Ann (2.5)");
            EXPECT_EQ(gs.run_control.turn_end_ticks, 0);
            EXPECT_EQ(gs.run_control.replay_mode, 0);
            for (int b = 1; b <= 4; ++b) EXPECT_FALSE(tvln_f1.Ball[b].enabled);
            EXPECT_FALSE(tvln_f1.Command3D2.enabled);
            EXPECT_EQ(tvln_f1.focus, &tvln_f1.Text1[0]);
        }
    }
}

TEST_F(turn_start, a_ball_in_play_alone_plays_and_may_claim) {
    between_turns(association_laws);
    place_ball(2, 10, 10);
    tvln_f1.Text2.set_text("old");
    tvln_f1.Command3D1.enabled = true;
    Ball_Click(2);
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
    EXPECT_EQ(tvln_f1.Label7.caption, "Red to play");
    EXPECT_EQ(tvln_f1.Text2.text, "");
    EXPECT_TRUE(tvln_f1.Command3D2.enabled);
    EXPECT_TRUE(tvln_f1.Command3D5.enabled);
    EXPECT_FALSE(tvln_f1.Command3D1.enabled);
    // An advanced game's lift for a ball still to come into play.
    between_turns(association_laws);
    gs.game_options.rules = advanced;
    // Without an entitlement, a ball yet to start left Command3D2 off in the placing test above;
    // the lift turns it on.
    gs.turn_state.lift_entitlement = lift;
    Ball_Click(3);
    EXPECT_TRUE(tvln_f1.Command3D2.enabled);
}

TEST_F(turn_start, a_striker_touching_one_ball_takes_croquet_from_it) {
    between_turns(association_laws);
    place_ball(1, 10, 10);
    place_ball(3, 10, 10.5);
    // The contact is entered by hand once both balls stand, rather than left to be worked out from
    // their coordinates.
    set_contact(1, 3, 1);
    Ball_Click(1);
    const auto& turn = gs.turn_state;
    EXPECT_EQ(turn.next_shot_state, place_for_croquet);
    EXPECT_EQ(turn.croqueted_ball, 3);
    // No stroke has been played, yet Black counts as roqueted: touching it at the start of the
    // turn is enough.
    EXPECT_EQ(gs.ball_state.roqueted_this_turn[3], 1);
    EXPECT_EQ(tvln_f1.Label7.caption, "Place Blue next to Black");
    EXPECT_EQ(turn.end_of_go, 0);
    // In golf it simply plays.
    between_turns(wcf_golf_laws, golf_13);
    place_ball(1, 10, 10);
    place_ball(3, 10, 10.5);
    set_contact(1, 3, 1);
    Ball_Click(1);
    // The same contact as above, so the different result comes from the laws alone.
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
}

TEST_F(turn_start, a_cannon_asks_which_ball_was_roqueted) {
    scripted_choices choices(fake);
    between_turns(association_laws);
    place_ball(2, 10, 10);
    place_ball(1, 10, 10.5);
    place_ball(4, 10.5, 10);
    set_contact(2, 1, 1);
    set_contact(2, 4, 1);
    // Answers count from 1 in the order of the options, which list the touching balls by number: 2
    // picks Yellow, ball 4.
    choices.answers = {2};
    Ball_Click(2);
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].caption, "Playing a 3 Ball Cannon");
    EXPECT_EQ(choices.asked[0].question, "Which ball do you deem to have roqueted?");
    EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Blue", " Yellow"}));
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    EXPECT_EQ(turn.croqueted_ball, 4);
    EXPECT_EQ(balls.roqueted_this_turn[4], 1);
    EXPECT_EQ(turn.next_shot_state, place_group_3);
    EXPECT_EQ(tvln_f1.Label7.caption, "Place Red next to Yellow (3 ball group)");
    // Slot 0 belongs to no ball. The croqueted ball is marked 2, the other two of the group 1, and
    // Black, outside it, 0.
    EXPECT_EQ(balls.contact_group, (per_ball<int>{0, 1, 1, 0, 2}));
    // Blue goes in hand along with the striker, and the contacts of both are wiped, because they
    // are to be placed afresh around Yellow. Yellow itself keeps its spot.
    for (const int b : {1, 2}) {
        EXPECT_EQ(balls.ball_status[b], in_hand);
        EXPECT_EQ(balls.ball_x[b], -1);
        EXPECT_EQ(balls.contact_matrix[b], (per_ball<int>{}));
    }
    EXPECT_EQ(balls.ball_x[4], 10.5);
}

TEST_F(turn_start, a_removed_ball_comes_back_onto_the_lawn_and_makes_room) {
    between_turns(wcf_golf_laws, golf_13);
    auto& balls = gs.ball_state;
    place_ball(3, gs.lawn_geometry.lawn_width + 0.4, 10);
    balls.ball_status[3] = temporarily_removed;
    // Black waits 0.4 outside the boundary and Yellow stands 0.3 inside, so they are 0.7 apart.
    // Once Black is put on the boundary the gap is 0.3, too little for both, and Yellow has to go.
    place_ball(4, gs.lawn_geometry.lawn_width - 0.3, 10);
    Ball_Click(3);
    EXPECT_EQ(balls.ball_x[3], gs.lawn_geometry.lawn_width);
    EXPECT_EQ(balls.ball_status[3], in_play);
    EXPECT_EQ(balls.ball_status[4], temporarily_removed);
    EXPECT_EQ(tvln_f1.Text2.text, "Yellow automatically removed to allow playing of Black");
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
    EXPECT_EQ(tvln_f1.Label7.caption, "Black to play");
}

TEST_F(turn_start, time_called_starts_the_final_turn_or_round) {
    between_turns(association_laws);
    gs.turn_state.time_called = called;
    Ball_Click(2);
    EXPECT_EQ(gs.turn_state.time_called, final_turn);
    // American: the ball before the striker, passing over pegged-out balls, plays last.
    between_turns(usca_laws);
    gs.turn_state.time_called = called;
    gs.ball_state.ball_status[2] = pegged_out;
    Ball_Click(3);
    // The ball before Black is Red, which is pegged out, so the search steps back once more to
    // Blue.
    EXPECT_EQ(gs.turn_state.time_called, last_ball_mark(1));
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"Blue will be the last ball to play in the final round."});
    // Turns are counted from the ball after the last one. With Blue last, Red would have turn 1,
    // Black has 2, Yellow 3 and Blue 4; a pegged-out ball still uses up its number.
    EXPECT_EQ(tvln_f1.Text2.text, "Turn 2 of last round");
    // Clearing the striker lets the next ball be chosen without setting up the whole pause again,
    // which would lose the final round's mark.
    gs.turn_state.striker = 0;
    Ball_Click(4);
    EXPECT_EQ(tvln_f1.Text2.text, "Turn 3 of last round");
    gs.turn_state.striker = 0;
    Ball_Click(1);
    EXPECT_EQ(tvln_f1.Text2.text, "Turn 4 of last round");
}

TEST_F(turn_start, the_american_reliefs_due_are_offered) {
    scripted_choices choices(fake);
    between_turns(usca_laws);
    gs.ball_state.next_point = {0, 3, 2, 2, 1};
    auto& relief = gs.special_relief_counters;
    relief.law34a_relief_due = 1;
    // Indexed by side, with slot 0 unused: two reliefs are due to side 2, for which Red plays.
    relief.law34b_relief_due = {0, 0, 2};
    place_ball(2, 10, 10);
    Ball_Click(2);
    // One question for each relief due: one under 34a and then two under 34b. Both counters must
    // be back at zero afterwards, or the same relief would be offered again.
    ASSERT_EQ(choices.asked.size(), 3u);
    EXPECT_EQ(choices.asked[0].caption, "Special Relief from Deadness (Law 34a)");
    EXPECT_EQ(choices.asked[2].caption, "Special Relief from Deadness (Law 34b)");
    EXPECT_EQ(relief.law34a_relief_due, 0);
    EXPECT_EQ(relief.law34b_relief_due, (per_side<int>{}));
}

TEST_F(turn_start, no_ball_is_chosen_once_the_game_is_over) {
    between_turns(association_laws);
    gs.turn_state.next_shot_state = game_over;
    Ball_Click(1);
    // The click is ignored outright: no striker is set and the state stays as it was.
    EXPECT_EQ(gs.turn_state.striker, 0);
    EXPECT_EQ(gs.turn_state.next_shot_state, game_over);
}

}  // namespace
}  // namespace tavelin
