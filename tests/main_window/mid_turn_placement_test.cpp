// After a placement that the laws ask for in the middle of a turn, the instruction line tells
// what the player is to do next, not the placement that has been made.

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "main_window/whole_game_fixture.h"
#include "support/choice_script.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

class mid_turn_placement : public testing::whole_game_test {
  protected:
    // Blue roquets Red with a thin cut and sends Black, on which it is dead, off the lawn where
    // Yellow stands on the nine-inch line; Black is put on the line near Yellow.
    void send_black_off_beside_yellow() {
        gs.display_settings.magnification_index = 1;  // balls of their true size
        new_game(usca_laws, standard_26);
        auto& balls = gs.ball_state;
        balls.next_point = {0, 2, 2, 2, 2};
        testing::place_ball(1, 8, 32);
        testing::place_ball(2, 9.0672, 32.9328);
        testing::place_ball(3, 9.752, 34.2);
        balls.deadness[1][3] = 1;
        // Black crosses the line at about x = 10.07, clear of Yellow, and is to come back at 10.27.
        const double line = 35 - 0.25 - R();
        testing::place_ball(4, 10.32, line);
        choose(1);
        hit(11, 35, 8);
        ASSERT_TRUE(logged("Blue roquets Red")) << log();
        ASSERT_EQ(state(), replace_on_line) << log();
        EXPECT_EQ(instruction(), "Place Black up to 9 inches from Yellow");
        place_at(11, line);
        EXPECT_TRUE(logged("Black replaced on 9 inch line near Yellow")) << log();
    }
};

// Blue runs hoop 1 and stops on the spot of Red, which was taken off as an obstacle: Blue is
// lifted and placed near Red, and then plays its continuation stroke.
TEST_F(mid_turn_placement, a_lifted_striker_placed_near_a_ball_plays_its_continuation) {
    new_game(usca_laws, four_point);
    choose(1);
    place_at(7, 3);
    auto& balls = gs.ball_state;
    testing::place_ball(2, 7, 12);
    balls.ball_status[2] = temporarily_removed;
    balls.removed_balls = {1, 0, 1, 0, 0};
    hit(7, 20, 6);
    ASSERT_TRUE(logged("Blue completes running of Wicket 1")) << log();
    ASSERT_EQ(state(), replace_near_ball) << log();
    EXPECT_EQ(instruction(), "Place Blue within 45 inches of Red");
    place_at(7, 15);
    EXPECT_TRUE(logged("Blue replaced within 45 inches of Red")) << log();
    EXPECT_EQ(state(), single_ball_stroke);
    EXPECT_EQ(instruction(), "Blue to play continuation shot");
}

// Blue roquets Red, a rover, onto the stake: Blue is placed near the stake and plays on.
TEST_F(mid_turn_placement, a_striker_placed_near_the_peg_plays_on) {
    new_game(usca_laws, standard_26);
    auto& balls = gs.ball_state;
    balls.next_point = {0, 13, 13, 1, 1};
    testing::place_ball(1, 14, 14.5);
    testing::place_ball(2, 14, 15.5);
    testing::place_ball(3, 3, 3);
    testing::place_ball(4, 25, 3);
    choose(1);
    hit(14, 20, 6);
    ASSERT_EQ(state(), replace_near_peg) << log();
    EXPECT_EQ(instruction(), "Place Blue within 45 inches of peg");
    place_at(14, 12);
    EXPECT_TRUE(logged("Blue replaced within 45 inches of peg")) << log();
    EXPECT_EQ(state(), single_ball_stroke);
    EXPECT_EQ(instruction(), "Blue to play");
}

// Once Black is back on the line, Blue takes croquet from Red.
TEST_F(mid_turn_placement, a_ball_placed_on_the_line_leaves_the_croquet_to_play) {
    send_black_off_beside_yellow();
    EXPECT_EQ(state(), place_for_croquet) << log();
    EXPECT_EQ(instruction(), "Place Blue next to Red");
}

// Putting Black down placed nothing of the croquet: Blue, still in hand, must be put next to
// Red before the croquet stroke.
TEST_F(mid_turn_placement, the_striker_in_hand_is_placed_before_its_croquet) {
    send_black_off_beside_yellow();
    click(0, 0, ui::right_button);
    EXPECT_EQ(state(), place_for_croquet);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_hand);
    place_at(x_of(2) - 1, y_of(2));
    EXPECT_EQ(state(), croquet_stroke);
    EXPECT_EQ(instruction(), "Blue to croquet Red");
    EXPECT_NEAR(std::hypot(x_of(1) - x_of(2), y_of(1) - y_of(2)), 2 * R(), 1e-5);
}

// Blue, one point short of the game, runs wicket 2 and roquets Black off the north boundary,
// which ends the turn with Blue beyond the nine-inch line.  Both are to be replaced: Blue goes
// first, onto Black's spot, and Black is put back near Blue before the game ends.
TEST_F(mid_turn_placement, the_deciding_stroke_puts_the_balls_back_before_the_game_ends) {
    gs.display_settings.magnification_index = 1;  // balls of their true size
    new_game(usca_laws, standard_26);
    testing::scripted_choices choices(fake);
    choices.answers = {1};
    gs.ball_state.next_point = {0, 2, 2, 2, 2};
    gs.turn_state.points = {0, 25, 20};
    testing::place_ball(1, 7, 26.5);
    testing::place_ball(2, 3, 3);
    testing::place_ball(3, 7, 34.62);
    testing::place_ball(4, 3, 5);
    choose(1);
    hit(7, 35, 10);
    ASSERT_TRUE(logged("Blue completes running of Wicket 2")) << log();
    ASSERT_TRUE(logged("Black goes off North boundary")) << log();
    ASSERT_EQ(choices.last_options(), (std::vector<std::string>{" Blue", " Black"}));
    ASSERT_EQ(state(), replace_on_line) << log();
    EXPECT_EQ(instruction(), "Place Black up to 9 inches from Blue");
    EXPECT_TRUE(fake.messages.empty());
    const double line = 35 - 0.25 - R();
    place_at(x_of(1) - 0.25, line);
    EXPECT_TRUE(logged("Black replaced on 9 inch line near Blue")) << log();
    EXPECT_EQ(y_of(3), line);
    EXPECT_EQ(state(), game_over);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Ann wins (26 - 20)."});
}

}  // namespace
}  // namespace tavelin
