#include "laws/ball_separation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/game_state.h"
#include "physics/stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::stroke_test;

class ball_separation : public stroke_test {
  protected:
    static double gap(int b, int c) {
        const auto& balls = gs.ball_state;
        return std::hypot(balls.ball_x[b] - balls.ball_x[c], balls.ball_y[b] - balls.ball_y[c]);
    }
    static double two_R() { return 2 * R(); }
};

TEST_F(ball_separation, overlapping_balls_part_the_least_distance) {
    place_ball(1, 10, 10);
    place_ball(2, 10.1, 10);
    place_ball(3, 20, 20);
    place_ball(4, 20, 20);  // on one spot: they part east and west
    separate_overlapping_balls();
    EXPECT_NEAR(gs.ball_state.ball_x[1], 10.05 - R(), 1e-12);
    EXPECT_NEAR(gs.ball_state.ball_x[2], 10.05 + R(), 1e-12);
    EXPECT_EQ(gs.ball_state.ball_y[2], 10);
    EXPECT_NEAR(gs.ball_state.ball_x[3], 20 - R(), 1e-12);
    EXPECT_NEAR(gap(3, 4), two_R(), 1e-12);

    // A fixed ball stays; balls touching already stay as they are.
    place_ball(1, 10, 10);
    place_ball(2, 10, 10.2);
    place_ball(3, 10 + two_R(), 10);
    separate_overlapping_balls({0, 1, 0, 0, 0});
    EXPECT_EQ(gs.ball_state.ball_x[1], 10);
    EXPECT_EQ(gs.ball_state.ball_y[1], 10);
    EXPECT_NEAR(gap(1, 2), two_R(), 1e-12);
    EXPECT_EQ(gs.ball_state.ball_x[3], 10 + two_R());
}

TEST_F(ball_separation, a_ball_pressed_into_the_peg_or_a_cluster_comes_to_touch) {
    const double peg_gap = R() + gs.equipment_dimensions.peg_radius;
    place_ball(1, 14, 17.45);
    // A cluster in a corner: balls are never pushed off the lawn.
    place_ball(2, 0, 0);
    place_ball(3, 0.1, 0.05);
    place_ball(4, 0.05, 0.1);
    separate_overlapping_balls();
    EXPECT_NEAR(std::hypot(gs.ball_state.ball_x[1] - 14, gs.ball_state.ball_y[1] - 17.5), peg_gap,
                1e-12);
    for (int b = 2; b <= 4; ++b) {
        EXPECT_GE(gs.ball_state.ball_x[b], 0);
        EXPECT_GE(gs.ball_state.ball_y[b], 0);
        for (int c = b + 1; c <= 4; ++c) EXPECT_GE(gap(b, c), two_R() - 1e-9) << b << c;
    }
}

// Blue wedged in line between the west upright of hoop 1 and Red, which is to stay: with no room
// between them Red gives way too, and nothing overlaps.
TEST_F(ball_separation, a_ball_wedged_against_an_upright_gets_room) {
    const auto& sizes = gs.equipment_dimensions;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    const double blue_x = ux + sizes.upright_radius + R() - 0.01;
    place_ball(1, blue_x, uy);
    place_ball(2, blue_x + two_R() - 0.01, uy);
    separate_overlapping_balls({0, 0, 1, 0, 0});
    const auto& balls = gs.ball_state;
    EXPECT_GE(std::hypot(balls.ball_x[1] - ux, balls.ball_y[1] - uy),
              sizes.upright_radius + R() - 1e-12);
    EXPECT_GE(gap(1, 2), two_R() - 1e-12);
}

}  // namespace
}  // namespace tavelin
