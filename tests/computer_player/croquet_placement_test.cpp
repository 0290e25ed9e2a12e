#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "computer_player/croquet_placement.h"
#include "computer_player/path_test.h"
#include "computer_player/target_spots.h"
#include "foundation/angles.h"
#include "laws/placement_checks.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class croquet_placements : public testing::planner_test {
  protected:
    croquet_placement placed(char letter, char next_letter = 0) {
        croquet_placement p;
        a_find_placed(plan, letter, next_letter, p);
        return p;
    }
    spot work(int b) const { return {plan.work_x[b], plan.work_y[b]}; }
    // The placement touches the croqueted ball, stands free and has a clear path to the
    // striker's destination.
    void expect_usable(const croquet_placement& p, const char* what) {
        const spot P{p.placed_x, p.placed_y};
        const spot C = work(plan.plan_ball);
        EXPECT_NEAR(distance(P, C), 2 * R(), 1e-9) << what;
        EXPECT_TRUE(position_is_free(plan.plan_striker, plan.plan_ball, 0, P.x, P.y, plan.work_x,
                                     plan.work_y))
            << what;
        EXPECT_EQ(first_obstacle_on_path(plan.plan_striker, plan.plan_ball, 0, P.x, P.y,
                                         p.striker_x, p.striker_y, plan.work_x, plan.work_y),
                  path_clear)
            << what;
    }
};

// The take-offs in the open lawn: every letter finds a usable placement whose line to the
// destination leaves the croqueted ball at 89.5 degrees to the line of centres.
TEST_F(croquet_placements, take_offs_leave_at_89_5_degrees) {
    put(1, 8, 18);
    put(3, 8, 18 - 2 * R());
    put(2, 20, 20);
    put(4, 6, 30);
    struct {
        char letter;
        int next;
        int after_next;
        int status;
    } const cases[] = {
        {'A', 2, 4, 1},       {'H', route_hoop, no_role, 1}, {'J', route_hoop, no_role, 1},
        {'L', 3, no_role, 1}, {'N', 3, no_role, 1},          {'O', 3, no_role, 1},
        {'P', 3, no_role, 1}, {'Q', 3, no_role, 1},
    };
    for (const auto& c : cases) {
        roles(1, 3, c.next, c.after_next);
        if (c.letter == 'J') gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
        const croquet_placement p = placed(c.letter);
        gs.ball_state.next_point[1] = 1;
        const std::string what(1, c.letter);
        ASSERT_NE(p.status, no_placement) << what;
        expect_usable(p, what.c_str());
        const spot P{p.placed_x, p.placed_y};
        const spot C = work(3);
        const double off = angle_difference(bearing_angle(P.x, P.y, C.x, C.y),
                                            bearing_angle(P.x, P.y, p.striker_x, p.striker_y));
        EXPECT_NEAR(std::fabs(off), 89.5 * pi / 180, 1e-9) << what;
    }
}

TEST_F(croquet_placements, fixed_corner_targets_and_unknown_letters) {
    put(3, 14, 14);
    roles(1, 3, 3);
    struct {
        char letter;
        spot corner;
    } const corners[] = {
        {'N', {W() - 3, 3}}, {'O', {W() - 3, L() - 3}}, {'P', {3, L() - 3}}, {'Q', {3, 3}}};
    for (const auto& c : corners) {
        const croquet_placement p = placed(c.letter);
        EXPECT_EQ(p.striker_x, c.corner.x) << c.letter;
        EXPECT_EQ(p.striker_y, c.corner.y) << c.letter;
    }
    EXPECT_EQ(placed('D').status, no_placement);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "D not recognised");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);
}

TEST_F(croquet_placements, a_target_within_the_take_off_distance) {
    const double edge = 2 * R() * std::sin(89.5 * pi / 180);
    // The next ball so placed that the A target lies exactly at, or inside, the limit.
    put(3, 10, 10);
    put(2, 10 + edge, 10 + 3 * R());  // within 6r: the target is 3r clockwise of N's bearing to C
    roles(1, 3, 2);
    const croquet_placement p = placed('A');
    EXPECT_NE(p.status, 0);
    // A corner target on the croqueted ball itself: no take-off.
    put(3, 3, 3);
    roles(1, 3, 3);
    EXPECT_EQ(placed('Q').status, no_placement);
}

TEST_F(croquet_placements, a_blocked_side_gives_the_other_status) {
    // A ball standing on the first side's placement leaves only the second.
    put(3, 10, 5);
    roles(1, 3, 3);
    const croquet_placement open = placed('Q');
    ASSERT_EQ(open.status, 1);
    put(4, open.placed_x, open.placed_y);
    const croquet_placement other = placed('Q');
    EXPECT_EQ(other.status, 2);
    expect_usable(other, "second side");
    // With both sides blocked there is none.
    put(2, other.placed_x, other.placed_y);
    EXPECT_EQ(placed('Q').status, no_placement);
}

TEST_F(croquet_placements, take_off_to_the_rush_line) {
    put(1, 10, 10);
    put(3, 10, 10 - 2 * R());
    put(2, 16, 16);
    put(4, 22, 22);
    roles(1, 3, 2, 4);
    const croquet_placement p = placed('B', 'a');
    ASSERT_LT(p.status, no_placement);
    expect_usable(p, "B");
    // A striker for the peg, with both first candidates blocked, has no rush line to move to.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    roles(1, 3, 2, route_hoop);
    EXPECT_EQ(placed('B').status, no_placement);
}

TEST_F(croquet_placements, take_off_to_the_hoop_position) {
    const spot h1 = hoop(1);
    put(3, h1.x + 4, h1.y - 6);
    roles(1, 3, route_hoop);
    const croquet_placement p = placed('H');
    ASSERT_EQ(p.status, 1);
    expect_usable(p, "H");
    EXPECT_NEAR(p.striker_x, h1.x, 1e-12);
    EXPECT_NEAR(p.striker_y, h1.y - std::clamp(0.3 * std::hypot(4.0, 6.0), 3 * R(), 3.0), 1e-12);
}

// From beyond the hoop the take-off to the hoop position would run through the hoop: the
// striker goes beside the near upright instead, to stop against it.
TEST_F(croquet_placements, take_off_to_beside_the_upright) {
    const spot h1 = hoop(1);
    put(3, h1.x - 1, h1.y + 3);
    put(2, h1.x + 1, h1.y + 3);
    roles(1, 3, route_hoop);
    const croquet_placement beside = placed('H');
    ASSERT_EQ(beside.status, 3);
    expect_usable(beside, "beside the upright");
    const spot stop{beside.striker_x, beside.striker_y};
    // The stop lies in front of the hoop, on the line of the take-off.
    EXPECT_LT(stop.y, h1.y) << stop.x << " " << stop.y;
}

// Due north of the croqueted ball the line of the take-off runs due north or south: still a
// finite placement and stop.
TEST_F(croquet_placements, due_north_lines_stay_finite) {
    const spot h1 = hoop(1);
    for (const double dx : {-0.4, 0.0, 0.4}) {
        put(3, h1.x + dx, h1.y - 5);
        roles(1, 3, route_hoop);
        for (const char letter : {'A', 'B', 'C', 'H', 'I', 'J', 'K', 'L', 'N', 'O', 'P', 'Q'}) {
            const croquet_placement p = placed(letter);
            if (p.status == no_placement) continue;
            EXPECT_TRUE(std::isfinite(p.placed_x) && std::isfinite(p.placed_y) &&
                        std::isfinite(p.striker_x) && std::isfinite(p.striker_y))
                << letter;
        }
    }
}

// Balls on top of each other and of the hoop's centre: every letter gives a finite placement
// and target, or none.
TEST_F(croquet_placements, coincident_points_stay_finite) {
    const spot h1 = hoop(1);
    for (const spot at : {h1, peg_centre(), spot{10, 10}}) {
        for (const int b : {1, 2, 3}) put(b, at.x, at.y);
        for (const auto& [next, after] : {std::pair{2, route_hoop}, std::pair{2, 3}}) {
            roles(1, 3, next, after);
            for (const char letter : {'A', 'B', 'C', 'H', 'I', 'J', 'K', 'L', 'N', 'O', 'P', 'Q'}) {
                const croquet_placement p = placed(letter, 'b');
                if (p.status == no_placement) continue;
                EXPECT_TRUE(std::isfinite(p.placed_x) && std::isfinite(p.placed_y) &&
                            std::isfinite(p.striker_x) && std::isfinite(p.striker_y) &&
                            std::isfinite(p.croqueted_x) && std::isfinite(p.croqueted_y))
                    << letter;
            }
            for (const char letter : {'A', 'B', 'J', 'L', 'l', 'h', 'j'}) {
                double x = 0;
                double y = 0;
                int status = 1;
                a_find_target_spot(plan, letter, 'b', x, y, status);
                if (status == 99) continue;
                EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << letter;
            }
        }
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(croquet_placements, pioneer_and_rush) {
    // Ball 1 for hoop 1: the pioneer goes to hoop 2, the striker behind ball 2 to rush it to
    // hoop 1.
    put(3, 4, 8);
    put(2, 8, 10);
    roles(1, 3, 2, route_hoop);
    const croquet_placement p = placed('C');
    ASSERT_EQ(p.status, 1);
    const spot pioneer = hoop(2) - spot{0, 1.5 * gs.course.point_direction[2]};
    EXPECT_NEAR(p.croqueted_x, pioneer.x, 1e-12);
    EXPECT_NEAR(p.croqueted_y, pioneer.y, 1e-12);
    const spot P{p.placed_x, p.placed_y};
    const spot C{4, 8};
    // Placed straight behind C on the line from the pioneer's spot.
    EXPECT_NEAR(std::fabs(angle_difference(bearing_angle(P.x, P.y, C.x, C.y),
                                           bearing_angle(C.x, C.y, pioneer.x, pioneer.y))),
                0, 1e-9);
    // The striker's destination lies behind ball 2 on the line from the hoop position.
    const spot H = hoop(1) - spot{0, 1.5};
    const spot dest{p.striker_x, p.striker_y};
    EXPECT_NEAR(std::fabs(angle_difference(bearing_angle(H.x, H.y, 8, 10),
                                           bearing_angle(8, 10, dest.x, dest.y))),
                0, 1e-9);
}

TEST_F(croquet_placements, the_pioneer_spot_off_the_turning_hoops) {
    // Ball 1 for hoop 2: the hoop after next is hoop 3, run southward.
    ASSERT_EQ(gs.course.point_hoop[3], 3);
    ASSERT_EQ(gs.course.point_direction[3], -1);
    gs.ball_state.next_point[1] = 2;
    put(2, 20, 10);
    for (double x = 14; x < 27; ++x) {
        for (double y = 2; y < 20; ++y) {
            put(3, x, y);
            roles(1, 3, 2, route_hoop);
            const croquet_placement p = placed('C');
            if (p.status != 1) continue;
            EXPECT_NEAR(p.croqueted_x, hoop(3).x - 1, 1e-12);
            EXPECT_NEAR(p.croqueted_y, hoop(3).y - 1, 1e-12);
            return;
        }
    }
    ADD_FAILURE() << "no pioneer placement found";
}

TEST_F(croquet_placements, standard_approach) {
    const spot h1 = hoop(1);
    put(3, h1.x, h1.y - 4);
    roles(1, 3, route_hoop);
    // From 4 yards in front the croqueted ball cannot go through the hoop: it passes an upright,
    // and the striker goes in front of the hoop.
    const croquet_placement p = placed('I');
    ASSERT_GE(p.status, 2);
    ASSERT_LE(p.status, 5);
    const double Dp = 4 + 2 * R();
    EXPECT_NEAR(p.striker_y, h1.y - std::min(0.25 * Dp, 3.0), 1e-12);
    EXPECT_GT(p.croqueted_y, h1.y);
    // The croqueted ball on the hoop's centre: D' = 2r, k = 4r/3.
    put(3, h1.x, h1.y);
    const croquet_placement centre = placed('I');
    if (centre.status != no_placement) {
        EXPECT_NEAR(centre.striker_y, h1.y - 4 * R() / 3, 1e-12);
    }
    // Off to the side of the hoop the croqueted ball must pass an upright.
    put(3, h1.x + 2, h1.y - 1);
    const croquet_placement side = placed('I');
    ASSERT_NE(side.status, no_placement);
    EXPECT_GE(side.status, 1);
    EXPECT_LE(side.status, 5);
}

TEST_F(croquet_placements, only_the_partner_is_croqueted_onto_the_peg) {
    const spot peg = peg_centre();
    put(3, peg.x - 4, peg.y - 3);
    put(2, peg.x + 4, peg.y - 3);
    roles(1, 3, route_hoop);
    const croquet_placement p = placed('K');
    ASSERT_EQ(p.status, 1);
    const double dP = 5;
    const spot along = (1 / dP) * (peg - spot{peg.x - 4, peg.y - 3});
    const spot P{p.placed_x, p.placed_y};
    EXPECT_NEAR(p.striker_x, (P + 0.9 * dP * along).x, 1e-9);
    EXPECT_NEAR(p.croqueted_y, (spot{peg.x - 4, peg.y - 3} + 3.6 * dP * along).y, 1e-9);
    roles(1, 2, route_hoop);
    EXPECT_EQ(placed('K').status, no_placement);
}

}  // namespace
}  // namespace tavelin
