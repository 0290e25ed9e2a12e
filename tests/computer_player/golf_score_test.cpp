#include "computer_player/golf_score.h"

#include <gtest/gtest.h>

#include "computer_player/hoop_shot_plan.h"
#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "golf_fixture.h"

namespace tavelin {
namespace {

class golf_score : public testing::golf_test {
  protected:
    // The point `d` yards in front of ball b's next hoop, on its running line.
    static spot in_front_of_next_hoop(int b, double d) { return in_front_of(next_hoop_of(b), d); }
    // Where the closeness term of ball b's next hoop aims: two radii past its centre.
    static spot closeness_target(int b) { return beyond(next_hoop_of(b), 2 * R()); }
    void put(int b, spot at) { planner_test::put(b, at.x, at.y); }
    double score(int b, int margin = 0) { return score_golf_position(b, margin); }
};

// Under the WCF laws each term on its own: the change of the points margin, the hoop shots of
// the striker, the next ball and the striker's partner, and the striker's closeness to the point
// just past its hoop.
TEST_F(golf_score, wcf_terms_on_fixed_positions) {
    play(wcf_golf_laws, golf_13);
    const double three_yards_off = 0.001 / (3 + 2 * R());  // closeness 3 yards in front

    // At the target itself, beyond the hoop: no hoop shot, the full closeness.
    put(1, closeness_target(1));
    EXPECT_NEAR(score(1), 0.01, 1e-15);

    // 3 yards in front on the running line: a hoop shot and the closeness from there.
    put(1, in_front_of_next_hoop(1, 3));
    ASSERT_EQ(plan_hoop_shot(1, gs.ball_state.ball_x[1], gs.ball_state.ball_y[1]).result, 0);
    EXPECT_NEAR(score(1), 0.1 + three_yards_off, 1e-15);

    // Three yards east of the target the striker has no hoop shot and is out of the other
    // balls' way; the next ball to play (2) with a hoop shot costs a third, the partner (3) with
    // one gains a fifth.
    const double aside = 0.001 / 3;
    put(1, closeness_target(1) + spot{3, 0});
    EXPECT_NEAR(score(1), aside, 1e-15);
    put(2, in_front_of_next_hoop(2, 3));
    EXPECT_NEAR(score(1), aside - 1.0 / 3, 1e-15);
    park_ball(2);
    put(3, in_front_of_next_hoop(3, 3));
    EXPECT_NEAR(score(1), aside + 1.0 / 5, 1e-15);

    // Points: +1 for a hoop of the striker's side since the search began, -1 for the other
    // side's; the margin at the start is taken off.
    gs.turn_state.points = {0, 1, 0};
    EXPECT_NEAR(score(1), 1 + aside + 0.2, 1e-15);
    EXPECT_NEAR(score(1, 1), aside + 0.2, 1e-15);
    gs.turn_state.points = {0, 0, 1};
    EXPECT_NEAR(score(1), -1 + aside + 0.2, 1e-15);
    gs.turn_state.points = {0, 0, 0};

    // A striker off the lawn has neither its hoop shot nor closeness; the others still count.
    gs.ball_state.ball_x[1] = -0.5;
    EXPECT_NEAR(score(1), 0.2, 1e-15);
    // Nor has a striker past the last point of the course.
    put(1, in_front_of_next_hoop(1, 3));
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball + 1;
    EXPECT_NEAR(score(1), 0.2, 1e-15);
}

// Under the American laws a ball for the stake is scored only by its distance from the peg, and
// a finished ball only by the points.
TEST_F(golf_score, american_stake_terms) {
    play(usca_laws, golf_13);
    const int stake = gs.game_options.points_per_ball;
    gs.ball_state.next_point[1] = stake;
    put(2, in_front_of_next_hoop(2, 3));  // the next ball's hoop shot does not count
    const spot peg = peg_centre();
    struct {
        spot at;
        double expected;
    } const cases[] = {
        {peg + spot{0.05, 0}, 1},                // within a tenth of a yard: the full term
        {peg + spot{0, -2}, 0.05},               // 0.1 / 2
        {peg + spot{0.1, 0}, 1},                 // 0.1 / 0.1
        {{-0.25, 10}, 0},                        // off the lawn: nothing
        {{3, gs.lawn_geometry.lawn_length}, 0},  // on the boundary is off the lawn
    };
    for (const auto& c : cases) {
        put(1, c.at);
        EXPECT_NEAR(score(1), c.expected, 1e-12) << c.at.x << ", " << c.at.y;
    }
    gs.turn_state.points = {0, 2, 1};
    put(1, peg + spot{0, -2});
    EXPECT_NEAR(score(1, 1), 0.05, 1e-12);
    gs.ball_state.next_point[1] = stake + 1;
    EXPECT_EQ(score(1, 0), 1);
}

}  // namespace
}  // namespace tavelin
