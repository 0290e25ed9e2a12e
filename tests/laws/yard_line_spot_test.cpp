#include "laws/yard_line_spot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/course_table.h"
#include "laws/replacement.h"
#include "physics/stroke_fixture.h"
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

}  // namespace
}  // namespace tavelin
