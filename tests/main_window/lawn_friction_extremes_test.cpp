#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/max_hit_distance.h"
#include "foundation/setting_ranges.h"
#include "main_window/computer_position_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

class lawn_friction_extremes : public testing::computer_position_test {
  protected:
    // Blue has roqueted red near its hoop, with black and yellow about the lawn: the planner
    // weighs every route of the break before it places blue for the croquet stroke.
    void lay_out_croquet(int laws) {
        lay_out(laws, standard_26, {{10, 12, 2}, {11, 13, 3}, {20, 20, 1}, {8, 25, 1}}, {0, 1, 2},
                1, 9);
        auto& turn = gs.turn_state;
        turn.striker = 1;
        turn.croqueted_ball = 2;
        turn.roqueted_ball = 2;
        turn.next_shot_state = place_for_croquet;
        gs.ball_state.roqueted_this_turn[2] = 1;
        gs.ball_state.deadness[1][2] = 1;
    }

    // Golf: every ball for hoop 3, blue to play, which the trial search plays when it has no
    // straight hoop shot.
    void lay_out_golf() {
        lay_out(wcf_golf_laws, golf_13, {{25, 20, 3}, {6, 8, 3}, {18, 30, 3}, {30, 4, 3}},
                {0, 1, 1}, 1, 9);
    }

    static bool balls_lie_at_finite_places() {
        for (int b = 1; b <= 4; ++b) {
            if (!std::isfinite(gs.ball_state.ball_x[b]) || !std::isfinite(gs.ball_state.ball_y[b]))
                return false;
        }
        return true;
    }
};

// At every corner of the friction coefficients' ranges, and at both ends of the lawn speed,
// which scales the shooting errors, the computer plans and plays its stroke under each code.
TEST_F(lawn_friction_extremes, the_computer_plans_and_plays_at_every_corner) {
    const value_range mu = friction_coefficient_range;
    struct corner {
        double sliding, rolling, lawn_speed;
    };
    const corner corners[] = {
        {mu.lowest, mu.lowest, lawn_speed_range.lowest},
        {mu.lowest, mu.highest, lawn_speed_range.highest},
        {mu.highest, mu.lowest, lawn_speed_range.highest},
        {mu.highest, mu.highest, lawn_speed_range.lowest},
    };
    for (const int laws : {association_laws, usca_laws, wcf_golf_laws}) {
        for (const corner& c : corners) {
            SCOPED_TRACE("laws " + std::to_string(laws) + ", sliding " + std::to_string(c.sliding) +
                         ", rolling " + std::to_string(c.rolling) + ", lawn speed " +
                         std::to_string(c.lawn_speed));
            if (laws == wcf_golf_laws) {
                lay_out_golf();
            } else {
                lay_out_croquet(laws);
            }
            gs.display_settings.perfect_shooting = 0;
            gs.lawn_friction = {c.lawn_speed, c.sliding / c.rolling, c.sliding, c.rolling, 0};
            update_max_distance_gauge();
            const long strokes = tvln_f1.strokes_played;
            play();
            EXPECT_GT(tvln_f1.strokes_played, strokes) << log();
            EXPECT_TRUE(balls_lie_at_finite_places());
        }
    }
}

// On the slowest lawn the longest stroke is 2 yards.  Red lies 3 yards in front of hoop 1 with
// balls it could roquet about it, none of which the lawn lets it take anywhere: the computer
// takes red up to the hoop and through it within a few turns, where it used to plan breaks that
// the lawn cannot carry, turn after turn.
TEST_F(lawn_friction_extremes, on_the_slowest_lawn_a_ball_3_yards_in_front_runs_its_hoop) {
    struct layout {
        const char* name;
        std::vector<ball_at> balls;
    };
    const layout layouts[] = {
        {"blue just ahead of red, yellow beside it",
         {{7.5, 5.2, 3}, {7, 4, 1}, {20, 20, 1}, {6, 3.5, 6}}},
        {"blue and black beside red, yellow pegged out",
         {{8, 3.2, 1}, {7, 4, 1}, {6, 2.5, 1}, {-1, 2.277, 14, pegged_out}}},
    };
    constexpr long first_turn = 109;
    for (const layout& l : layouts) {
        SCOPED_TRACE(l.name);
        lay_out(association_laws, standard_26, l.balls, {0, 10, 10}, 2, first_turn);
        gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
        update_max_distance_gauge();
        ASSERT_EQ(gs.lawn_friction.max_hit_distance, 2);
        // Red's side plays two turns of these.
        for (int actions = 0; actions < 40 && gs.turn_state.number_of_turns <= first_turn + 3 &&
                              gs.ball_state.next_point[2] == 1;
             ++actions)
            play();
        EXPECT_EQ(gs.ball_state.next_point[2], 2) << log();
        EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    }
}

// A four-point game on the slowest lawn, all four balls for the peg and clustered by hoop 2 after
// a long stalemate: no peg-out is within the lawn's reach, and the computer walks a ball up to the
// peg.  It used to take the course's hoop for the peg point, hoop 2, and the balls played round
// that hoop, which scores nothing, for ever.
TEST_F(lawn_friction_extremes, on_the_slowest_lawn_balls_all_for_the_peg_walk_up_to_it) {
    lay_out(association_laws, four_point,
            {{5.568, 6.411, 2}, {6.599, 9.832, 2}, {5.602, 27.083, 2}, {6.938, 27.119, 2}},
            {0, 2, 2}, 1, 300);
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    update_max_distance_gauge();
    for (int actions = 0; actions < 1000 && state() != game_over; ++actions) play();
    EXPECT_EQ(state(), game_over) << log();
    EXPECT_LE(gs.turn_state.number_of_turns, 400);
}

}  // namespace
}  // namespace tavelin
