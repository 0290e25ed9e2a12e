#include "main_window/american_deadness.h"

#include "foundation/course_table.h"
#include "main_window/computer_position_fixture.h"

namespace tavelin {
namespace {

class american_deadness : public testing::computer_position_test {};

// Two rovers, each of which roqueted the other last: neither may roquet the other again, and the
// planner is not offered it, so the computer commits no fault (it used to, turn after turn).
TEST_F(american_deadness, a_rover_plans_no_roquet_of_the_ball_it_roqueted_last) {
    lay_out(usca_laws, peg_after_hoop6_14,
            {{-1, 3.938, 8, pegged_out},
             {-1, 3.385, 8, pegged_out},
             {13.906, 26.620, 7},
             {14.723, 26.115, 7}},
            {0, 7, 7}, 2, 60);
    gs.ball_state.last_roqueted[3] = 4;
    gs.ball_state.last_roqueted[4] = 3;
    play();  // the ball chosen
    ASSERT_EQ(gs.turn_state.striker, 4);
    play();
    EXPECT_FALSE(listed_route_starting("4 43")) << log();
    EXPECT_FALSE(logged("Fault under USCA Law 32")) << log();
    EXPECT_EQ(gs.ball_state.roqueted_this_turn, (per_ball<int>{0, 0, 0, 0, 0}));
}

// Dead on a ball, or before its first wicket, the striker is shown the balls it may not roquet
// as roqueted, and only while they are shown; the Association laws show nothing.
TEST_F(american_deadness, shows_the_balls_the_striker_may_not_roquet_while_it_lives) {
    struct shown_case {
        int laws;
        int striker_next_point;
        bool dead_on_red;
        per_ball<int> shown;
    };
    const std::vector<shown_case> cases = {
        {usca_laws, 3, true, {0, 0, 1, 0, 0}},
        {usca_laws, 3, false, {0, 0, 0, 0, 0}},
        {usca_laws, 1, false, {0, 1, 1, 1, 1}},
        {association_laws, 3, true, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laws * 10 + c.striker_next_point);
        lay_out(c.laws, standard_26,
                {{5, 5, c.striker_next_point}, {9, 9, 3}, {13, 13, 3}, {20, 20, 3}}, {0, 2, 4}, 1,
                20);
        gs.turn_state.striker = 1;
        gs.ball_state.deadness[1][2] = c.dead_on_red ? 1 : 0;
        {
            const american_deadness_shown shown;
            for (int b = 2; b <= 4; ++b)
                EXPECT_EQ(gs.ball_state.roqueted_this_turn[b], c.shown[b]) << b;
        }
        EXPECT_EQ(gs.ball_state.roqueted_this_turn, (per_ball<int>{0, 0, 0, 0, 0}));
    }
}

}  // namespace
}  // namespace tavelin
