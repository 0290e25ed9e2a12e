#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "computer_player/hoop_shot_plan.h"
#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "physics/simulate_stroke.h"
#include "physics/stroke_start.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class hoop_shots : public testing::planner_test {
  protected:
    hoop_shot shot_from(double x, double y) {
        testing::place_ball(1, x, y);
        return plan_hoop_shot(1, x, y);
    }
    // The point d yards from hoop h's centre, `degrees` off its running line on the side from
    // which it is run (positive: to the west for a hoop run northward).
    static spot off_line(int h, int direction, double d, double degrees) {
        const double a = degrees * pi / 180;
        return hoop(h) - spot{direction * d * std::sin(a), direction * d * std::cos(a)};
    }
    static double offset() { return gs.equipment_dimensions.upright_offset; }
};

TEST_F(hoop_shots, a_ball_with_no_hoop_to_run_has_no_shot) {
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;  // for the peg
    const hoop_shot shot = shot_from(7, 4);
    EXPECT_NE(shot.result, 0);
    EXPECT_EQ(shot.aim_x, 0);
    EXPECT_EQ(shot.aim_y, 0);
    EXPECT_EQ(shot.strength, 0);
}

TEST_F(hoop_shots, only_angles_below_40_degrees_qualify) {
    const spot wide = off_line(1, 1, 3, 40.0001);
    EXPECT_EQ(shot_from(wide.x, wide.y).result, hoop_too_far_off_line);
    const spot narrow = off_line(1, 1, 3, 39.9);
    EXPECT_NE(shot_from(narrow.x, narrow.y).result, hoop_too_far_off_line);
}

// The aim passes between the uprights whichever side of the hoop's line the ball stands: the
// ball's own hoop is no obstacle, and a ball on the line turns its aim inside the east upright.
TEST_F(hoop_shots, the_aim_passes_between_the_uprights) {
    struct {
        const char* what;
        int hoop, direction;
        double west_of_line, short_of_hoop;
    } const cases[] = {
        {"half a yard west, hoop run north", 1, 1, 0.5, 3},
        {"half a yard east, hoop run north", 1, 1, -0.5, 3},
        {"on the line, hoop run north", 1, 1, 0, 3},
        {"half a yard west, hoop run south", 3, -1, 0.5, 3},
        {"on the line, hoop run south", 3, -1, 0, 3},
    };
    for (const auto& c : cases) {
        testing::clear_lawn();
        gs.ball_state.next_point[1] = c.hoop == 1 ? 1 : 3;
        const spot centre = hoop(c.hoop);
        const spot from = centre - spot{c.west_of_line, c.direction * c.short_of_hoop};
        const hoop_shot shot = shot_from(from.x, from.y);
        ASSERT_EQ(shot.result, 0) << c.what;
        EXPECT_EQ(shot.strength, 8) << c.what;
        // Where the line of aim crosses the hoop's line.
        const double t = (centre.y - from.y) / (shot.aim_y - from.y);
        const double crossing = from.x + t * (shot.aim_x - from.x);
        EXPECT_LT(std::fabs(crossing - centre.x), offset() - ur() - R() + 1e-3) << c.what;
    }
}

TEST_F(hoop_shots, a_ball_within_reach_of_its_upright_aims_at_the_hoop_centre) {
    const spot from = off_line(1, 1, 0.25, 25);
    ASSERT_LT(distance(from, upright_centre(1)), offset());
    const hoop_shot shot = shot_from(from.x, from.y);
    EXPECT_NEAR(shot.aim_x, hoop(1).x, 1e-12);
    EXPECT_NEAR(shot.aim_y, hoop(1).y, 1e-12);
    // The hoop itself is no obstacle now; standing this close, the ball touches the upright.
    EXPECT_EQ(shot.result, upright_obstacle(1));
}

TEST_F(hoop_shots, strength_obstacles_and_the_mallet) {
    // From far away the strength is the lawn's maximum.
    gs.lawn_friction.max_hit_distance = 20;
    const hoop_shot far = shot_from(hoop(1).x, 0.3);
    ASSERT_EQ(far.result, 0);
    EXPECT_EQ(far.strength, std::min(std::floor(2 * (hoop(1).y - 0.3) + 2), 20.0));
    gs.lawn_friction.max_hit_distance = 5;
    EXPECT_EQ(shot_from(hoop(1).x, hoop(1).y - 3).strength, 5);

    // A ball in the way reports its number; one behind the striker impedes the mallet.
    testing::place_ball(2, hoop(1).x, hoop(1).y - 1.5);
    EXPECT_EQ(shot_from(hoop(1).x, hoop(1).y - 3).result, 2);
    testing::place_ball(2, hoop(1).x, hoop(1).y - 3 - 2 * R() - 0.01);
    EXPECT_EQ(shot_from(hoop(1).x, hoop(1).y - 3).result, mallet_impeded);
}

// Every hoop shot the plan finds from spots in front of a hoop, struck as planned with perfect
// shooting, runs the hoop in the real stroke simulation.
TEST_F(hoop_shots, every_shot_found_runs_the_hoop) {
    struct {
        int point;
        int hoop, direction;
    } const hoops[] = {{1, 1, 1}, {3, 3, -1}, {6, 6, 1}};
    std::mt19937 random(16122026);
    std::uniform_real_distribution<double> distance_to(0.6, 8);
    std::uniform_real_distribution<double> angle(-39.9, 39.9);
    int shots = 0;
    for (const auto& h : hoops) {
        ASSERT_EQ(gs.course.point_hoop[h.point], h.hoop);
        ASSERT_EQ(gs.course.point_direction[h.point], h.direction);
        for (int trial = 0; trial < 60; ++trial) {
            testing::clear_lawn();
            gs.ball_state.next_point[1] = h.point;
            const spot from = off_line(h.hoop, h.direction, distance_to(random), angle(random));
            const hoop_shot shot = shot_from(from.x, from.y);
            if (shot.result != 0) continue;
            ++shots;
            write_resting_records();
            testing::strike_ball(1, shot.strength,
                                 bearing_angle(from.x, from.y, shot.aim_x, shot.aim_y));
            simulate_stroke();
            EXPECT_EQ(gs.ball_state.next_point[1], h.point + 1)
                << "hoop " << h.hoop << " from " << from.x << ", " << from.y;
        }
    }
    EXPECT_GT(shots, 100);
}

}  // namespace
}  // namespace tavelin
