/*
 * Checks how the chosen game options become a playable lawn. The tests write options into the
 * shared state gs, call apply_game_options and read back what it derived: lawn and hoop positions,
 * equipment sizes, upright colours, points, boundary distances, and the captions and colours of
 * the main window's controls. Options must be in place before the call, since nothing is derived
 * until then. Most tests run a table of cases through one started program, so a case also shows
 * that the values of the case before it are replaced.
 */
#include "main_window/lawn_setup.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class lawn_setup : public testing::game_test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a program
    // that failed to start.
    void SetUp() override { ASSERT_TRUE(start_program({})); }

    // Laws and terminology change together, as the wicket and stake wording belongs to the USCA
    // laws. Rules and handicap format are not touched here; a caller that needs them sets them
    // first.
    void apply(int laws, int game_type) {
        gs.game_options.laws = laws;
        gs.game_options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        gs.game_options.game_type = game_type;
        set_game_type_captions();
        apply_game_options();
    }
};

// Each size is a fraction of the full 35 by 28 lawn: three quarters, a half, a quarter. The hoops
// keep their proportions, so on the full lawn hoop 1 stands at 28/4 = 7, 35/5 = 7 and hoop 3 at
// 21, 28. Row 0 of the tables is filler, because hoops and flags are numbered from 1.
TEST_F(lawn_setup, lays_out_the_lawn_hoops_and_flags_at_each_size) {
    struct lawn_case {
        int size;
        double length, width;
    };
    const lawn_case cases[] = {{1, 35, 28}, {2, 26.25, 21}, {3, 17.5, 14}, {4, 8.75, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        gs.game_options.lawn_size = c.size;
        apply_game_options();
        const auto& lawn = gs.lawn_geometry;
        EXPECT_EQ(lawn.lawn_length, c.length);
        EXPECT_EQ(lawn.lawn_width, c.width);
        const double L = c.length, W = c.width;
        const double hoops[7][2] = {{0, 0},
                                    {W / 4, L / 5},
                                    {W / 4, 4 * L / 5},
                                    {3 * W / 4, 4 * L / 5},
                                    {3 * W / 4, L / 5},
                                    {W / 2, 3 * L / 10},
                                    {W / 2, 7 * L / 10}};
        for (int h = 1; h <= 6; ++h) {
            // Compared within a few units in the last place, because a product such as 4 * L / 5
            // may round differently when its operations are ordered otherwise.
            EXPECT_DOUBLE_EQ(gs.course.hoop_x[h], hoops[h][0]) << "hoop " << h;
            EXPECT_DOUBLE_EQ(gs.course.hoop_y[h], hoops[h][1]) << "hoop " << h;
        }
        // The flags stand in the corners south-west, north-west, north-east, south-east.
        const double flags[5][2] = {{0, 0}, {0, 0}, {0, L}, {W, L}, {W, 0}};
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(lawn.corner_flag_x[f], flags[f][0]) << "flag " << f;
            EXPECT_EQ(lawn.corner_flag_y[f], flags[f][1]) << "flag " << f;
        }
        // The perspective view looks at the peg in the middle of the lawn.
        EXPECT_EQ(gs.view3d.centre_x, W / 2);
        EXPECT_EQ(gs.view3d.centre_y, L / 2);
        EXPECT_EQ(gs.drawing_palette.flag_shape[3][0][1], W);
        EXPECT_EQ(gs.drawing_palette.flag_shape[3][0][2], L);
    }
    // The quarter-size lawn of the last case is still laid out: 7/4 and 8.75/5 both give 1.75.
    EXPECT_EQ(gs.course.hoop_x[1], 1.75);
    EXPECT_EQ(gs.course.hoop_y[1], 1.75);
}

// Size 7 is none of the four sizes. The half-size lawn is applied first so that a lawn left alone
// can be told from one reset to full size.
TEST_F(lawn_setup, an_unknown_lawn_size_keeps_the_lawn) {
    gs.game_options.lawn_size = 3;
    apply_game_options();
    gs.game_options.lawn_size = 7;
    apply_game_options();
    EXPECT_EQ(gs.lawn_geometry.lawn_length, 17.5);
    EXPECT_EQ(gs.lawn_geometry.lawn_width, 14);
}

// The upright offset runs from the hoop's centre to an upright's centre: ball radius, upright
// radius and half the clearance width, all magnified. For magnification 1 and clearance 4 that is
// 0.050347 + 0.008681 + 0.001736 = 0.060764, and magnification 8 gives eight times as much,
// 0.486111.
TEST_F(lawn_setup, magnifies_the_equipment_and_places_the_uprights) {
    struct size_case {
        double magnification;
        int clearance;
        double upright_offset;
    };
    const size_case cases[] = {
        {1, 1, 0.05946180555555555}, {1, 4, 0.060763888888888895}, {2, 4, 0.12152777777777779},
        {3, 6, 0.18489583333333331}, {5, 4, 0.3038194444444445},   {5, 6, 0.3081597222222222},
        {8, 1, 0.4756944444444444},  {8, 4, 0.48611111111111116},
    };
    gs.game_options.lawn_size = half_size;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.magnification) + " x, clearance " +
                     std::to_string(c.clearance));
        gs.display_settings.magnification = c.magnification;
        gs.game_options.hoop_clearance = c.clearance;
        apply_game_options();
        const auto& sizes = gs.equipment_dimensions;
        const double m = c.magnification;
        EXPECT_NEAR(sizes.upright_offset, c.upright_offset, 1e-15);
        EXPECT_NEAR(sizes.hoop_clearance_width, m * c.clearance / 1152.0, 1e-15);
        EXPECT_NEAR(sizes.ball_radius, m * 3.625 / 72, 1e-15);
        // The added 1e-6 is not magnified, and the tolerance is fine enough to notice if it were.
        EXPECT_NEAR(sizes.ball_contact_radius, m * 3.625 / 72 + 1e-6, 1e-15);
        EXPECT_NEAR(sizes.upright_radius, m * 0.625 / 72, 1e-15);
        EXPECT_NEAR(sizes.peg_radius, m * 1.5 / 72, 1e-15);
        EXPECT_NEAR(sizes.peg_height, m * 0.5, 1e-15);
        EXPECT_NEAR(sizes.hoop_height, m / 3, 1e-15);
        EXPECT_NEAR(sizes.clip_size, m / 72, 1e-15);
        EXPECT_NEAR(sizes.mallet_length, m * 10 / 36, 1e-15);
        EXPECT_NEAR(sizes.mallet_width, m * 2.125 / 36, 1e-15);
        // Not magnified.
        EXPECT_EQ(sizes.flag_height, 0.5);
        EXPECT_EQ(sizes.boundary_mark_length, 10.0 / 36);
        EXPECT_EQ(sizes.yard_tick_length, 6.0 / 36);
        for (int h = 1; h <= 6; ++h) {
            // Hoop h owns uprights 2h - 1 to the west and 2h to the east, so hoop 4 has 7 and 8.
            // The tolerance is wider than for the sizes, as adding an offset to a larger
            // coordinate rounds more coarsely.
            EXPECT_NEAR(gs.course.upright_x[2 * h - 1], gs.course.hoop_x[h] - c.upright_offset,
                        1e-14);
            EXPECT_NEAR(gs.course.upright_x[2 * h], gs.course.hoop_x[h] + c.upright_offset, 1e-14);
            EXPECT_EQ(gs.course.upright_y[2 * h - 1], gs.course.hoop_y[h]);
            EXPECT_EQ(gs.course.upright_y[2 * h], gs.course.hoop_y[h]);
        }
    }
}

// Only the sizes are recomputed here, without laying out the lawn again. Hoop 4 stays at 3 * 28 /
// 4 = 21, while its east upright, number 8, moves out to the offset for magnification 8 and
// clearance 4.
TEST_F(lawn_setup, rescaling_moves_only_the_uprights_and_sizes) {
    apply_game_options();
    gs.display_settings.magnification = 8;
    scale_object_dimensions();
    EXPECT_NEAR(gs.equipment_dimensions.upright_offset, 0.48611111111111116, 1e-15);
    EXPECT_EQ(gs.course.hoop_x[4], 21);
    EXPECT_NEAR(gs.course.upright_x[8], 21 + 0.48611111111111116, 1e-14);
}

TEST_F(lawn_setup, colours_the_uprights_of_the_first_and_last_hoops) {
    const long white = rgb(255, 255, 255), blue = rgb(0, 0, 128), red = rgb(128, 0, 0);
    struct colour_case {
        int game_type;
        int blue_hoop, red_hoop;
    };
    // A blue hoop of 0 matches no hoop, as the loop starts at 1: game type 3 has a red hoop but no
    // blue one.
    const colour_case cases[] = {{0, 1, 5}, {1, 1, 5}, {2, 3, 5}, {3, 0, 5}, {4, 1, 5}, {5, 1, 3},
                                 {6, 1, 5}, {7, 1, 6}, {8, 1, 5}, {9, 1, 5}, {10, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game_type);
        gs.game_options.game_type = c.game_type;
        apply_game_options();
        for (int h = 1; h <= 6; ++h) {
            const long expected = h == c.red_hoop ? red : h == c.blue_hoop ? blue : white;
            EXPECT_EQ(gs.drawing_palette.upright_colours[2 * h - 1], expected) << "hoop " << h;
            EXPECT_EQ(gs.drawing_palette.upright_colours[2 * h], expected) << "hoop " << h;
        }
    }
}

// In most of the non-golf types a side wins with twice the points of one ball, such as 26 = 2 *
// 13; type 6 is the exception, with 18 to win and 13 per ball. The golf types, 8 to 10, need a
// majority instead: 4 of 7, 7 of 13, 10 of 19. Their golf flag is -1, not 1.
TEST_F(lawn_setup, sets_the_points_of_each_type_of_game) {
    struct points_case {
        int game_type;
        int winning_points, points_per_ball, peel_limit, is_golf;
    };
    const points_case cases[] = {
        {0, 4, 2, 0, 0},   {1, 26, 13, 4, 0},  {2, 22, 11, 3, 0},    {3, 18, 9, 3, 0},
        {4, 18, 9, 3, 0},  {5, 18, 9, 3, 0},   {6, 18, 13, 3, 0},    {7, 14, 7, 2, 0},
        {8, 4, 7, 99, -1}, {9, 7, 13, 99, -1}, {10, 10, 19, 99, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game_type);
        gs.game_options.game_type = c.game_type;
        apply_game_options();
        EXPECT_EQ(gs.game_options.winning_points, c.winning_points);
        EXPECT_EQ(gs.game_options.points_per_ball, c.points_per_ball);
        EXPECT_EQ(gs.course.peel_limit, c.peel_limit);
        EXPECT_EQ(gs.game_options.is_golf_game, c.is_golf);
    }
}

TEST_F(lawn_setup, sets_the_lines_and_captions_of_the_laws) {
    struct laws_case {
        int laws, game_type, rules, format;
        double yard_line, off_margin;
        const char *frame1, *claim, *removal, *frame2;
        bool deadness_board;
    };
    // The ball radius at magnification 1. It is the off margin under laws 1 and part of the yard
    // line distance under laws 2.
    const double R = 3.625 / 72;
    const laws_case cases[] = {
        {1, 1, 3, 2, 1, R, "CA Advanced Handicap Play", "Ask for a Lift", "Never seen",
         "26 point game", false},
        {1, 9, 1, 1, 1, R, "CA Ordinary Level Play", "Ask for a Lift", "Never seen",
         "Golf - 13 point game", false},
        {2, 5, 2, 3, R + 0.25, 0, "USCA Full Bisque", "Ask for a Wire", "Lift blocking ball",
         "18 point game", true},
        {2, 8, 1, 1, R + 0.25, 0, "USCA Level Play", "Ask for a Wire", "Lift blocking ball",
         "Golf -  7 point game", false},
        {3, 10, 1, 2, 0, -0.000001, "WCF Handicap Play", "Never seen", "Lift obstructing ball",
         "Golf - 19 point game", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame1);
        gs.game_options.rules = c.rules;
        gs.game_options.handicap_format = c.format;
        apply(c.laws, c.game_type);
        EXPECT_EQ(gs.lawn_geometry.yard_line_distance, c.yard_line);
        EXPECT_EQ(gs.lawn_geometry.off_margin, c.off_margin);
        EXPECT_EQ(tvln_f1.Frame1.caption, c.frame1);
        EXPECT_EQ(tvln_f1.Command3D2.caption, c.claim);
        EXPECT_EQ(tvln_f1.Command3D5.caption, c.removal);
        EXPECT_EQ(tvln_f1.Frame2.caption, c.frame2);
        EXPECT_EQ(tvln_f1.Frame5.visible, c.deadness_board);
    }
}

TEST_F(lawn_setup, names_and_colours_the_balls_and_their_controls) {
    gs.game_options.ball_colour_set = secondary_colours;
    // On side 2 each disc shows the ball of its own number, which lets one loop check balls and
    // discs together.
    gs.toss_result.red_yellow_side = 2;
    apply_game_options();
    const std::vector<std::string> names{"Green", "Pink", "Brown", "White"};
    const long colours[] = {0, rgb(0, 255, 0), rgb(255, 128, 255), rgb(128, 128, 0),
                            rgb(255, 255, 255)};
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(gs.ball_state.ball_colour_names[b], names[b - 1]);
        EXPECT_EQ(gs.ball_state.ball_colours[b], colours[b]);
        EXPECT_EQ(tvln_f1.Ball[b].caption, names[b - 1]);
        EXPECT_EQ(tvln_f1.optSetup[b].caption, names[b - 1]);
        EXPECT_EQ(tvln_f1.Shape1[b].fill_colour, colours[b]);
    }
    EXPECT_EQ(tvln_f1.Combo3.items, names);
    EXPECT_EQ(tvln_f1.Combo4.items, names);
    EXPECT_EQ(tvln_f1.Combo6.items, names);

    // With the second pair on side 1 the discs of each side change places.
    gs.game_options.ball_colour_set = primary_colours;
    gs.toss_result.red_yellow_side = 1;
    apply_game_options();
    const long primary[] = {0, rgb(0, 0, 128), rgb(128, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0)};
    const int disc_ball[] = {0, 2, 1, 4, 3};
    // Disc 1 now shows ball 2, red, and disc 3 shows ball 4, yellow. Only the discs swap; the
    // lists checked below keep the order of the balls.
    for (int disc = 1; disc <= 4; ++disc)
        EXPECT_EQ(tvln_f1.Shape1[disc].fill_colour, primary[disc_ball[disc]]);
    EXPECT_EQ(tvln_f1.Combo3.items, (std::vector<std::string>{"Blue", "Red", "Black", "Yellow"}));
}

// The views are moved away first, so the values found afterwards must come from applying the
// options. The panel captions have to follow the new angles.
TEST_F(lawn_setup, resets_the_views) {
    gs.view_state.zoom_level = 6;
    gs.view_state.view_direction = 20;
    gs.view_state.view_tilt = 45;
    tvln_f1.Panel3D10[0].caption = "20";
    apply_game_options();
    EXPECT_EQ(gs.view_state.zoom_level, 1);
    EXPECT_EQ(gs.view_state.view_direction, 355);
    EXPECT_EQ(gs.view_state.view_tilt, 80);
    EXPECT_EQ(tvln_f1.Panel3D10[0].caption, "355");
    EXPECT_EQ(tvln_f1.Panel3D10[1].caption, "80");
}

// Height decides, not width: 1024 x 576 is warned about while 800 x 600 is not. The same low
// screen gives no warning for golf or under laws 1, where the deadness board is not shown.
TEST_F(lawn_setup, warns_when_the_screen_is_too_low_for_the_deadness_board) {
    struct screen_case {
        int width, height, laws, game_type;
        bool warned;
    };
    const screen_case cases[] = {
        {800, 600, 2, 1, false},  {1024, 576, 2, 1, true}, {1024, 576, 2, 9, false},
        {1024, 576, 1, 1, false}, {640, 480, 2, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        fake.messages.clear();
        fake.screen = {c.width, c.height};
        apply(c.laws, c.game_type);
        if (!c.warned) {
            EXPECT_TRUE(fake.messages.empty());
            continue;
        }
        // Fatal, because the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text,
                  "The current screen resolution (" + std::to_string(c.width) + " x " +
                      std::to_string(c.height) +
                      ") is not high enough to show the deadness board.\r\n\r\n"
                      "Please increase the screen resolution before continuing.");
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
        EXPECT_EQ(fake.messages[0].shown_buttons, platform::buttons::ok);
        EXPECT_EQ(fake.messages[0].caption, "TAVELIN Version 2.1.7");
    }
}

}  // namespace
}  // namespace tavelin
