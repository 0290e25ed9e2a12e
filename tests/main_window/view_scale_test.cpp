/*
 * Drives the main window's zoom controls, centring and resizing, then reads back what part of the
 * lawn shows. The extents in gs.view_state are in yards and cover the lawn area only, while the
 * scale_ values of tvln_f1 span the whole client area, including the strip under the side frames.
 * Both objects are global, and the rows of a table run in order on the same window, so what one
 * row leaves behind is the next one's starting point.
 */
#include "main_window/view_scale.h"

#include <gtest/gtest.h>

#include "main_window/lifecycle.h"
#include "main_window/main_window_fixture.h"
#include "main_window/views.h"

namespace tavelin {
namespace {

using view_scale = testing::shown_main_window;

// Buttons 0 and 1 zoom out, 2 and 3 zoom in. The two menu items must agree with their pair of
// buttons.
void expect_zoom_controls(bool can_zoom_out, bool can_zoom_in) {
    const auto& w = tvln_f1;
    EXPECT_EQ(w.Command3D4[0].enabled, can_zoom_out);
    EXPECT_EQ(w.Command3D4[1].enabled, can_zoom_out);
    EXPECT_EQ(w.Command3D4[2].enabled, can_zoom_in);
    EXPECT_EQ(w.Command3D4[3].enabled, can_zoom_in);
    EXPECT_EQ(w.menu_view_zoom_out.enabled, can_zoom_out);
    EXPECT_EQ(w.menu_view_zoom_in.enabled, can_zoom_in);
}

TEST_F(view_scale, a_new_game_frames_the_whole_lawn_left_of_the_frames) {
    const auto& w = tvln_f1;
    const auto& v = gs.view_state;
    // The fake screen is 1280 x 1024: aspect 1.25, the side frames from 78.3% of the width.
    EXPECT_EQ(v.zoom_level, 1);
    EXPECT_DOUBLE_EQ(v.view_x_min, 0);
    EXPECT_DOUBLE_EQ(v.view_x_max, 28);
    // Centred on ball 1 in the parking box, the view is held at the south edge.
    EXPECT_DOUBLE_EQ(v.view_y_min, 0);
    EXPECT_DOUBLE_EQ(v.view_y_max, 36);
    // The view is 37 yards high, so the window is 37 * 1.25 = 46.25 wide. The frames leave 78.3%
    // of that, about 36.2 yards, for a lawn of 28; the spare 8.2 is split evenly, which puts the
    // window's left edge near -4.1.
    const double lawn_area = 37 * 1.25 * w.Frame1.left / w.client_width;
    EXPECT_NEAR(w.scale_left, -(lawn_area - 28) / 2, 1e-9);
    EXPECT_NEAR(w.scale_width, 37 * 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(w.scale_top, 36);
    // Negative because y grows northwards while the window is measured downwards: 36 at the top,
    // 36 - 37 = -1 at the bottom.
    EXPECT_DOUBLE_EQ(w.scale_height, -37);
    expect_zoom_controls(false, true);
}

TEST_F(view_scale, zoom_buttons_move_between_the_levels_and_enable_what_stays_in_range) {
    auto& w = tvln_f1;
    struct zoom_case {
        int button;
        int level;
        bool can_zoom_out, can_zoom_in;
    };
    // Buttons 0 and 3 jump to the end levels, 1 and 2 move one step from the level the previous
    // row left: 10, 9, 10, 1, 2, 1. Reordering the rows changes the levels to expect.
    const zoom_case cases[] = {
        {3, 10, true, false}, {1, 9, true, true}, {2, 10, true, false},
        {0, 1, false, true},  {2, 2, true, true}, {1, 1, false, true},
    };
    for (const auto& c : cases) {
        w.Text2.text = "a log line";
        w.Command3D4[static_cast<std::size_t>(c.button)].click();
        EXPECT_EQ(gs.view_state.zoom_level, c.level) << c.button;
        expect_zoom_controls(c.can_zoom_out, c.can_zoom_in);
        EXPECT_EQ(w.focus, &w.Text1[0]);
        EXPECT_EQ(w.Text2.text, "");  // every framing empties the log
    }
}

TEST_F(view_scale, the_zoom_items_zoom_about_the_last_pointer_position) {
    auto& w = tvln_f1;
    w.plan_view.pointer_x = 20;
    w.plan_view.pointer_y = 10;
    w.menu_view_zoom_in.click();
    EXPECT_EQ(gs.view_state.zoom_level, 2);
    EXPECT_DOUBLE_EQ(w.plan_view.centre_x, 20);
    // Level 2 shows half of 37 yards, 9.25 either side of the pointer: 0.75 to 19.25, which clears
    // the south edge, so nothing shifts the view.
    EXPECT_DOUBLE_EQ(gs.view_state.view_y_min, 10 - 37.0 / 4);
    EXPECT_DOUBLE_EQ(gs.view_state.view_y_max, 10 + 37.0 / 4);
    w.menu_view_zoom_out.click();
    EXPECT_EQ(gs.view_state.zoom_level, 1);
    expect_zoom_controls(false, true);
}

TEST_F(view_scale, centring_finds_the_ball_in_play) {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    balls.ball_x = {0, 3, 5, 7, -1};
    balls.ball_y = {0, 4, 6, 8, 9};
    struct centre_case {
        int striker, previous, croqueted;
        double x, y;
    };
    // Striker 3 is on the lawn at (7, 8), so croqueted ball 1 is ignored. In the last row striker
    // 4 is parked and croquets no ball, so its own position (-1, 9) is used.
    const centre_case cases[] = {
        {0, 0, 0, 3, 4},                    // no striker yet: ball 1
        {0, 2, 0, 5, 6},                    // the previous striker
        {3, 2, 1, 7, 8},  {4, 0, 2, 5, 6},  // the striker parked off the lawn: the ball it croquets
        {4, 0, 0, -1, 9},
    };
    for (const auto& c : cases) {
        turn.striker = c.striker;
        turn.previous_striker = c.previous;
        turn.croqueted_ball = c.croqueted;
        centre_view_on_striker();
        EXPECT_DOUBLE_EQ(w.plan_view.centre_x, c.x) << c.striker;
        EXPECT_DOUBLE_EQ(w.plan_view.centre_y, c.y) << c.striker;
    }
    // The three-quarter view centres on the ball's projection.
    w.menu_view_three_quarter.click();
    // Ball 2 at (5, 6) projects to x = 5 + 3 = 8 and y = 1.8.
    turn.striker = 2;
    centre_view_on_striker();
    EXPECT_DOUBLE_EQ(w.plan_view.centre_x, 5 + 0.5 * 6);
    EXPECT_DOUBLE_EQ(w.plan_view.centre_y, 0.3 * 6);
}

TEST_F(view_scale, a_new_client_size_moves_the_frames_and_reframes_keeping_the_log) {
    auto& w = tvln_f1;
    w.Text2.text = "Position 1 recorded";
    main_window_client_resized(12000, 12000);
    EXPECT_DOUBLE_EQ(w.Frame1.left, 0.99 * 12000 - 3975);
    EXPECT_DOUBLE_EQ(w.Frame1.top, 0.005 * 12000);
    // A square window: the lawn area is narrower than the lawn and the view is held in it.
    const double lawn_area = 37 * w.Frame1.left / 12000;
    // Frame1 starts at 11880 - 3975 = 7905, which leaves 37 * 7905 / 12000, about 24.4 yards, for
    // a lawn 28 wide.
    EXPECT_NEAR(gs.view_state.view_x_max - gs.view_state.view_x_min, lawn_area, 1e-9);
    EXPECT_DOUBLE_EQ(w.scale_width, 37);
    EXPECT_EQ(w.Text2.text, "Position 1 recorded");
    EXPECT_DOUBLE_EQ(w.picDisplayArea.width, 12000 - 3975 - 200);
}

}  // namespace
}  // namespace tavelin
