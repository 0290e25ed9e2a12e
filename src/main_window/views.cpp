/*
 * Chooses which view the main window shows and redraws it. The checked View-menu item is the sole
 * record of the choice: current_view reads it, and the menu handlers set it before they arrange
 * the frames and frame the lawn. For the plan, three-quarter and perspective views that ends in
 * set_view_scale, which calls redraw_lawn; the rendered view is handed to choose_rendered_view
 * instead. Refresh calls redraw_lawn directly, and Set Shot Strength measures from the striker's
 * ball to the last pointer position.
 */
#include "main_window/views.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "laws/deadness.h"
#include "laws/game_over.h"
#include "main_window/deadness_board.h"
#include "main_window/frame_layout.h"
#include "main_window/main_window.h"
#include "main_window/perspective_controls.h"
#include "main_window/plan_view.h"
#include "main_window/rendered_view_window.h"
#include "main_window/three_quarter_view.h"
#include "main_window/view_scale.h"
#include "tools/movement_grids.h"
#include "views3d/perspective_view.h"

namespace tavelin {

view_mode current_view() {
    const auto& w = tvln_f1;
    if (w.menu_view_three_quarter.checked) return view_mode::three_quarter;
    if (w.menu_view_3D.checked) return view_mode::perspective;
    if (w.menu_view_directx.checked) return view_mode::rendered;
    // The plan view is also the answer when no item is checked.
    return view_mode::plan;
}

void redraw_lawn() {
    auto& w = tvln_f1;
    w.canvas().cls();
    switch (current_view()) {
        case view_mode::plan:
            draw_plan_view();
            break;
        case view_mode::three_quarter:
            draw_three_quarter_view();
            break;
        case view_mode::perspective:
            exp3d2(w.canvas());
            break;
        case view_mode::rendered:
            draw_rendered_view();
            break;
    }

    const auto& options = gs.game_options;
    // The deadness board is brought up to date just when it is shown, which is neither in golf nor
    // under association laws.
    if (options.is_golf_game != 0 || options.laws == association_laws) {
        w.Frame5.visible = false;
    } else {
        w.Frame5.visible = true;
        update_deadness_board();
    }

    if (gs.user_movements.user_movements_exist != 0) {
        w.Frame7.visible = true;
        // The list counts from 0 and the balls from 1, so the first entry selects ball 1; this is
        // set before the two grids are updated.
        gs.movement_editor.edit_ball = w.Combo4.list_index + 1;
        update_grid1();
        update_grid2();
    } else {
        // The set-up frame keeps the log hidden and the play controls disabled until it closes.
        if (!w.Frame6.visible) {
            w.Frame1.visible = true;
            w.Frame3.enabled = true;
        }
        w.Frame7.visible = false;
    }

    check_game_over();
}

namespace {

// Compares addresses, so the chosen item must be one of these four members of the window; exactly
// one is then left checked.
void check_only(ui::menu_item& chosen) {
    auto& w = tvln_f1;
    for (auto* item :
         {&w.menu_view_plan, &w.menu_view_three_quarter, &w.menu_view_3D, &w.menu_view_directx})
        item->checked = item == &chosen;
}

}  // namespace

void menu_view_plan_Click() {
    auto& w = tvln_f1;
    check_only(w.menu_view_plan);
    w.picDisplayArea.visible = false;
    w.Frame4.visible = false;
    // The layout comes before the framing, which takes the lawn's share of the window from the
    // position of Frame1.
    side_layout();
    // A pointer position left from another view would be in that view's units, so it restarts at
    // the lawn's centre for the zoom items and Set Shot Strength.
    w.plan_view.pointer_x = gs.lawn_geometry.lawn_width / 2;
    w.plan_view.pointer_y = gs.lawn_geometry.lawn_length / 2;
    centre_view_on_striker();
}

void menu_view_three_quarter_Click() {
    auto& w = tvln_f1;
    check_only(w.menu_view_three_quarter);
    w.picDisplayArea.visible = false;
    w.Frame4.visible = false;
    bottom_layout();
    const plane_point lawn_centre =
        lawn_to_three_quarter(gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2);
    w.plan_view.pointer_x = lawn_centre.x;
    w.plan_view.pointer_y = lawn_centre.y;
    centre_view_on_striker();
}

void menu_view_3D_Click() {
    auto& w = tvln_f1;
    check_only(w.menu_view_3D);
    w.picDisplayArea.visible = false;
    w.Frame4.visible = true;
    bottom_layout();
    exp3d_setup();
    // This projection is framed about its own origin, so the striker's ball is not looked up and
    // set_view_scale is called directly.
    w.plan_view.centre_x = 0;
    w.plan_view.centre_y = 0;
    set_view_scale();
}

void menu_view_directx_Click() {
    auto& w = tvln_f1;
    w.mouse_pointer = ui::hourglass_pointer;
    check_only(w.menu_view_directx);
    w.Frame4.visible = false;
    side_layout();
    choose_rendered_view();
    w.mouse_pointer = ui::default_pointer;
}

void menu_view_refresh_Click() {
    // Zoom, centre and user scale stay as they are; the picture alone is drawn again.
    redraw_lawn();
}

void menu_view_set_shot_strength_Click() {
    auto& w = tvln_f1;
    const auto& turn = gs.turn_state;
    if (turn.striker == 0) {
        view().log() = "Cannot set shot strength when" + crlf + "no ball is selected";
        return;
    }
    if (turn.next_shot_state != single_ball_stroke && turn.next_shot_state != croquet_stroke) {
        view().log() = "Can only set shot strength prior" + crlf + "to playing a shot";
        return;
    }
    plane_point pointer{w.plan_view.pointer_x, w.plan_view.pointer_y};
    if (current_view() == view_mode::three_quarter)
        pointer = three_quarter_to_lawn(pointer.x, pointer.y);
    const double dx = pointer.x - gs.ball_state.ball_x[turn.striker];
    const double dy = pointer.y - gs.ball_state.ball_y[turn.striker];
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Keeps three figures: balls 3 yards across and 4 up from the pointer give "5.00", while 12.34
    // gives "12.3". From 9.95 on, one decimal is enough, so 9.96 becomes "10.0" and not "9.96".
    w.Text1[0].set_text(fixed_text(distance, distance >= 9.95 ? 1 : 2));
    view().log() = "Shot strength set to " + w.Text1[0].text + " yards";
}

}  // namespace tavelin
