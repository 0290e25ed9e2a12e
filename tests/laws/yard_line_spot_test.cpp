#include "laws/yard_line_spot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/course_table.h"
#include "laws/replacement.h"
#include "physics/stroke_fixture.h"
#include "physics/touching.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::scripted_choices;
using testing::stroke_test;

// Red (ball 2) has gone off and its yard-line spot is taken.
class yard_line_spot : public stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        play_game(association_laws, standard_26);
        place_ball(1, 14, 20);
    }

    static double two_C() { return 2 * gs.equipment_dimensions.ball_contact_radius; }
    static double x_of(int b) { return gs.ball_state.ball_x[b]; }
    static double y_of(int b) { return gs.ball_state.ball_y[b]; }

    // A quarter lawn at x8, where the yard-lines run through the outer uprights of the corner
    // hoops; Blue out of the way near the peg.
    static void quarter_lawn_at_x8() {
        gs.game_options.lawn_size = quarter_size;
        gs.display_settings.magnification = 8;
        play_game(association_laws, standard_26);
        place_ball(1, 4, 4);
    }

    // The distance of ball b from hoop 1's west upright, and whether it lies inside it.
    static double from_upright_1(int b) {
        return std::hypot(x_of(b) - gs.course.upright_x[1], y_of(b) - gs.course.upright_y[1]);
    }
    static bool inside_upright_1(int b) {
        const auto& sizes = gs.equipment_dimensions;
        return lies_inside(from_upright_1(b), sizes.ball_radius + sizes.upright_radius);
    }
};

TEST_F(yard_line_spot, either_side_of_a_ball_on_the_line) {
    scripted_choices choices(fake);
    place_ball(3, 10, 1);
    place_ball(2, 10.1, -0.3);
    choices.answers = {1};
    replace_balls_after_stroke();
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].caption, "Replacement of Yard-Line Balls");
    EXPECT_EQ(choices.asked[0].question, "Where would you like to replace Red?");
    EXPECT_EQ(choices.asked[0].options,
              (std::vector<std::string>{" South yard-line West of Black",
                                        " South yard-line East of Black"}));
    const auto& balls = gs.ball_state;
    EXPECT_NEAR(balls.ball_x[2], 10 - two_C(), 1e-12);
    EXPECT_EQ(balls.ball_y[2], 1);
    EXPECT_EQ(balls.contact_matrix[2][3], 1);
    EXPECT_EQ(balls.contact_matrix[3][2], 1);
    EXPECT_EQ(gs.option_chooser.nearest_line, south_line);
    EXPECT_EQ(gs.option_chooser.second_nearest_line, west_line);
}

TEST_F(yard_line_spot, in_the_corner_only_the_spots_on_the_lines_stay) {
    scripted_choices choices(fake);
    place_ball(3, 1, 1);
    place_ball(2, -0.3, -0.3);
    choices.answers = {2};
    replace_balls_after_stroke();
    EXPECT_EQ(choices.last_options(), (std::vector<std::string>{" South yard-line East of Black",
                                                                " West yard-line North of Black"}));
    EXPECT_EQ(gs.ball_state.ball_x[2], 1);
    EXPECT_NEAR(gs.ball_state.ball_y[2], 1 + two_C(), 1e-12);
}

// A ball in the way of the blocking ball's spot lends its own spots; a ball far along the line
// takes no part.
TEST_F(yard_line_spot, spots_beside_the_balls_in_the_way) {
    scripted_choices choices(fake);
    place_ball(3, 10, 1);
    place_ball(4, 10 + two_C(), 1.3);
    place_ball(1, 20, 1);
    place_ball(2, 10, -0.3);
    choices.answers = {2};
    replace_balls_after_stroke();
    EXPECT_EQ(choices.last_options(),
              (std::vector<std::string>{" South yard-line West of Black",
                                        " South yard-line East of Yellow"}));
    const double h = std::sqrt(two_C() * two_C() - 0.3 * 0.3);
    EXPECT_NEAR(gs.ball_state.ball_x[2], 10 + two_C() + h, 1e-9);
    EXPECT_EQ(gs.ball_state.contact_matrix[2][4], 1);
}

// The blocking ball itself beyond the line has no spot on it: the ball goes to the nearest free
// point of its own line.
TEST_F(yard_line_spot, with_no_spot_to_choose_the_ball_goes_along_its_line) {
    scripted_choices choices(fake);
    place_ball(3, 0.5, 0.5);
    place_ball(2, -0.3, -0.3);
    replace_beside_blocking_ball(2, 3, {0, 0, 1, 0, 0}, 1, 1);
    EXPECT_TRUE(choices.asked.empty());
    const auto& balls = gs.ball_state;
    EXPECT_EQ(balls.ball_y[2], 1);
    EXPECT_GT(balls.ball_x[2], 1);
    EXPECT_LT(balls.ball_x[2], 1.1);
    EXPECT_GT(std::hypot(balls.ball_x[2] - 0.5, balls.ball_y[2] - 0.5), two_C());
    EXPECT_EQ(balls.contact_matrix[2], (per_ball<int>{}));
}

// On a quarter lawn at x8 the west yard-line runs through hoop 1's west upright: beside Black on
// the corner spot, Red is not offered the spot north of it, which lies on the upright.
TEST_F(yard_line_spot, a_spot_on_an_upright_is_not_offered) {
    quarter_lawn_at_x8();
    scripted_choices choices(fake);
    place_ball(3, 1, 1);
    place_ball(2, -0.3, -0.3);
    replace_balls_after_stroke();
    EXPECT_EQ(choices.last_options(), (std::vector<std::string>{" South yard-line East of Black"}));
    EXPECT_NEAR(x_of(2), 1 + two_C(), 1e-12);
    EXPECT_EQ(y_of(2), 1);
}

// Red's spot lies on hoop 1's west upright, and a ball standing on the line north of it takes
// the spot there: Red is offered the spot south of the upright and, as beside a ball in the way of
// a blocking ball's spot, the spot beyond that ball.
TEST_F(yard_line_spot, an_upright_on_the_spot_is_stood_against_as_a_ball_is) {
    quarter_lawn_at_x8();
    scripted_choices choices(fake);
    const double upright_y = gs.course.upright_y[1];
    place_ball(3, 1, upright_y + 0.85);
    place_ball(2, -0.3, upright_y);
    choices.answers = {2};
    replace_balls_after_stroke();
    EXPECT_EQ(choices.last_options(),
              (std::vector<std::string>{" West yard-line South of Hoop 1 (West upright)",
                                        " West yard-line North of Black"}));
    EXPECT_EQ(x_of(2), 1);
    EXPECT_NEAR(y_of(2), upright_y + 0.85 + two_C(), 1e-12);
    EXPECT_EQ(gs.ball_state.contact_matrix[2][3], 1);
}

// Black, the striker playing on from beside the yard-line, blocks Red's spot, which lies on hoop
// 1's west upright besides, and both spots beside Black lie on the upright too: Red goes along
// its line to the nearest point clear of the upright as well as of Black.
TEST_F(yard_line_spot, with_no_spot_clear_of_the_uprights_the_ball_goes_along_its_line) {
    quarter_lawn_at_x8();
    scripted_choices choices(fake);
    auto& turn = gs.turn_state;
    turn.striker = 3;
    turn.end_of_go = 0;
    const double upright_y = gs.course.upright_y[1];
    place_ball(3, 0.25, upright_y);
    place_ball(2, -0.3, upright_y);
    replace_balls_after_stroke();
    EXPECT_TRUE(choices.asked.empty());
    EXPECT_EQ(x_of(2), 1);
    EXPECT_FALSE(inside_upright_1(2));
    const auto& sizes = gs.equipment_dimensions;
    const double touching = sizes.ball_radius + sizes.upright_radius;
    EXPECT_LT(from_upright_1(2), touching + sizes.ball_contact_radius / 16);  // the search's step
    EXPECT_GT(std::hypot(x_of(2) - 0.25, y_of(2) - upright_y), two_C());
}

}  // namespace
}  // namespace tavelin
