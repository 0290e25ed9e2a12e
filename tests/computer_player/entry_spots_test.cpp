#include "computer_player/entry_spots.h"

#include <gtest/gtest.h>

#include "foundation/ball_parking.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

class entry_spots : public testing::planner_test {
  protected:
    void SetUp() override {
        planner_test::SetUp();
        gs.turn_state.striker = 1;
    }
    static bool nowhere_free(int, int, int, double, double, const per_ball<double>&,
                             const per_ball<double>&) {
        return false;
    }
};

TEST_F(entry_spots, the_golf_start_is_the_first_free_spot_east_of_the_centre_line) {
    auto spot_found = find_golf_start_spot(checks);
    ASSERT_TRUE(spot_found);
    EXPECT_EQ(spot_found->x, W() / 2);
    EXPECT_EQ(spot_found->y, L() - 1);

    // Two radii (0.5035 yard) round a ball on the first spot rule out the next two.
    put(2, W() / 2, L() - 1);
    spot_found = find_golf_start_spot(checks);
    ASSERT_TRUE(spot_found);
    EXPECT_EQ(spot_found->x, W() / 2 + 0.75);
    EXPECT_EQ(spot_found->y, L() - 1);

    // The striker itself is no obstacle to its own placing.
    park_ball(2);
    put(1, W() / 2, L() - 1);
    spot_found = find_golf_start_spot(checks);
    ASSERT_TRUE(spot_found);
    EXPECT_EQ(spot_found->x, W() / 2);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(entry_spots, a_golf_start_line_with_no_free_spot_is_reported_and_gives_none) {
    checks.position_is_free = &nowhere_free;
    EXPECT_FALSE(find_golf_start_spot(checks));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "This should never happen.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
}

// Under the WCF laws the ball comes in from round corner IV: a yard from it towards the start
// line's first spot, or, with the yard covered by balls, a free spot within two.
TEST_F(entry_spots, the_wcf_golf_start_lies_round_corner_iv) {
    gs.game_options.laws = wcf_golf_laws;
    const double a = std::atan2(W() / 2 - W(), L() - 1);
    auto found = find_golf_start_spot(checks);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found->x, W() + std::sin(a), 1e-12);
    EXPECT_NEAR(found->y, std::cos(a), 1e-12);

    put(2, W() - 0.25, 0.25);
    put(3, W() - 0.8, 0.3);
    put(4, W() - 0.3, 0.8);
    found = find_golf_start_spot(checks);
    ASSERT_TRUE(found);
    EXPECT_LE(std::hypot(found->x - W(), found->y), 2 + 1e-9);
    EXPECT_TRUE(
        position_is_free(1, 0, 0, found->x, found->y, gs.ball_state.ball_x, gs.ball_state.ball_y));
    EXPECT_TRUE(fake.messages.empty());
}

// The south line runs from x = 1 to the middle (14 on the full lawn), the north line from 14.25
// to W - 1; the spot nearest a ball that may be roqueted wins, the smaller x of equals.
TEST_F(entry_spots, the_opening_spot_is_the_baulk_line_spot_nearest_a_live_ball) {
    struct {
        spot ball;
        spot expected;
        double distance;
    } const cases[] = {
        {{14, 2}, {14, 1}, 1},                         // the east end of the south line
        {{14.25, L() - 2}, {14.25, L() - 1}, 1},       // the west end of the north line
        {{20, 3}, {14, 1}, std::hypot(6.0, 2.0)},      // nearer the south line's end
        {{5.125, 5}, {5, 1}, std::hypot(0.125, 4.0)},  // between two spots: the smaller x
        // Half a yard from the spot in front of it, which is not free: of the two free spots
        // either side, the western.
        {{26.5, L() - 1.5}, {26.25, L() - 1}, std::hypot(0.25, 0.5)},
    };
    for (const auto& c : cases) {
        testing::clear_lawn();
        put(3, c.ball.x, c.ball.y);
        const auto found = find_opening_spot(checks);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->at.x, c.expected.x) << c.ball.x << ", " << c.ball.y;
        EXPECT_EQ(found->at.y, c.expected.y) << c.ball.x << ", " << c.ball.y;
        EXPECT_EQ(found->target, 3);
        EXPECT_DOUBLE_EQ(found->distance, c.distance);
    }
}

// With no ball to roquet (off the lawn, not in play, or roqueted already) the spot just west of
// the middle of the south line, else its west end, else none.
TEST_F(entry_spots, with_no_live_ball_the_opening_spot_falls_back) {
    put(2, 10, 10);
    gs.ball_state.roqueted_this_turn[2] = 1;
    gs.ball_state.ball_status[4] = not_started;
    gs.ball_state.ball_x[4] = 8;
    gs.ball_state.ball_y[4] = 2;
    auto found = find_opening_spot(checks);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->at.x, W() / 2 - 0.1);
    EXPECT_EQ(found->at.y, 1);
    EXPECT_EQ(found->target, 0);
    EXPECT_EQ(found->distance, 1000);

    put(2, W() / 2 - 0.1, 1.3);  // still roqueted, but in the way
    found = find_opening_spot(checks);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->at.x, 1);
    EXPECT_EQ(found->at.y, 1);
    EXPECT_EQ(found->target, 0);

    checks.position_is_free = &nowhere_free;
    EXPECT_FALSE(find_opening_spot(checks));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(entry_spots, the_nearest_live_ball_skips_the_striker_and_takes_the_lower_of_equals) {
    auto nearest = nearest_live_ball(10, 10);
    EXPECT_EQ(nearest.ball, 0);
    EXPECT_EQ(nearest.distance, 1000);

    put(1, 10, 10.5);  // the striker
    put(4, 10, 13);
    put(2, 13, 10);
    nearest = nearest_live_ball(10, 10);
    EXPECT_EQ(nearest.ball, 2);
    EXPECT_EQ(nearest.distance, 3);
    EXPECT_EQ(nearest.at.x, 13);
    EXPECT_EQ(nearest.at.y, 10);

    gs.ball_state.roqueted_this_turn[2] = 1;
    put(3, 7, 10);
    nearest = nearest_live_ball(10, 10);
    EXPECT_EQ(nearest.ball, 3);
    EXPECT_EQ(nearest.at.x, 7);
}

}  // namespace
}  // namespace tavelin
