#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "computer_player/replace_on_lawn.h"
#include "computer_player/target_spots.h"
#include "foundation/angles.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class target_spots : public testing::planner_test {
  protected:
    // The target of a letter and its status; for J the status passed is the trial.
    spot target(char letter, char next_letter = 0, int status = 0) {
        spot t{-7, -7};
        a_find_target_spot(plan, letter, next_letter, t.x, t.y, status);
        last_status = status;
        return t;
    }
    int last_status = 0;
};

void expect_at(spot actual, spot expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST_F(target_spots, near_the_next_ball) {
    struct {
        const char* what;
        double apart;  // yards between the croqueted ball and the next ball, due east of it
        double off;    // where the target lies from the next ball, towards the croqueted ball
        bool square;   // at right angles instead
    } const cases[] = {
        {"far apart: 15%", 20, 3, false},
        {"a few yards: at least a yard", 6, 1, false},
        {"less than two yards between the surfaces", 2, 1 + 0.2517361111111111, false},
        {"within six radii", 1.2, 3 * 0.2517361111111111, true},
    };
    for (const auto& c : cases) {
        put(2, 4, 10);            // the next ball
        put(3, 4 + c.apart, 10);  // the croqueted ball
        roles(1, 3, 2);
        const spot t = target('A');
        EXPECT_EQ(last_status, target_found) << c.what;
        // Towards the croqueted ball (east), or clockwise of it (south).
        expect_at(t, c.square ? spot{4, 10 - c.off} : spot{4 + c.off, 10}, c.what);
    }
}

TEST_F(target_spots, behind_the_next_ball_for_the_rush) {
    // Ball 2 is to be rushed to ball 4, due north of it; the croqueted ball 3 lies east.
    put(2, 10, 10);
    put(4, 10, 5);
    put(3, 14, 10);
    roles(1, 3, 2, 4);
    const spot t = target('B', 'a');
    ASSERT_EQ(last_status, target_found);
    // On the line from the rush position through N, beyond N (north of it).
    EXPECT_NEAR(t.x, 10, 1e-9);
    EXPECT_GT(t.y, 10 + 2 * R());

    // The croqueted ball on the line through the rush position on its side of N: no target; on
    // the other side the stop is 2r.
    put(3, 10, 2);
    target('B', 'a');
    EXPECT_EQ(last_status, no_target);
    put(3, 10, 14);
    const spot behind = target('B', 'a');
    EXPECT_EQ(last_status, target_found);
    EXPECT_GT(behind.y, 10);

    // A boundary nearer behind N than the stop: no target.
    put(2, 10, L() - 0.3);
    put(3, 14, L() - 0.3);
    target('B', 'a');
    EXPECT_EQ(last_status, no_target);
}

TEST_F(target_spots, the_rush_line_due_north_meets_the_north_boundary) {
    put(2, 10, 20);
    put(4, 10, 5);
    put(3, 14, 20);
    roles(1, 3, 2, 4);
    const spot t = target('B', 'a');
    ASSERT_EQ(last_status, target_found);
    EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
    EXPECT_NEAR(t.x, 10, 1e-12);
    EXPECT_LT(t.y, L() - R0());
}

// The J target lies clear of the peg at every distance, trials 2 and 3 turned a quarter.
TEST_F(target_spots, beside_the_peg) {
    const spot peg = peg_centre();
    const double clear = gs.equipment_dimensions.peg_radius + R();
    for (const double D : {0.6, 3.0, 8.0, 30.0}) {
        put(3, peg.x, peg.y - D);
        roles(1, 3);
        const spot t1 = target('J', 0, 1);
        EXPECT_EQ(last_status, 1);
        const double off =
            std::min(clear + 0.1 * (D - R() - gs.equipment_dimensions.peg_radius), 2.0);
        expect_at(t1, peg - spot{0, off}, "trial 1");
        EXPECT_GE(distance(t1, peg), clear);
        const spot t2 = target('J', 0, 2);
        EXPECT_EQ(last_status, 2);
        expect_at(t2, peg - spot{off, 0}, "trial 2");
        expect_at(target('J', 0, 3), peg + spot{off, 0}, "trial 3");
    }
}

TEST_F(target_spots, beside_the_partner_and_the_leave_rush) {
    put(3, 10, 10);
    put(2, 20, 10);
    roles(1, 2);
    expect_at(target('L'), {11.5, 10}, "croqueting another ball: 15% towards it");
    // Croqueting the partner: 5r towards the partner's own hoop, or the peg when it has none.
    roles(1, 3);
    gs.ball_state.next_point[3] = gs.game_options.points_per_ball;
    const spot peg = peg_centre();
    const double towards_peg = bearing_angle(10, 10, peg.x, peg.y);
    expect_at(target('L'), at_bearing({10, 10}, towards_peg, 5 * R()), "partner for the peg");

    // The leave rush: a yard from the partner towards the partner's hoop, whatever the
    // striker's next point.
    gs.ball_state.next_point[3] = 1;
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    const spot l = target('l');
    EXPECT_EQ(last_status, target_found);
    expect_at(l, at_bearing({10, 10}, bearing_angle(10, 10, hoop(1).x, hoop(1).y), 1),
              "towards the partner's hoop");
    gs.ball_state.next_point[3] = gs.game_options.points_per_ball;
    expect_at(target('l'), at_bearing({10, 10}, towards_peg, 1), "partner for the peg");
}

TEST_F(target_spots, running_the_hoop) {
    const spot h1 = hoop(1);
    roles(1, no_role);
    // From in front, west of the line: past the west upright with a gap.
    put(1, h1.x - 0.5, h1.y - 3);
    const spot t = target('h');
    ASSERT_EQ(last_status, target_found);
    const spot U = upright_centre(1);
    // The target is where the path passes the upright at ur + r + e.
    const spot from{h1.x - 0.5, h1.y - 3};
    const spot u = (1 / distance(from, t)) * (t - from);
    const double passing = std::fabs(cross(U - from, u));
    EXPECT_GT(passing, ur() + R());
    EXPECT_LE(passing, ur() + R() + gs.equipment_dimensions.hoop_clearance_width / 2 + 1e-12);

    // Level with the hoop's line and in the jaws: a yard straight on.
    put(1, h1.x + 0.01, h1.y);
    expect_at(target('j'), {h1.x + 0.01, h1.y + 1}, "in the jaws");
    EXPECT_EQ(last_status, target_in_jaws);
    // Beyond the hoop, or overlapping the upright's clearance: no target.
    put(1, h1.x, h1.y + 1);
    target('h');
    EXPECT_EQ(last_status, no_target);
    put(1, U.x - 0.01, U.y - R());
    target('h');
    EXPECT_EQ(last_status, no_target);
    EXPECT_TRUE(fake.messages.empty());
    // The striker for the peg has no hoop to run.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    put(1, h1.x, h1.y - 3);
    target('h');
    EXPECT_EQ(last_status, no_target);
}

TEST_F(target_spots, an_unknown_letter_should_not_happen) {
    roles(1, 3);
    target('Z');
    EXPECT_EQ(last_status, no_target);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "This should not happen");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
}

TEST_F(target_spots, the_rush_distance) {
    const double r4 = 4 * R();
    EXPECT_DOUBLE_EQ(a_find_rush_distance(0.5), r4);
    EXPECT_DOUBLE_EQ(a_find_rush_distance(1), r4);
    EXPECT_DOUBLE_EQ(a_find_rush_distance(10.5), r4 + (2 - r4) / 2);
    EXPECT_DOUBLE_EQ(a_find_rush_distance(20), 2);
    EXPECT_DOUBLE_EQ(a_find_rush_distance(35), 2);
}

TEST_F(target_spots, keeping_a_destination_on_the_lawn) {
    struct {
        const char* what;
        double d;
        spot from, to, expected;
    } const cases[] = {
        {"inside: unchanged", 1, {10, 10}, {20, 30}, {20, 30}},
        {"beyond the west boundary", 1, {10, 10}, {-10, 20}, {1, 10 + 10 * (10 - R0()) / 20}},
        {"band narrower than a radius", 0, {10, 10}, {-10, 20}, {0, 10 + 10 * (10 - R0()) / 20}},
        {"exactly at R0: not moved", 0, {10, 10}, {R0(), 20}, {R0(), 20}},
        // The x steps first; the y steps then take the line from the start to the moved point.
        {"beyond the north-east corner",
         1,
         {20, 30},
         {30, 40},
         {20 + 7 * (5 - R0()) / (8 - R0()), 34}},
    };
    for (const auto& c : cases) {
        spot p = c.to;
        a_replace_on_lawn(c.d, c.from.x, c.from.y, p.x, p.y);
        expect_at(p, c.expected, c.what);
    }
}

}  // namespace
}  // namespace tavelin
