/*
 * Tests the two checks made before a stroke: whether a ball may stand at a point, and whether the
 * mallet can swing there. The fixture starts the program, applies the options and clears the lawn.
 * Each test then edits the shared state gs and asks again through free_at or swing. Limits are
 * built from the same equipment dimensions that gs holds, so the tests follow the sizes in force
 * and probe just inside and outside each limit.
 */
#include "laws/placement_checks.h"

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class placement_checks : public testing::game_test {
  protected:
    void SetUp() override {
        start_program({});
        apply_game_options();
        testing::clear_lawn(1);
    }
    static double R() { return gs.equipment_dimensions.ball_radius; }
    // Reads the ball positions from gs at the time of the call, so a ball placed just before
    // counts. Balls are numbered from 1, so the default 0 excludes none.
    static bool free_at(double x, double y, int excluded = 0) {
        return position_is_free(excluded, 0, 0, x, y, gs.ball_state.ball_x, gs.ball_state.ball_y);
    }
    // The text of the check, "clear" when the swing is clear.
    static std::string swing(double x, double y, double bearing) {
        // Preset so that a check that finds nothing and leaves the text alone reads as clear; the
        // expectation below ties the returned flag to the text.
        std::string text = "clear";
        const bool clear = mallet_is_clear(1, x, y, bearing, text);
        EXPECT_EQ(clear, text == "clear");
        return text;
    }
};

TEST_F(placement_checks, a_ball_may_touch_but_not_overlap_a_ball_the_peg_or_an_upright) {
    testing::place_ball(2, 0, 10);
    EXPECT_TRUE(free_at(2 * R(), 10));
    EXPECT_FALSE(free_at(2 * R() - 1e-9, 10));
    EXPECT_TRUE(free_at(0, 10, 2));  // the excluded ball itself is no obstacle
    // Every listed ball counts, whatever its status.
    gs.ball_state.ball_status[2] = pegged_out;
    EXPECT_FALSE(free_at(0, 10));

    const auto& sizes = gs.equipment_dimensions;
    const double peg_reach = sizes.peg_radius + R();
    // The 1e-9 margin on both sides keeps rounding in 14 + peg_reach from deciding the result.
    EXPECT_TRUE(free_at(14 + peg_reach + 1e-9, 17.5));
    EXPECT_FALSE(free_at(14 + peg_reach - 1e-9, 17.5));
    const double upright_reach = sizes.upright_radius + R();
    const double ux = gs.course.upright_x[9];
    const double uy = gs.course.upright_y[9];
    EXPECT_TRUE(free_at(ux, uy - upright_reach - 1e-9));
    EXPECT_FALSE(free_at(ux, uy - upright_reach + 1e-9));
    // The game without centre hoops has no uprights of hoops 5 and 6.
    gs.game_options.game_type = 5;
    EXPECT_TRUE(free_at(ux, uy));
}

TEST_F(placement_checks, only_what_lies_behind_the_ball_within_the_swing_impedes_it) {
    const auto& sizes = gs.equipment_dimensions;
    const double side_reach = 1.1 * sizes.mallet_width / 2 + R();
    const double back_reach = 4 * R() + sizes.mallet_length;
    struct swing_case {
        double x, y;  // of the red ball, the striker at (10, 10) aiming north
        int status;
        bool impedes;
    };
    // Both reaches are exclusive: a ball exactly at the limit no longer impedes. The last three
    // rows put Red 1 yard straight behind the striker, where a ball in play would impede, so the
    // status alone clears them.
    const swing_case cases[] = {
        {10, 10 - back_reach + 1e-9, in_play, true},
        {10, 10 - back_reach, in_play, false},
        {10 + side_reach - 1e-9, 9, in_play, true},
        {10 + side_reach, 9, in_play, false},
        {10, 10.6, in_play, false},  // in front, however close
        {10.6, 10, in_play, false},  // exactly square to the stroke
        {10, 9, not_started, false},
        {10, 9, in_hand, false},
        {10, 9, pegged_out, false},
    };
    for (const auto& c : cases) {
        testing::place_ball(2, c.x, c.y);
        gs.ball_state.ball_status[2] = c.status;
        EXPECT_EQ(swing(10, 10, 0), c.impedes ? "Mallet impeded by Red ball" : "clear")
            << c.x << " " << c.y << " " << c.status;
    }
}

TEST_F(placement_checks, the_swing_names_the_first_thing_in_its_way) {
    const double ux = gs.course.upright_x[5];  // the west upright of hoop 3
    const double uy = gs.course.upright_y[5];
    EXPECT_EQ(swing(ux, uy - 0.5, 0), "clear");
    // Bearing pi aims south, which puts the upright 0.5 behind the striker instead of in front.
    EXPECT_EQ(swing(ux, uy - 0.5, pi), "Mallet impeded by Hoop  3");
    gs.game_options.terminology = wicket_and_stake;
    EXPECT_EQ(swing(ux, uy - 0.5, pi), "Mallet impeded by Wicket  3");
    EXPECT_EQ(swing(14, 18.5, 0), "Mallet impeded by Stake");
    gs.game_options.terminology = hoop_and_peg;
    EXPECT_EQ(swing(14, 18.5, 0), "Mallet impeded by Peg");

    // A ball comes before an upright, and an upright before the peg.
    testing::place_ball(4, ux, uy + 0.8);
    // Yellow is 1.3 behind the striker and the upright 0.5, so the order goes by kind, not by
    // distance.
    EXPECT_EQ(swing(ux, uy - 0.5, pi), "Mallet impeded by Yellow ball");
    testing::place_ball(4, 1, 1);
    gs.course.upright_x[12] = 14;
    gs.course.upright_y[12] = 19;
    // Hoop 6's upright now stands 0.5 behind the striker and the peg 2 behind. Game type 5 drops
    // that upright, which leaves the peg to be named.
    EXPECT_EQ(swing(14, 19.5, 0), "Mallet impeded by Hoop  6");
    gs.game_options.game_type = 5;
    EXPECT_EQ(swing(14, 19.5, 0), "Mallet impeded by Peg");
}

}  // namespace
}  // namespace tavelin
