#include "laws/starting_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "main_window/whole_game_fixture.h"

namespace tavelin {
namespace {

using starting_area = testing::whole_game_test;

// Blue comes into an American game while other balls stand on the starting line south of wicket
// 1: the area widens by 9 inches each side until it has room for Blue, and a click far to the
// east puts Blue at the east end of the widened area.  Clicked again, Blue does not take room
// from itself.
TEST_F(starting_area, widens_until_the_ball_fits) {
    struct {
        const char* name;
        std::vector<double> balls_at;  // x of Red, then of Black, on the starting line
        int widenings;
    } const cases[] = {
        {"empty", {}, 0},
        {"Red west of the middle", {6.8}, 1},
        {"Red in the middle", {7}, 2},
        {"Red and Black", {6.6, 7.4}, 3},
    };
    const double r = gs.equipment_dimensions.true_ball_radius;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_game(usca_laws, four_point);
        int b = 2;
        for (double x : c.balls_at) testing::place_ball(b++, x, starting_line_y());
        choose(1);
        ASSERT_EQ(instruction(), "Place Blue in the starting area");
        const std::string before = log();
        click(13, 3);
        const double h = r + 4.5 / 36 + 0.25 * c.widenings;
        EXPECT_DOUBLE_EQ(gs.starting_area_half_width, h);
        // The log holds the last widening only.
        EXPECT_EQ(log(), c.widenings == 0
                             ? before
                             : "Extended starting area " + std::to_string(9 + 18 * c.widenings) +
                                   " inches wide");
        EXPECT_DOUBLE_EQ(x_of(1), 7 + h);
        EXPECT_EQ(y_of(1), starting_line_y());
        EXPECT_EQ(state(), new_ball_placed);
        click(12, 4);
        EXPECT_DOUBLE_EQ(gs.starting_area_half_width, h);
        EXPECT_DOUBLE_EQ(x_of(1), 7 + h);
    }
}

// A click on a spot another ball takes puts the ball on the nearest free spot: the free part of
// the area may be too narrow to click on.
TEST_F(starting_area, a_click_on_a_taken_spot_takes_the_nearest_free_one) {
    new_game(usca_laws, four_point);
    testing::place_ball(2, 6.8, starting_line_y());
    choose(1);
    click(6.9, 3);
    const double touching = 6.8 + 2 * gs.equipment_dimensions.ball_contact_radius;
    EXPECT_EQ(state(), new_ball_placed);
    EXPECT_GE(x_of(1), touching);
    EXPECT_LT(x_of(1), touching + 0.01);
    EXPECT_EQ(y_of(1), starting_line_y());
}

}  // namespace
}  // namespace tavelin
