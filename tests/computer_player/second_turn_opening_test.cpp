#include "computer_player/second_turn_opening.h"

#include <gtest/gtest.h>

#include "computer_player/planner_fixture.h"

namespace tavelin {
namespace {

class second_turn_opening_test : public testing::planner_test {
  protected:
    // Red enters the game; Blue, the ball in play, lies at (x, y).
    std::optional<opening_stroke> red_opens_against_blue_at(double x, double y) {
        put(1, x, y);
        return second_turn_opening(2);
    }
};

TEST_F(second_turn_opening_test, away_from_a_ball_on_a_boundary_else_at_it_from_the_nearest_spot) {
    struct {
        double bx, by;
        spot place, aim;
        double strength;
    } const cases[] = {
        // On the east boundary in the south half: from just east of the middle, to corner II.
        {27.5, 6, {14.1, 1}, {0, 35 - 1 - 4 * R()}, 15},
        // On the west boundary north of 9 yards: from just west of the middle, to the east.
        {1, 20, {13.9, 1}, {28, 7}, 20},
        // Elsewhere the nearest spot of the two lines, at it with the lawn's length: from (10, 20)
        // the north line's end by the middle is nearer than the south line.
        {10, 20, {14.1, 34}, {10, 20}, 35},
        {5.2, 3, {5, 1}, {5.2, 3}, 35},
        {20, 30, {20, 34}, {20, 30}, 35},
        // Exactly on the middle of the south line the spot is kept west of it.
        {14, 2, {13.9, 1}, {14, 2}, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bx) + ", " + ::testing::PrintToString(c.by));
        const auto opening = red_opens_against_blue_at(c.bx, c.by);
        ASSERT_TRUE(opening.has_value());
        EXPECT_NEAR(opening->place.x, c.place.x, 1e-9);
        EXPECT_NEAR(opening->place.y, c.place.y, 1e-9);
        EXPECT_NEAR(opening->aim.x, c.aim.x, 1e-9);
        EXPECT_NEAR(opening->aim.y, c.aim.y, 1e-9);
        EXPECT_EQ(opening->strength, c.strength);
    }
}

// A spot another ball stands on is passed over for the next nearest.
TEST_F(second_turn_opening_test, a_spot_that_is_not_free_is_skipped) {
    put(3, 5, 1);
    const auto opening = red_opens_against_blue_at(5.2, 3);
    ASSERT_TRUE(opening.has_value());
    EXPECT_NEAR(opening->place.x, 6, 1e-9);
    EXPECT_NEAR(opening->place.y, 1, 1e-9);
}

TEST_F(second_turn_opening_test, none_without_a_ball_in_play) {
    EXPECT_FALSE(second_turn_opening(2).has_value());
}

}  // namespace
}  // namespace tavelin
