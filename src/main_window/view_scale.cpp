/*
 * Turns the zoom level and view centre into the window's user scale and redraws. The zoom buttons
 * go through centre_view_on_striker and the menu items through zoom_about_pointer; both end in
 * set_view_scale, which frames the current view, stores the extents and sets the scale before it
 * draws. The centre and pointer are kept in the units of the view in use: lawn yards in the plan
 * view, projected units in the three-quarter view. The control frames must be in place first,
 * since their position gives the lawn's share of the window.
 */
#include "main_window/view_scale.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "main_window/main_window.h"
#include "main_window/three_quarter_view.h"
#include "main_window/view_framing.h"
#include "main_window/views.h"

namespace tavelin {

namespace {

void enable_zoom_controls(int zoom) {
    auto& w = tvln_f1;
    const bool can_zoom_out = zoom > fewest_zoom_level;
    const bool can_zoom_in = zoom < most_zoom_level;
    w.Command3D4[0].enabled = can_zoom_out;
    w.Command3D4[1].enabled = can_zoom_out;
    w.Command3D4[2].enabled = can_zoom_in;
    w.Command3D4[3].enabled = can_zoom_in;
    w.menu_view_zoom_in.enabled = can_zoom_in;
    w.menu_view_zoom_out.enabled = can_zoom_out;
}

view_framing frame_current_view() {
    auto& w = tvln_f1;
    auto& v = gs.view_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double aspect = w.client_width / w.client_height;
    const auto& centre = w.plan_view;
    switch (current_view()) {
        case view_mode::plan:
            return frame_plan_view(W, L, v.zoom_level, centre.centre_x, centre.centre_y, aspect,
                                   w.Frame1.left / w.client_width);
        case view_mode::three_quarter:
            return frame_three_quarter_view(W, L, v.zoom_level, centre.centre_x, centre.centre_y,
                                            aspect, w.Frame1.top / w.client_height);
        case view_mode::perspective:
            return frame_perspective_view(v.zoom_level, aspect, w.Frame1.top / w.client_height);
        case view_mode::rendered:
            break;
    }
    // The rendered view frames itself: the window keeps the extents it had.
    view_framing kept;
    // Only the extents are carried over; the margins stay at their default of 0.
    kept.x_min = v.view_x_min;
    kept.x_max = v.view_x_max;
    kept.y_min = v.view_y_min;
    kept.y_max = v.view_y_max;
    return kept;
}

}  // namespace

void set_view_scale() {
    auto& w = tvln_f1;
    auto& v = gs.view_state;
    enable_zoom_controls(v.zoom_level);
    view().log().clear();

    const view_framing f = frame_current_view();
    v.view_x_min = f.x_min;
    v.view_x_max = f.x_max;
    v.view_y_min = f.y_min;
    v.view_y_max = f.y_max;
    const double left = f.x_min - f.left;
    const double top = f.y_max + f.top;
    // The height is passed as a negative number because y grows northward, up the window. Extents
    // 0..7.2 with a bottom margin of 0.2 give a top of 7.2 and a height of -7.4.
    w.set_user_scale(left, top, f.x_max + f.right - left, f.y_min - f.bottom - top);
    redraw_lawn();
}

void centre_view_on_striker() {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    int b = turn.striker;
    if (b == 0) b = turn.previous_striker;
    if (b == 0) b = 1;
    // A negative x marks a ball parked off the lawn; centring on it would show the wrong part of
    // the lawn, so the croqueted ball stands in when there is one.
    if (balls.ball_x[b] < 0 && turn.croqueted_ball > 0) b = turn.croqueted_ball;

    plane_point centre{balls.ball_x[b], balls.ball_y[b]};
    if (current_view() == view_mode::three_quarter)
        centre = lawn_to_three_quarter(centre.x, centre.y);
    tvln_f1.plan_view.centre_x = centre.x;
    tvln_f1.plan_view.centre_y = centre.y;
    set_view_scale();
}

void Command3D4_Click(int index) {
    // The single steps change the level without a range test; they rely on enable_zoom_controls
    // having disabled the buttons at either end of the range.
    int& zoom = gs.view_state.zoom_level;
    switch (index) {
        case 0:
            zoom = fewest_zoom_level;
            break;
        case 1:
            --zoom;
            break;
        case 2:
            ++zoom;
            break;
        case 3:
            zoom = most_zoom_level;
            break;
        default:
            return;
    }
    centre_view_on_striker();
    tvln_f1.set_focus(tvln_f1.Text1[0]);
}

namespace {

// The pointer position is already in the current view's units, so it becomes the centre without
// conversion, and the striker's ball plays no part.
void zoom_about_pointer(int step) {
    auto& w = tvln_f1;
    gs.view_state.zoom_level += step;
    w.plan_view.centre_x = w.plan_view.pointer_x;
    w.plan_view.centre_y = w.plan_view.pointer_y;
    set_view_scale();
}

}  // namespace

void menu_view_zoom_in_Click() {
    zoom_about_pointer(+1);
}

void menu_view_zoom_out_Click() {
    zoom_about_pointer(-1);
}

}  // namespace tavelin
