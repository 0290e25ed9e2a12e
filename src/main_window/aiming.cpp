#include "main_window/aiming.h"

#include <cmath>
#include <numbers>
#include <string>

#include "foundation/angles.h"
#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "laws/placement_checks.h"
#include "main_window/main_window.h"
#include "main_window/plan_view.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"

namespace tavelin {

namespace {

void remember_pointer(double x, double y) {
    tvln_f1.plan_view.pointer_x = x;
    tvln_f1.plan_view.pointer_y = y;
}

// The head 2R behind the striker's ball along the aim.
void draw_head(double aim, long colour) {
    const int striker = gs.turn_state.striker;
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    draw_mallet(gs.ball_state.ball_x[striker] - 2 * R * std::sin(aim),
                gs.ball_state.ball_y[striker] - 2 * R * std::cos(aim), sizes.mallet_length,
                sizes.mallet_width, aim, colour);
}

// Erasing the head may have cut into the balls near it: their outlines are drawn again.
void redraw_ball_outlines() {
    auto& c = tvln_f1.canvas();
    const auto& balls = gs.ball_state;
    const double R = gs.equipment_dimensions.ball_radius;
    c.set_fill_style(ui::fill_style::transparent);
    for (int b = 1; b <= 4; ++b) {
        const bool lifted = balls.ball_status[b] == lifted_block;
        c.circle(lifted ? -1 : balls.ball_x[b], lifted ? in_hand_y(b) : balls.ball_y[b], R,
                 balls.ball_colours[b]);
    }
}

// Whether some bearing that the due stroke may take leaves the swing free: a croquet stroke goes
// within a right angle of the line from the striker to the croqueted ball.
bool any_swing_allowed() {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    const int s = turn.striker;
    if (turn.next_shot_state != croquet_stroke) {
        return mallet_can_swing_somewhere(s, balls.ball_x[s], balls.ball_y[s]);
    }
    const int c = turn.croqueted_ball;
    const double line =
        bearing_angle(balls.ball_x[s], balls.ball_y[s], balls.ball_x[c], balls.ball_y[c]);
    return mallet_can_swing_somewhere(s, balls.ball_x[s], balls.ball_y[s], line,
                                      std::numbers::pi / 2);
}

// The swing along the aim from the striker's ball through the pointer: the pointer gates the
// click, the log names what impedes the swing, and the head follows a clear aim.
void aim_mallet(double x, double y) {
    auto& w = tvln_f1;
    const int striker = gs.turn_state.striker;
    const double bx = gs.ball_state.ball_x[striker];
    const double by = gs.ball_state.ball_y[striker];
    const double aim = bearing_angle(bx, by, x, y);
    std::string refusal;
    const bool clear = mallet_is_clear(striker, bx, by, aim, refusal) || !any_swing_allowed();
    if (clear) {
        w.mouse_pointer = ui::cross_pointer;
    } else {
        view().log() = refusal;
        w.mouse_pointer = ui::no_drop_pointer;
    }
    if (w.mallet_angle >= 0) {
        draw_head(w.mallet_angle, gs.drawing_palette.lawn_colour);
        redraw_ball_outlines();
    }
    auto& c = w.canvas();
    c.set_fill_style(ui::fill_style::transparent);
    c.box(0, 0, gs.lawn_geometry.lawn_width, gs.lawn_geometry.lawn_length,
          gs.drawing_palette.line_colour);
    if (!clear) {
        w.mallet_angle = -1;
        return;
    }
    if (view().log().starts_with("Mallet")) view().log().clear();
    draw_head(aim, gs.drawing_palette.mallet_colour);
    w.mallet_angle = aim;
}

}  // namespace

void Form_MouseMove(int, int, double x, double y) {
    auto& w = tvln_f1;
    const auto& turn = gs.turn_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    if (turn.next_shot_state == game_over) {
        w.mouse_pointer = ui::no_drop_pointer;
        return;
    }
    switch (current_view()) {
        case view_mode::perspective:
            w.mouse_pointer = ui::no_drop_pointer;
            return;
        case view_mode::rendered:
            w.mouse_pointer = ui::default_pointer;
            return;
        case view_mode::three_quarter: {
            const plane_point lawn = three_quarter_to_lawn(x, y);
            if (lawn.x > 0 && lawn.x < W && lawn.y > 0 && lawn.y < L) {
                w.mouse_pointer = ui::cross_pointer;
                remember_pointer(x, y);
            } else {
                w.mouse_pointer = ui::no_drop_pointer;
            }
            return;
        }
        case view_mode::plan:
            break;
    }
    if (x < -1 || x > W + 1 || y < -1 || y > L + 1) {
        w.mouse_pointer = ui::no_drop_pointer;
        return;
    }
    remember_pointer(x, y);
    const bool stroke_due =
        turn.next_shot_state == single_ball_stroke || turn.next_shot_state == croquet_stroke;
    if (!w.Frame6.visible && turn.striker != 0 && stroke_due)
        aim_mallet(x, y);
    else
        w.mouse_pointer = ui::cross_pointer;
}

}  // namespace tavelin
