/*
 * Switches the main window between its plan, three-quarter, perspective and rendered views and
 * checks what follows from the choice: the checked menu item, the arrangement of the frames, the
 * pointer's units and the visible panels. A view is chosen by clicking its menu item, which also
 * lays out the frames, either down the side or in a row along the bottom; some tests call
 * side_layout() directly after changing the screen, the laws or the client height. Options, turn
 * and balls are set in the global gs before the action that reads them.
 */
#include "main_window/views.h"

#include <gtest/gtest.h>

#include "main_window/frame_layout.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window_fixture.h"
#include "views3d/recording_device.h"
#include "views3d/render_device.h"

namespace tavelin {
namespace {

// The rendered view draws through a device that only records.
class views : public testing::shown_main_window {
  protected:
    // The device member already exists when this body runs, and the destructor's body runs before
    // the member is destroyed, so the installed pointer is taken away while it still points at a
    // live object. The base fixture is then torn down with no device installed.
    views() { install_render_device(&device); }
    ~views() override { install_render_device(nullptr); }
    testing::recording_device device;
};

TEST_F(views, each_view_item_checks_itself_alone_and_arranges_the_frames) {
    auto& w = tvln_f1;
    struct view_case {
        ui::menu_item& item;
        view_mode mode;
        bool frames_at_the_side;
        bool perspective_controls;
        bool rendered_area;
    };
    // Perspective comes twice at the end: choosing the view that already shows must leave it
    // checked and arranged as before, not toggle it off.
    const view_case cases[] = {
        {w.menu_view_three_quarter, view_mode::three_quarter, false, false, false},
        {w.menu_view_3D, view_mode::perspective, false, true, false},
        {w.menu_view_directx, view_mode::rendered, true, false, true},
        {w.menu_view_plan, view_mode::plan, true, false, false},
        {w.menu_view_3D, view_mode::perspective, false, true, false},
        {w.menu_view_3D, view_mode::perspective, false, true, false},
    };
    for (const auto& c : cases) {
        c.item.click();
        EXPECT_EQ(current_view(), c.mode) << c.item.name;
        // Counting over every child of the menu catches a tick left on the previous view, which
        // looking at the clicked item alone would miss.
        int checked = 0;
        for (const auto* item : w.menu_view.children) checked += item->checked ? 1 : 0;
        EXPECT_EQ(checked, 1) << c.item.name;
        EXPECT_TRUE(c.item.checked) << c.item.name;
        // At the side the log frame stands at the top; along the bottom it ends at the bottom.
        EXPECT_EQ(w.Frame1.top < 0.01 * w.client_height, c.frames_at_the_side) << c.item.name;
        EXPECT_EQ(w.Frame4.visible, c.perspective_controls) << c.item.name;
        EXPECT_EQ(w.picDisplayArea.visible, c.rendered_area) << c.item.name;
        EXPECT_NE(w.mouse_pointer, ui::hourglass_pointer) << c.item.name;
    }
}

TEST_F(views, the_side_layout_gives_the_log_frame_what_the_screen_leaves) {
    auto& w = tvln_f1;
    auto& options = gs.game_options;
    struct side_case {
        int screen_height;
        int laws;
        int golf;
        double log_frame;
    };
    // Heights are in units of 15 to the screen pixel: 1024 * 15 = 15360, which leaves 7560 for the
    // log frame, or 5770 with the deadness board. A screen of 600 gives 9000 - 7800 = 1200, so the
    // minimum of 1500 applies.
    const side_case cases[] = {
        {1024, association_laws, 0, 15360 - 2490 - 4110 - 1200},
        // Under the American laws the deadness board takes its room too, but not in golf.
        {1024, usca_laws, 0, 15360 - 2490 - 4110 - 1200 - 1740 - 50},
        {1024, usca_laws, -1, 15360 - 2490 - 4110 - 1200},
        {600, association_laws, 0, 1500},  // never less, however small the screen
    };
    for (const auto& c : cases) {
        fake.screen.height = c.screen_height;
        options.laws = c.laws;
        options.is_golf_game = c.golf;
        side_layout();
        EXPECT_DOUBLE_EQ(w.Frame1.height, c.log_frame) << c.screen_height << " " << c.laws;
        EXPECT_DOUBLE_EQ(w.Text2.height, c.log_frame - 1050);
        // The gap follows the client height, which stays the same here while the screen height
        // changes.
        const double gap = 0.005 * w.client_height;
        EXPECT_DOUBLE_EQ(w.Frame2.top, gap + c.log_frame + gap);
        EXPECT_DOUBLE_EQ(w.Frame3.top, w.Frame2.top + w.Frame2.height + gap);
        EXPECT_DOUBLE_EQ(w.Frame5.top, w.Frame3.top + w.Frame3.height + gap);
        for (const auto* frame : {&w.Frame1, &w.Frame2, &w.Frame3, &w.Frame5})
            EXPECT_DOUBLE_EQ(frame->left, 0.99 * w.client_width - 3975);
        // Frame6 and Frame7 overlay the log frame rather than taking a place in the column, so
        // neither adds to the heights above.
        EXPECT_DOUBLE_EQ(w.Frame6.top, w.Frame1.top);
        EXPECT_DOUBLE_EQ(w.Frame7.top, w.Frame1.top + 850);
    }
}

// A window lower than the screen (a panel of the desktop, the title bar) keeps every frame in
// sight: the log frame gives up the room.
TEST_F(views, the_side_layout_keeps_every_frame_inside_a_low_window) {
    auto& w = tvln_f1;
    auto& options = gs.game_options;
    fake.screen.height = 1000;
    for (const int laws : {association_laws, usca_laws}) {
        options.laws = laws;
        options.is_golf_game = 0;
        // The screen stays at 1000 * 15 = 15000 while the window shrinks to 14265, 12000 and
        // 10500, so a log frame sized from the screen alone would push the lowest frame out of
        // sight.
        for (const double client_height : {951.0 * 15, 800.0 * 15, 700.0 * 15}) {
            w.client_height = client_height;
            side_layout();
            // Frame5 holds the deadness board and ends the column only under the American laws;
            // otherwise Frame3 is the last frame that shows.
            const ui::frame& lowest = laws == usca_laws ? w.Frame5 : w.Frame3;
            EXPECT_LE(lowest.top + lowest.height, client_height) << laws << " " << client_height;
            // Strictly more than the minimum, so the fit comes from shrinking the log frame and
            // not from its lower limit.
            EXPECT_GT(w.Frame1.height, 1500) << laws << " " << client_height;
            EXPECT_DOUBLE_EQ(w.Text2.height, w.Frame1.height - 1050);
        }
    }
}

TEST_F(views, the_bottom_layout_puts_the_frames_in_a_row_with_their_bottoms_aligned) {
    auto& w = tvln_f1;
    const double Sw = w.client_width;
    const double Sh = w.client_height;
    w.menu_view_three_quarter.click();
    EXPECT_DOUBLE_EQ(w.Frame1.height, 2500);
    EXPECT_DOUBLE_EQ(w.Text2.height, 1400);
    // The row is built from the right: each frame is 3975 wide and stands 0.002 of the client
    // width from its neighbour, so a change to Frame3 moves the other two.
    EXPECT_DOUBLE_EQ(w.Frame3.left, Sw - 3975 - 0.002 * Sw);
    EXPECT_DOUBLE_EQ(w.Frame2.left, w.Frame3.left - 0.002 * Sw - 3975);
    EXPECT_DOUBLE_EQ(w.Frame1.left, w.Frame2.left - 0.002 * Sw - 3975);
    for (const auto* frame : {&w.Frame1, &w.Frame2, &w.Frame3})
        EXPECT_DOUBLE_EQ(frame->top + frame->height, 0.99 * Sh);
    EXPECT_DOUBLE_EQ(w.Frame5.left, w.Frame2.left);
    EXPECT_DOUBLE_EQ(w.Frame5.top, w.Frame2.top - w.Frame5.height - 0.002 * Sh);
    EXPECT_DOUBLE_EQ(w.Frame6.left, w.Frame1.left);
    // The set-up and movement frames, taller than the log frame, stand on the bottom line too,
    // so that their buttons can be reached.
    for (const auto* overlay : {&w.Frame6, &w.Frame7}) {
        EXPECT_DOUBLE_EQ(overlay->left, w.Frame1.left);
        EXPECT_DOUBLE_EQ(overlay->top + overlay->height, 0.99 * Sh);
    }

    w.menu_view_3D.click();
    // The perspective view stacks its upper frames with half the gap of the three-quarter view,
    // 0.001 of the height instead of 0.002.
    EXPECT_DOUBLE_EQ(w.Frame5.top, w.Frame2.top - w.Frame5.height - 0.001 * Sh);
    EXPECT_DOUBLE_EQ(w.Frame4.left, w.Frame3.left);
    EXPECT_DOUBLE_EQ(w.Frame4.top, w.Frame3.top - w.Frame4.height - 0.001 * Sh);
    // The perspective view is centred on its own origin.
    EXPECT_DOUBLE_EQ(w.plan_view.centre_x, 0);
    // At level 1 the view is 55 wide, so it reaches 27.5 either side of the origin.
    EXPECT_DOUBLE_EQ(gs.view_state.view_x_max, 55.0 / 2);
}

TEST_F(views, set_shot_strength_writes_the_distance_to_the_pointer_when_a_stroke_is_due) {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    w.menu_view_set_shot_strength.click();
    EXPECT_EQ(w.Text2.text, "Cannot set shot strength when\r\nno ball is selected");
    // A refusal explains itself in the log and leaves the strength box as it was.
    EXPECT_EQ(w.Text1[0].text, "15");

    turn.striker = 2;
    turn.next_shot_state = place_for_croquet;
    w.menu_view_set_shot_strength.click();
    EXPECT_EQ(w.Text2.text, "Can only set shot strength prior\r\nto playing a shot");

    gs.ball_state.ball_x[2] = 10;
    gs.ball_state.ball_y[2] = 5;
    struct strength_case {
        int state;
        double pointer_x, pointer_y;
        const char* strength;
    };
    // Each strength is the distance from ball 2 at (10, 5) to the pointer: 17.3 - 5 = 12.3 and
    // 13.46 - 10 = 3.46. The last two rows stand either side of the 9.95 limit, where the number
    // of decimals changes.
    const strength_case cases[] = {
        {single_ball_stroke, 10, 17.3, "12.3"},   // one decimal from 9.95 yards on
        {croquet_stroke, 13.46, 5, "3.46"},       // two below
        {single_ball_stroke, 10, 14.95, "10.0"},  // 9.95 itself takes the one-decimal form
        {single_ball_stroke, 10, 14.94, "9.94"},
    };
    for (const auto& c : cases) {
        turn.next_shot_state = c.state;
        w.plan_view.pointer_x = c.pointer_x;
        w.plan_view.pointer_y = c.pointer_y;
        w.menu_view_set_shot_strength.click();
        EXPECT_EQ(w.Text1[0].text, c.strength);
        EXPECT_EQ(w.Text2.text, std::string("Shot strength set to ") + c.strength + " yards");
    }

    // The three-quarter view's pointer is in projected units: over the ball itself it is 0.
    w.menu_view_three_quarter.click();
    turn.next_shot_state = single_ball_stroke;
    // The ball at (10, 5) projects to (12.5, 1.5). Comparing that pointer with the unprojected
    // position would give a distance of about 4.3 instead of 0.
    w.plan_view.pointer_x = 10 + 0.5 * 5;
    w.plan_view.pointer_y = 0.3 * 5;
    w.menu_view_set_shot_strength.click();
    EXPECT_EQ(w.Text1[0].text, "0.00");
}

TEST_F(views, every_redraw_shows_the_deadness_board_only_under_the_american_laws_outside_golf) {
    auto& w = tvln_f1;
    auto& options = gs.game_options;
    struct board_case {
        int laws;
        int golf;
        bool shown;
    };
    // Golf is stored as -1 for true. The third row has the American laws and golf together, so
    // testing the laws alone would wrongly show the board.
    const board_case cases[] = {{association_laws, 0, false},
                                {usca_laws, 0, true},
                                {usca_laws, -1, false},
                                {wcf_golf_laws, -1, false}};
    for (const auto& c : cases) {
        options.laws = c.laws;
        options.is_golf_game = c.golf;
        // Both are set to the opposite of what the redraw must leave, so the checks below can't
        // pass on values from the row before.
        w.Frame7.visible = true;
        w.Frame3.enabled = false;
        w.menu_view_refresh.click();
        EXPECT_EQ(w.Frame5.visible, c.shown) << c.laws;
        EXPECT_TRUE(w.Frame1.visible);
        EXPECT_TRUE(w.Frame3.enabled);
        EXPECT_FALSE(w.Frame7.visible);
    }
}

}  // namespace
}  // namespace tavelin
