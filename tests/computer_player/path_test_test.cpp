/*
 * Checks which obstacle, if any, first_obstacle_on_path reports for a ball rolling from one point
 * to another. Hand-made cases set balls, peg, uprights and hoops at the contact distance and a
 * hair inside it, and random layouts compare the answer with a second calculation by bearings. The
 * fixture writes its sizes into the shared game state, while the ball positions tested are those
 * of the plan's work arrays, which put fills. A ball obstructs only if the game state also has it
 * in play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "foundation/course_table.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

using testing::planner_test;

class path_obstacles : public planner_test {
  protected:
    // Sizes that are binary fractions, so that a line at exactly the contact distance is at it
    // in floating point too.
    void SetUp() override {
        // The base set-up comes first, so that the sizes below replace whatever sizes it leaves.
        planner_test::SetUp();
        auto& sizes = gs.equipment_dimensions;
        sizes.ball_radius = 0.25;
        sizes.peg_radius = 0.125;
        sizes.upright_radius = 0.0625;
        sizes.upright_offset = 0.375;
        // The uprights' places are derived from the offset, so they are worked out again once it
        // has changed. Hoop h has its west upright at 2h - 1 and its east one at 2h, so hoop 6 has
        // uprights 11 and 12.
        for (int h = 1; h <= 6; ++h) {
            gs.course.upright_x[2 * h - 1] = gs.course.hoop_x[h] - sizes.upright_offset;
            gs.course.upright_x[2 * h] = gs.course.hoop_x[h] + sizes.upright_offset;
        }
    }

    // The cases below show what the exclusions do: e1 leaves out the moving ball, e2 a second ball
    // or, as 5, the peg; e3 is 5 for the peg, -1 for all hoops, or the number of the hoop at whose
    // centre the path may end.
    int path(int e1, int e2, int e3, spot from, spot to) {
        return first_obstacle_on_path(e1, e2, e3, from.x, from.y, to.x, to.y, plan.work_x,
                                      plan.work_y, plan.plan_striker);
    }
};

constexpr double hair = 1e-9;

// Ball 1 runs north along x = 5 from y = 2 to y = 12; each case puts one obstacle beside the line
// and tells whether it is touched.
TEST_F(path_obstacles, balls_in_and_out_of_the_way) {
    struct {
        const char* what;
        // Two radii is contact, 0.5 yards here, so 2 puts ball 2 at x = 5.5 and is clear, because
        // touching needs a distance strictly less. Along the path, a ball at y = 12.5 would be met
        // at 12.5 - 0.5 = 12, the very end, and is clear too.
        double off_line;  // in ball radii from the line
        double y;
        int status;
        int expected;
    } const cases[] = {
        {"on the line", 0, 7, in_play, 2},
        {"a hair inside contact", 2 - hair, 7, in_play, 2},
        {"exactly at contact", 2, 7, in_play, path_clear},
        {"behind the start", 0, 1.9, in_play, path_clear},
        {"touching the start from behind", 0, 2 - R0(), in_play, path_clear},
        {"contact exactly at the end", 0, 12.5, in_play, path_clear},
        {"contact a hair before the end", 0, 12.5 - hair, in_play, 2},
        {"not in play", 0, 7, pegged_out, path_clear},
        {"in hand", 0, 7, in_hand, path_clear},
    };
    for (const auto& c : cases) {
        testing::clear_lawn();
        put(1, 5, 2);
        put(2, 5 + c.off_line * R(), c.y);
        // Set after put, so that the case's own status is the one that stands.
        gs.ball_state.ball_status[2] = c.status;
        EXPECT_EQ(path(1, 0, 0, {5, 2}, {5, 12}), c.expected) << c.what;
    }
}

// Balls are reported by number and not by distance: ball 4 at y = 5 is nearer than ball 2 at y =
// 10, yet the answer is 2 until e2 leaves that ball out.
TEST_F(path_obstacles, the_lower_ball_number_is_reported_even_when_farther) {
    put(1, 5, 2);
    put(2, 5, 10);
    put(4, 5, 5);
    EXPECT_EQ(path(1, 0, 0, {5, 2}, {5, 12}), 2);
    EXPECT_EQ(path(1, 2, 0, {5, 2}, {5, 12}), 4);
    // The moving ball itself obstructs its path unless it is excluded.
    EXPECT_EQ(path(0, 0, 0, {5, 2 - 0.01}, {5, 12}), 1);
}

TEST_F(path_obstacles, the_peg_uprights_and_hoops) {
    const spot peg = peg_centre();
    const double peg_reach = gs.equipment_dimensions.peg_radius + R();
    const spot west =
        testing::planner_test::hoop(1) - spot{gs.equipment_dimensions.upright_offset, 0};
    // 0.0625 + 0.25 = 0.3125, less than the 0.375 from a hoop's centre to its upright, so a ball
    // on the centre line misses both uprights and it is the hoop that gets reported.
    const double upright_reach = ur() + R();
    struct {
        const char* what;
        spot from, to;
        int e2, e3, expected;
    } const cases[] = {
        {"through the peg", peg - spot{0, 5}, peg + spot{0, 5}, 0, 0, peg_obstacle},
        {"the peg a hair inside contact", peg - spot{peg_reach - hair, 5},
         peg + spot{-(peg_reach - hair), 5}, 0, 0, peg_obstacle},
        {"the peg at contact", peg - spot{peg_reach, 5}, peg + spot{-peg_reach, 5}, 0, 0,
         path_clear},
        {"the peg taken out by e2", peg - spot{0, 5}, peg + spot{0, 5}, 5, 0, path_clear},
        {"the peg taken out by e3", peg - spot{0, 5}, peg + spot{0, 5}, 0, 5, path_clear},
        {"an upright a hair inside contact", west - spot{upright_reach - hair, 3},
         west + spot{-(upright_reach - hair), 3}, 0, -1, upright_obstacle(1)},
        {"an upright within the grazing margin", west - spot{upright_reach - 1e-13, 3},
         west + spot{-(upright_reach - 1e-13), 3}, 0, -1, path_clear},
        {"an upright at contact", west - spot{upright_reach, 3}, west + spot{-upright_reach, 3}, 0,
         -1, path_clear},
        {"through hoop 1", hoop(1) - spot{0, 3}, hoop(1) + spot{0, 3}, 0, 0, hoop_obstacle(1)},
        {"through hoop 1 with hoops left out", hoop(1) - spot{0, 3}, hoop(1) + spot{0, 3}, 0, -1,
         path_clear},
        {"ending at the centre of the striker's hoop", hoop(1) - spot{0, 3}, hoop(1), 0, 1,
         path_clear},
        {"ending at the centre of another hoop", hoop(1) - spot{0, 3}, hoop(1), 0, 0,
         hoop_obstacle(1)},
        {"through the striker's hoop", hoop(1) - spot{0, 3}, hoop(1) + spot{0, 3}, 0, 1,
         hoop_obstacle(1)},
        {"along the south boundary", {0.5, 0.1}, {27.5, 0.1}, 0, 0, path_clear},
    };
    roles(1, no_role);
    for (const auto& c : cases) {
        EXPECT_EQ(path(1, c.e2, c.e3, c.from, c.to), c.expected) << c.what;
    }
}

TEST_F(path_obstacles, the_game_without_centre_hoops_has_no_hoops_5_and_6) {
    const spot h6 = hoop(6);
    EXPECT_EQ(path(1, 0, 0, h6 - spot{0, 2}, h6 + spot{0, 2}), hoop_obstacle(6));
    gs.game_options.game_type = no_centre_hoops_18;
    EXPECT_EQ(path(1, 0, 0, h6 - spot{0, 2}, h6 + spot{0, 2}), path_clear);
    // Upright 12 is the east upright of hoop 6; it must go with its hoop, or this path would still
    // be blocked.
    const spot east = upright_centre(12);
    EXPECT_EQ(path(1, 0, 0, east - spot{0, 2}, east + spot{0, 2}), path_clear);
}

// In the last case the centres are 0.49 apart, just under the contact distance of 0.5. Contact
// therefore lies 0.01 behind the start, which is less than the path's length of zero and counts as
// met.
TEST_F(path_obstacles, due_north_south_and_coincident_points_are_finite) {
    put(2, 5, 7);
    EXPECT_EQ(path(1, 0, 0, {5, 2}, {5, 12}), 2);
    EXPECT_EQ(path(1, 0, 0, {5, 12}, {5, 2}), 2);
    EXPECT_EQ(path(1, 0, 0, {5, 2}, {5, 2}), path_clear);
    // A path of no length points east: a ball touching its end there is met at once.
    EXPECT_EQ(path(1, 0, 0, {5 - 2 * R() + 0.01, 7}, {5 - 2 * R() + 0.01, 7}), 2);
}

// The same test worked through bearings: an obstacle is ahead when its bearing from the start is
// less than a right angle off the path's, and the sine of that angle gives how far the path
// passes from it.  The vector form must agree with it everywhere.
int obstacle_by_bearings(int e1, spot a, spot b, const per_ball<double>& xs,
                         const per_ball<double>& ys) {
    using std::numbers::pi;
    const double theta = bearing_angle(a.x, a.y, b.x, b.y);
    const double len = distance(a, b);
    const auto blocks = [&](spot p, double r, double acceptance) {
        double q = bearing_angle(a.x, a.y, p.x, p.y) - theta;
        // Brings the difference of two bearings back between -pi and pi. Without this, bearings of
        // 3 and -3 would seem 6 radians apart instead of about 0.28, and an obstacle ahead would
        // be taken for one behind.
        if (q < -pi) q += 2 * pi;
        if (q > pi) q -= 2 * pi;
        if (!(std::fabs(q) < pi / 2)) return false;
        const double to_p = distance(a, p);
        const double off = to_p * std::fabs(std::sin(q));
        // No call below passes an acceptance greater than r, so leaving here also keeps the square
        // root's argument from going negative.
        if (!(off < acceptance)) return false;
        // How far the moving centre has gone at first contact: an obstacle 5 yards straight ahead
        // with r = 0.5 is met at 4.5. The value is negative when the two already overlap at the
        // start.
        return to_p * std::cos(q) - std::sqrt(r * r - off * off) < len;
    };
    const double R = gs.equipment_dimensions.ball_radius;
    // The order of balls, peg, uprights and hoops is part of the answer, since the first match is
    // returned even when a later one is nearer.
    for (int i = 1; i <= 4; ++i) {
        if (gs.ball_state.ball_status[i] == in_play && i != e1 &&
            blocks({xs[i], ys[i]}, 2 * R, 2 * R)) {
            return i;
        }
    }
    const double peg = gs.equipment_dimensions.peg_radius + R;
    if (blocks(peg_centre(), peg, peg)) return peg_obstacle;
    const double up = gs.equipment_dimensions.upright_radius + R;
    for (int j = 1; j <= 12; ++j) {
        // The narrower acceptance lets a path 1e-13 inside contact graze the upright, while one
        // 1e-9 inside is still blocked.
        if (blocks(upright_centre(j), up, up - 1e-12)) return upright_obstacle(j);
    }
    for (int k = 1; k <= 6; ++k) {
        if (blocks(hoop_centre(k), R, R)) return hoop_obstacle(k);
    }
    return path_clear;
}

TEST_F(path_obstacles, the_vector_form_agrees_with_the_bearings) {
    // The fixed seed repeats the same layouts, so a trial number printed by a failure can be
    // reached again.
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> along_x(0, W());
    std::uniform_real_distribution<double> along_y(0, L());
    int obstructed = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        for (int b = 1; b <= 4; ++b) put(b, along_x(random), along_y(random));
        const spot from{plan.work_x[1], plan.work_y[1]};
        // Short paths near the hoops and the peg as well as long ones across the lawn.
        const spot to = trial % 2 ? spot{along_x(random), along_y(random)}
                                  : hoop(1 + trial % 6) +
                                        spot{along_x(random) / 14 - 1, along_y(random) / 17 - 1};
        const int expected = obstacle_by_bearings(1, from, to, plan.work_x, plan.work_y);
        ASSERT_EQ(path(1, 0, 0, from, to), expected) << trial;
        obstructed += expected != path_clear;
    }
    // Agreement would prove little if nearly every path were clear, so over a quarter must be
    // obstructed.
    EXPECT_GT(obstructed, 1000);
}

}  // namespace
}  // namespace tavelin
