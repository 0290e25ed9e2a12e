/*
 * Checks the rule that turns a ball's next point into the place of its clip: crown, upright, peg
 * or not shown, and at which hoop. A table walks through courses and laws for ball 1, choosing the
 * game, setting the ball's status and point in the global state and then asking clip_position(). A
 * last test shows that the ball's status can hide a clip whatever its point.
 */
#include "views3d/clip_position.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "views3d/perspective_fixture.h"

namespace tavelin {
namespace {

using clip_position_test = testing::perspective_lawn;

// The clip of ball 1 for each point of a course, read from the point's hoop and name.
TEST_F(clip_position_test, follows_the_hoop_and_name_of_the_point_in_every_kind_of_course) {
    using enum clip_place_code;
    // One row: the game, the laws and the point, then the place expected. The hoop is 0 on the peg
    // and for a clip not shown.
    struct clip_case {
        const char* what;
        int game_type, laws, next_point;
        clip_place_code code;
        int hoop;
    };
    // The back hoops 1-back to rover are hoops 2, 1, 4, 3, 6 and 5, and the starting hoop shifts
    // their point numbers. From hoop 3, points 1 to 4 are hoops 3 to 6, so point 8 is the fourth
    // back hoop, 4-back, at hoop 3, and point 11 is the peg.
    const clip_case cases[] = {
        {"standard: hoop 6", standard_26, association_laws, 6, on_crown, 6},
        {"standard: 1-back", standard_26, association_laws, 7, on_upright, 2},
        {"standard: rover", standard_26, association_laws, 12, on_upright, 5},
        {"standard: the peg", standard_26, association_laws, 13, on_peg, 0},
        {"standard: pegged out", standard_26, association_laws, 14, not_shown, 0},
        // From hoop 3: points 5 to 10 are the back hoops, though numbered 6 or less.
        {"from hoop 3: hoop 3", start_hoop3_22, association_laws, 1, on_crown, 3},
        {"from hoop 3: hoop 6", start_hoop3_22, association_laws, 4, on_crown, 6},
        {"from hoop 3: 1-back", start_hoop3_22, association_laws, 5, on_upright, 2},
        {"from hoop 3: 4-back", start_hoop3_22, association_laws, 8, on_upright, 3},
        {"from hoop 3: the peg", start_hoop3_22, association_laws, 11, on_peg, 0},
        {"from hoop 5: hoop 5", start_hoop5_18, association_laws, 1, on_crown, 5},
        {"from hoop 5: 1-back", start_hoop5_18, association_laws, 3, on_upright, 2},
        {"from hoop 5: rover", start_hoop5_18, usca_laws, 8, on_upright, 5},
        {"from hoop 5: the stake", start_hoop5_18, usca_laws, 9, on_peg, 0},
        {"wickets", standard_26, usca_laws, 2, on_crown, 2},
        {"no centre hoops: 1-back", no_centre_hoops_18, association_laws, 5, on_upright, 2},
        // The golf course ends at a hoop, where the clip goes; the American one at the stake.
        {"golf: the last hoop", golf_7, wcf_golf_laws, 7, on_upright, 2},
        {"golf 13: hoop 3 again", golf_13, association_laws, 13, on_crown, 3},
        {"golf: the stake", golf_7, usca_laws, 7, on_peg, 0},
        {"golf: finished", golf_7, wcf_golf_laws, 8, not_shown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also sets the terminology that goes with the laws and applies the options, so each row
        // starts from its own course.
        play(c.game_type, c.laws);
        // In play, so that the point alone decides the place.
        gs.ball_state.ball_status[1] = in_play;
        gs.ball_state.next_point[1] = c.next_point;
        const clip_place place = clip_position(1);
        EXPECT_EQ(place.code, c.code);
        EXPECT_EQ(place.hoop, c.hoop);
    }
}

TEST_F(clip_position_test, a_pegged_out_ball_has_no_clip) {
    gs.ball_state.ball_status[2] = pegged_out;
    // Point 13 would put the clip of a ball in play on the peg, so the hidden clip here comes from
    // the status.
    gs.ball_state.next_point[2] = 13;
    EXPECT_EQ(clip_position(2).code, clip_place_code::not_shown);
}

}  // namespace
}  // namespace tavelin
