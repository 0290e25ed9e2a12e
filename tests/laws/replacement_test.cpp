#include "laws/replacement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/object_name.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "physics/touching.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::scripted_choices;
using testing::stroke_test;

class replacement_test : public stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        game(association_laws);
    }

    // Ball 1's single-ball stroke has just ended its turn; the lawn is empty.
    void game(int laws) {
        play_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26);
        tvln_f1.Text2.text.clear();
        fake.messages.clear();
    }

    static double x_of(int b) { return gs.ball_state.ball_x[b]; }
    static double y_of(int b) { return gs.ball_state.ball_y[b]; }
    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static double two_C() { return 2 * gs.equipment_dimensions.ball_contact_radius; }
};

TEST_F(replacement_test, balls_beyond_the_line_go_onto_it) {
    place_ball(1, 14, 20);
    place_ball(2, 1, 10);  // on the yard-line: stays
    place_ball(3, W() + 0.3, 12);
    place_ball(4, 0.5, 30);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(2), 1);
    EXPECT_EQ(x_of(3), W() - 1);
    EXPECT_EQ(y_of(3), 12);
    EXPECT_EQ(x_of(4), 1);
    EXPECT_EQ(tvln_f1.Text2.text,
              "\r\nBlack replaced on yard-line\r\nYellow replaced on yard-line");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
}

// American: Black was lifted out of Blue's way for the stroke, which sent Red onto Black's spot.
// Black goes back where it stood and Red is put against it.
TEST_F(replacement_test, a_ball_lying_on_a_lifted_balls_spot_makes_way_for_it) {
    game(usca_laws);
    place_ball(1, 5, 5);
    place_ball(2, 14.1, 20.05);
    place_ball(3, 14, 20);
    gs.ball_state.ball_status[3] = lifted_block;
    gs.ball_state.removed_balls = {1, 0, 0, 1, 0};
    replace_balls_after_stroke();
    EXPECT_EQ(gs.ball_state.ball_status[3], in_play);
    EXPECT_EQ(x_of(3), 14);
    EXPECT_EQ(y_of(3), 20);
    EXPECT_NEAR(std::hypot(x_of(2) - 14, y_of(2) - 20), 2 * gs.equipment_dimensions.ball_radius,
                1e-12);
    EXPECT_NEAR((y_of(2) - 20) / (x_of(2) - 14), 0.5, 1e-12);  // along the line of centres
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
}

TEST_F(replacement_test, golf_replaces_only_balls_beyond_the_boundary) {
    game(wcf_golf_laws);
    place_ball(2, 0, 10);
    place_ball(3, -0.1, 12);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(2), 0);
    EXPECT_EQ(x_of(3), 0);
    EXPECT_EQ(tvln_f1.Text2.text, "\r\nBlack replaced on boundary line");
}

TEST_F(replacement_test, a_ball_beyond_a_corner_goes_to_the_corner_spot) {
    place_ball(1, 14, 20);
    place_ball(2, -0.2, 0.3);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(2), 1);
    EXPECT_EQ(y_of(2), 1);
    EXPECT_EQ(gs.ball_state.ball_corner[2], -1);
    // A ball in a corner square keeps its code there until it is replaced.
    place_ball(3, W() - 0.5, L() - 0.5);
    gs.ball_state.ball_corner[3] = 0;
    replace_balls_after_stroke();
    EXPECT_EQ(gs.ball_state.ball_corner[3], -3);
}

// A striker that has scored its hoop and plays on stays in the yard-line area, and its spot
// counts when the others are replaced; when it is off the lawn it goes onto the line.
TEST_F(replacement_test, a_continuing_striker) {
    auto& turn = gs.turn_state;
    turn.end_of_go = 0;
    turn.hoop_scored = 1;
    place_ball(1, 0.6, 20);
    place_ball(2, 14, -0.4);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(1), 0.6);
    EXPECT_EQ(y_of(2), 1);
    place_ball(1, -0.3, 20);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(1), 1);
    // Without a hoop it is not marked; going off it still goes onto the line.
    turn.hoop_scored = 0;
    place_ball(1, 0.6, 20);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(1), 0.6);
}

// On a quarter lawn at x8 the yard-line runs through the outer uprights of the corner hoops: a
// ball whose spot lies on one is put on the line touching it, on the side the players choose, as
// beside a ball in the way (Red, off level with hoop 1, was put on the line 0.208 yd inside the
// west upright, and the next stroke could not start).
TEST_F(replacement_test, a_ball_replaced_on_the_yard_line_keeps_clear_of_the_uprights) {
    gs.game_options.lawn_size = quarter_size;
    gs.display_settings.magnification = 8;
    game(association_laws);
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const double touching = sizes.ball_radius + sizes.upright_radius;
    const struct {
        int upright;
        bool west;
        std::array<std::string, 2> sides;  // of the upright, as the two options offer them
    } outer_uprights[] = {
        {1, true, {"North", "South"}},
        {3, true, {"North", "South"}},
        {6, false, {"South", "North"}},
        {8, false, {"South", "North"}},
    };
    scripted_choices choices(fake);
    for (const auto& outer : outer_uprights) {
        const auto u = static_cast<std::size_t>(outer.upright);
        const std::string line = outer.west ? " West yard-line " : " East yard-line ";
        const std::string name = object_name(outer.upright);
        for (const int answer : {1, 2}) {
            SCOPED_TRACE(name + ", option " + std::to_string(answer));
            choices.answers = {answer};
            place_ball(1, 4, 4);
            place_ball(2, outer.west ? 0.5 : W() - 0.5, course.upright_y[u]);
            replace_balls_after_stroke();
            EXPECT_EQ(choices.last_options(),
                      (std::vector<std::string>{line + outer.sides[0] + " of " + name,
                                                line + outer.sides[1] + " of " + name}));
            EXPECT_EQ(x_of(2), outer.west ? 1 : W() - 1);
            const double distance =
                std::hypot(x_of(2) - course.upright_x[u], y_of(2) - course.upright_y[u]);
            EXPECT_FALSE(lies_inside(distance, touching));
            EXPECT_NEAR(distance, touching, 1e-6);
            EXPECT_EQ(y_of(2) > course.upright_y[u], outer.sides[answer - 1] == "North");
            EXPECT_EQ(gs.ball_state.contact_matrix[2], (per_ball<int>{}));
        }
    }
}

TEST_F(replacement_test, two_free_balls_are_replaced_without_a_question) {
    scripted_choices choices(fake);
    place_ball(1, 14, 20);
    place_ball(2, -0.4, 10);
    place_ball(4, W() + 0.4, 10);
    replace_balls_after_stroke();
    EXPECT_TRUE(choices.asked.empty());
    EXPECT_EQ(x_of(2), 1);
    EXPECT_EQ(x_of(4), W() - 1);
}

TEST_F(replacement_test, with_a_conflict_the_players_choose_which_ball_first) {
    scripted_choices choices(fake);
    place_ball(1, 14, 20);
    place_ball(3, 14.2, 20.4);  // touching the striker: the replacement goes ball by ball
    place_ball(2, -0.4, 10);
    place_ball(4, W() + 0.4, 10);
    choices.answers = {2};
    replace_balls_after_stroke();
    ASSERT_EQ(choices.asked.size(), 1u);  // the last ball needs no question
    EXPECT_EQ(choices.asked[0].caption, "Replacement of balls on yard-line");
    EXPECT_EQ(choices.asked[0].question, "Which ball would you like to replace first?");
    EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Red", " Yellow"}));
    EXPECT_EQ(x_of(2), 1);
    EXPECT_EQ(x_of(4), W() - 1);
    EXPECT_EQ(gs.option_chooser.nearest_line, no_line);
}

// The croqueted ball went off: once every ball is back, the croqueted ball's group is taken in
// hand with the striker to be placed for the croquet stroke.
TEST_F(replacement_test, group_in_hand_after_a_croquet_ball_goes_off) {
    scripted_choices choices(fake);
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    turn.end_of_go = 0;
    turn.croqueted_ball = 2;
    turn.next_shot_state = place_for_croquet;
    take_ball_in_hand(1);
    balls.ball_status[1] = in_hand;
    place_ball(2, 10, -0.3);  // its spot (10, 1) is taken by Black
    place_ball(3, 10, 1);
    place_ball(4, 20, 20);
    choices.answers = {2};
    replace_balls_after_stroke();
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].options,
              (std::vector<std::string>{" South yard-line West of Black",
                                        " South yard-line East of Black"}));
    EXPECT_EQ(turn.next_shot_state, place_group_3);
    EXPECT_EQ(turn.number_in_group, 3);
    EXPECT_EQ(turn.placed, 0);
    EXPECT_EQ(balls.contact_group, (per_ball<int>{0, 1, 2, 1, 0}));
    // The croqueted ball stays on its spot; the striker and Black wait in hand.
    EXPECT_NEAR(x_of(2), 10 + two_C(), 1e-12);
    EXPECT_EQ(y_of(2), 1);
    EXPECT_EQ(balls.ball_status[3], in_hand);
    EXPECT_EQ(x_of(3), -1);
    EXPECT_EQ(balls.contact_matrix[2][3], 0);
    EXPECT_EQ(balls.ball_status[1], in_hand);
}

// Touching balls alone force the loop: the croqueted group is taken in hand all the same.
TEST_F(replacement_test, touching_balls_alone_take_the_croqueted_group_in_hand) {
    auto& turn = gs.turn_state;
    turn.end_of_go = 0;
    turn.croqueted_ball = 3;
    take_ball_in_hand(1);
    gs.ball_state.ball_status[1] = in_hand;
    place_ball(2, -0.4, 10);
    place_ball(3, 14, 20);
    place_ball(4, 14, 20 + 2 * gs.equipment_dimensions.ball_radius);
    set_contact(3, 4, 1);
    replace_balls_after_stroke();
    EXPECT_EQ(x_of(2), 1);
    EXPECT_EQ(turn.next_shot_state, place_group_3);
    EXPECT_EQ(gs.ball_state.contact_group, (per_ball<int>{0, 1, 0, 2, 1}));
}

TEST_F(replacement_test, removed_balls_go_back_and_a_striker_on_their_spot_is_lifted) {
    game(usca_laws);
    auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    place_ball(1, 5, 5);
    place_ball(3, 14, 20);
    balls.ball_status[3] = lifted_block;
    balls.removed_balls = {1, 0, 0, 1, 0};
    replace_balls_after_stroke();
    EXPECT_EQ(balls.ball_status[3], in_play);
    EXPECT_EQ(balls.removed_balls, (per_ball<int>{}));
    EXPECT_EQ(tvln_f1.Text2.text, "\r\nBlack replaced in its original position");
    EXPECT_EQ(turn.next_shot_state, single_ball_stroke);

    place_ball(1, 14.3, 20);
    place_ball(2, -0.4, 10);  // not replaced in this call
    balls.ball_status[3] = lifted_block;
    balls.removed_balls = {1, 0, 0, 1, 0};
    tvln_f1.Text2.text.clear();
    replace_balls_after_stroke();
    EXPECT_EQ(
        tvln_f1.Text2.text,
        "\r\nBlack replaced in its original position\r\nStriker ball (Blue) has to be lifted");
    EXPECT_EQ(tvln_f1.Label7.caption, "Place Blue within 45 inches of Black");
    EXPECT_EQ(turn.next_shot_state, replace_near_ball);
    EXPECT_EQ(turn.state_before_replacement, single_ball_stroke);
    EXPECT_EQ(turn.bs, 3);
    EXPECT_EQ(balls.ball_status[1], lifted_striker);
    EXPECT_EQ(x_of(2), -0.4);
}

TEST_F(replacement_test, a_blocked_spot_under_each_code) {
    // American: the user places the ball on the nine-inch line near the ball in the way.
    game(usca_laws);
    auto& turn = gs.turn_state;
    const double line = gs.lawn_geometry.yard_line_distance;
    place_ball(1, 14, 20);
    place_ball(3, 10, line);
    place_ball(2, 10, -0.2);
    replace_balls_after_stroke();
    EXPECT_EQ(turn.next_shot_state, replace_on_line);
    EXPECT_EQ(turn.state_before_replacement, single_ball_stroke);
    EXPECT_EQ(tvln_f1.Label7.caption, "Place Red up to 45 inches from Black");
    EXPECT_EQ(turn.bs, 3);
    EXPECT_EQ(turn.bm, 2);
    EXPECT_LT(y_of(2), 0);
    // Once placed, the replacement goes on from there.
    place_ball(2, 10.6, line);
    replace_balls_after_stroke();
    EXPECT_EQ(turn.next_shot_state, replace_on_line);  // left for the caller
    EXPECT_EQ(turn.bs, 0);

    // Golf: the ball is temporarily removed and waits beside the lawn.
    game(wcf_golf_laws);
    place_ball(1, 14, 20);
    place_ball(3, 10, 0);
    place_ball(2, 10, -0.2);
    replace_balls_after_stroke();
    EXPECT_EQ(gs.ball_state.ball_status[2], temporarily_removed);
    EXPECT_EQ(tvln_f1.Text2.text, "Red is temporarily removed");
    EXPECT_LT(y_of(2), 0);
    // It goes back when its spot is free.
    place_ball(3, 15, 0);
    place_ball(4, 20, -0.1);
    tvln_f1.Text2.text.clear();
    replace_balls_after_stroke();
    EXPECT_EQ(gs.ball_state.ball_status[2], in_play);
    EXPECT_EQ(y_of(2), 0);
    EXPECT_EQ(tvln_f1.Text2.text,
              "\r\nRed replaced in it's proper position\r\nRed replaced on boundary line"
              "\r\nYellow replaced on boundary line");
}

}  // namespace
}  // namespace tavelin
