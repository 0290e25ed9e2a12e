/*
 * Adjusts the one shared camera, dx_camera, in answer to the mouse and writes its values out as
 * text. step_camera applies one small change chosen by the shift state; drag_camera shifts viewer
 * and centre together from the positions that start_camera_drag stored, so the press must be
 * recorded first. Height is negative z, and direction_deg, view_dir and the line from observer to
 * centre have to keep agreeing.
 */
#include "views3d/camera_control.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "views3d/rendered_camera.h"

namespace tavelin {

namespace {

constexpr double degrees = std::numbers::pi / 180;
constexpr int shift_key = 1, ctrl_key = 2, alt_key = 4;

// A step scales the height by 2 per cent, so 35 becomes 34.3 or 35.7. Clamping after the cut keeps
// the height above zero, from which scaling could not raise it.
void change_height(int button) {
    auto& c = dx_camera;
    double H = -c.observer[2];
    H *= button == 1 ? 0.98 : 1.02;
    H = std::clamp(cut_to_decimals(H, 4), 0.01, 100.0);
    c.observer[2] = -H;
}

// The viewer walks round the centre, keeping its distance and height.
void change_direction(int button) {
    auto& c = dx_camera;
    const double d = std::hypot(c.centre[0] - c.observer[0], c.centre[1] - c.observer[1]);
    // A step is a twentieth of the field of view, 2.25 degrees at 45, so a narrow view turns more
    // finely.
    c.direction_deg += (button == 1 ? 1 : -1) * c.fov_deg / 20;
    c.direction_deg = cut_to_decimals(c.direction_deg, 3);
    if (c.direction_deg >= 360) {
        c.direction_deg = 0;
    } else if (c.direction_deg < 0) {
        c.direction_deg = 360;
    }
    c.view_dir = {std::sin(c.direction_deg * degrees), std::cos(c.direction_deg * degrees)};
    c.observer[0] = c.centre[0] - d * c.view_dir[0];
    c.observer[1] = c.centre[1] - d * c.view_dir[1];
}

void change_field_of_view(int button) {
    auto& c = dx_camera;
    c.fov_deg *= button == 1 ? 0.98 : 1.02;
    c.fov_deg = std::clamp(cut_to_decimals(c.fov_deg, 3), 1.0, 160.0);
}

}  // namespace

double cut_to_decimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The tolerance is added after scaling, so it is a millionth of the last decimal kept.
    // Negative values go away from zero.
    return std::floor(value * scale + 1e-6) / scale;
}

void reset_rendered_camera() {
    const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
    auto& c = dx_camera;
    c.observer = {W / 2, -L / 3.5, -L};
    c.centre = {W / 2, L / 2, 0};
    c.view_dir = {0, 1};
    c.direction_deg = 0;
    c.fov_deg = 45;
    c.mouse_held = false;
}

void start_camera_drag(double x, double y) {
    auto& c = dx_camera;
    c.drag_mouse_x = x;
    c.drag_mouse_y = y;
    c.drag_centre_x = c.centre[0];
    c.drag_centre_y = c.centre[1];
    c.drag_observer_x = c.observer[0];
    c.drag_observer_y = c.observer[1];
}

// The shift state is compared whole: SHIFT with CTRL, 3, matches no case and changes nothing.
void step_camera(int button, int shift) {
    switch (shift) {
        case shift_key:
            change_height(button);
            break;
        case ctrl_key:
            change_direction(button);
            break;
        case alt_key:
            change_field_of_view(button);
            break;
        default:
            break;
    }
}

bool drag_camera(int button, int shift, double x, double y) {
    auto& c = dx_camera;
    if (shift != 0 || (button != 1 && button != 2)) return false;
    // Both points move together in a drag, so this distance and the scale k hold steady. At the
    // starting view of a 35-yard lawn k is about 0.03: 100 pixels move 3 yards.
    const double distance = std::hypot(c.observer[0] - c.centre[0], c.observer[1] - c.centre[1],
                                       c.observer[2] - c.centre[2]);
    // The right button moves five times more finely.
    const double k = 0.000015 * c.fov_deg * distance / (button == 2 ? 5 : 1);
    const double theta = c.direction_deg * degrees;
    const double dx = (c.drag_mouse_x - x) * k, dy = (c.drag_mouse_y - y) * k;
    // Turns the pointer's movement by the view direction, so that the lawn follows the pointer:
    // facing north, 100 pixels down gives dy = -3 and f = 3, northwards.
    const double e = dx * std::cos(theta) - dy * std::sin(theta);
    const double f = -dx * std::sin(theta) - dy * std::cos(theta);
    c.observer[0] = c.drag_observer_x + e;
    c.observer[1] = c.drag_observer_y + f;
    c.centre[0] = c.drag_centre_x + e;
    c.centre[1] = c.drag_centre_y + f;
    return true;
}

std::string camera_read_out() {
    const auto& c = dx_camera;
    return "Observer is at    x = " + fixed_text(c.observer[0], 3) +
           "    y = " + fixed_text(c.observer[1], 3) + crlf +
           "Centre of view   x = " + fixed_text(c.centre[0], 3) +
           "    y = " + fixed_text(c.centre[1], 3) + crlf2 +
           "Height of viewer = " + plain_number_text(-c.observer[2]) + " yards (use SHIFT)" +
           crlf2 + "Direction of view = " + plain_number_text(c.direction_deg) +
           " degrees (use CTRL)" + crlf2 + "Field of view     = " + plain_number_text(c.fov_deg) +
           " degrees (use ALT or the wheel)";
}

}  // namespace tavelin
