/*
 * Checks the outlines and colours that setup_corner_flags works out from the lawn size and flag
 * height in the shared state gs, which must therefore be set before the call.
 */
#include "main_window/corner_flags.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class corner_flags : public testing::game_test {};

TEST_F(corner_flags, outlines_the_flags_in_both_views) {
    gs.lawn_geometry.lawn_length = 17.5;
    gs.lawn_geometry.lawn_width = 14;
    gs.equipment_dimensions.flag_height = 0.5;
    setup_corner_flags();
    // foot, top, second and third corner of each flag
    const double outlines[9][4][2] = {
        {},
        {{0, 0}, {-0.5, -0.5}, {-0.3, -0.3}, {0, -0.8}},
        {{0, 17.5}, {-0.5, 18}, {-0.3, 17.8}, {-0.8, 17.5}},
        {{14, 17.5}, {14.5, 18}, {14.3, 17.8}, {14, 18.3}},
        {{14, 0}, {14.5, -0.5}, {14.3, -0.3}, {14.8, 0}},
        {{0, 0}, {0, 0.5}, {0, 0.3}, {0.3, 0.4}},
        {{8.75, 5.25}, {8.75, 5.75}, {8.75, 5.55}, {9.05, 5.65}},
        {{22.75, 5.25}, {22.75, 5.75}, {22.75, 5.55}, {23.05, 5.65}},
        {{14, 0}, {14, 0.5}, {14, 0.3}, {14.3, 0.4}},
    };
    // Flags 5 to 8 take the corners in the same order as 1 to 4, but distance up the lawn goes
    // half into x and 0.3 into height: the corner at (0, 17.5) has its foot at (8.75, 5.25).
    for (int flag = 1; flag <= 8; ++flag) {
        for (int point = 0; point <= 3; ++point) {
            SCOPED_TRACE("flag " + std::to_string(flag) + ", point " + std::to_string(point));
            const auto& shape = gs.drawing_palette.flag_shape[flag][point];
            // Elements 1 and 2 hold x and y, while the expected pairs count from 0.
            EXPECT_NEAR(shape[1], outlines[flag][point][0], 1e-12);
            EXPECT_NEAR(shape[2], outlines[flag][point][1], 1e-12);
        }
    }
    EXPECT_EQ(
        gs.drawing_palette.flag_colours,
        (std::array<long, 5>{0, rgb(0, 0, 128), rgb(128, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0)}));
}

}  // namespace
}  // namespace tavelin
