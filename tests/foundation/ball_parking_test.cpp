/*
 * Checks where balls go when they are parked or taken in hand, and how contacts between balls are
 * recorded. Both parts work on the shared game state after a full program start. An x of -1 marks
 * a ball off the lawn to the west, and its y depends on the ball's number and the magnification.
 */
#include "foundation/ball_parking.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class ball_parking : public testing::game_test {
  protected:
    void SetUp() override { ASSERT_TRUE(start_program({})); }
};

TEST_F(ball_parking, parks_balls_west_of_the_lawn_at_each_magnification) {
    struct parking_case {
        double magnification;
        double parked[4];
        double in_hand[4];
    };
    // The step between neighbouring balls grows in proportion to the magnification: parked balls
    // lie 0.11076 apart at 1 and 0.55382 apart at 5.
    const parking_case cases[] = {
        {1,
         {2.387673611111111, 2.2769097222222223, 2.166145833333333, 2.0553819444444446},
         {17.625868055555557, 17.75173611111111, 17.877604166666668, 18.00347222222222}},
        {5,
         {3.938368055555556, 3.384548611111111, 2.830729166666667, 2.2769097222222223},
         {18.12934027777778, 18.758680555555557, 19.388020833333332, 20.01736111111111}},
        {8,
         {5.10138888888889, 4.215277777777778, 3.3291666666666666, 2.4430555555555555},
         {18.506944444444443, 19.51388888888889, 20.520833333333332, 21.52777777777778}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magnification);
        gs.display_settings.magnification = c.magnification;
        apply_game_options();
        for (int b = 1; b <= 4; ++b) {
            // Puts the ball on the lawn first, so that the -1 must come from park_ball.
            gs.ball_state.ball_x[b] = 10;
            park_ball(b);
            EXPECT_EQ(gs.ball_state.ball_x[b], -1);
            EXPECT_NEAR(gs.ball_state.ball_y[b], c.parked[b - 1], 1e-14) << "ball " << b;
            take_ball_in_hand(b);
            EXPECT_EQ(gs.ball_state.ball_x[b], -1);
            EXPECT_NEAR(gs.ball_state.ball_y[b], c.in_hand[b - 1], 1e-14) << "ball " << b;
        }
    }
}

TEST_F(ball_parking, contacts_stay_symmetric_with_an_empty_diagonal) {
    // One call sets both halves of the matrix, whichever ball is named first: (4, 2) is read back
    // as [2][4], and (3, 1) clears what (1, 3) set. A ball's contact with itself is ignored.
    set_contact(1, 3, 1);
    set_contact(4, 2, 1);
    set_contact(2, 2, 1);
    const auto& contacts = gs.ball_state.contact_matrix;
    EXPECT_EQ(contacts[1][3], 1);
    EXPECT_EQ(contacts[3][1], 1);
    EXPECT_EQ(contacts[2][4], 1);
    EXPECT_EQ(contacts[2][2], 0);
    set_contact(3, 1, 0);
    EXPECT_EQ(contacts[1][3], 0);
    EXPECT_EQ(contacts[3][1], 0);
}

}  // namespace
}  // namespace tavelin
