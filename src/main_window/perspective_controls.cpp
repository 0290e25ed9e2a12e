/*
 * Turns clicks on the spin buttons and the list into changes of two shared records: the angles in
 * gs.view_state and the point looked at in gs.view3d. Both spin handlers go through spin, which
 * picks the change by button index, refreshes the angle captions and redraws with exp3d2.
 * Combo2_Click sets the point outright and redraws too. The list must have been filled by
 * exp3d_setup, since its entries are told apart by position alone.
 */
#include "main_window/perspective_controls.h"

#include <algorithm>
#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "main_window/main_window.h"
#include "views3d/perspective_view.h"

namespace tavelin {

namespace {

constexpr double rotation_step = 5;     // degrees
constexpr double fine_tilt_above = 80;  // degrees; above it the tilt goes by single degrees
constexpr double level_tilt = 90;

void show_angles() {
    auto& w = tvln_f1;
    w.Panel3D10[0].caption = plain_number_text(gs.view_state.view_direction);
    w.Panel3D10[1].caption = plain_number_text(gs.view_state.view_tilt);
}

// Keeps the direction from 0 up to but not including 360: a step down from 0 gives -5 and so 355,
// a step up from 355 gives 360 and so 0.
void turn_by(double step) {
    double& direction = gs.view_state.view_direction;
    direction += step;
    if (direction < 0) direction += 360;
    if (direction >= 360) direction = 0;
}

// The strict comparison makes 80 the meeting point with tilt_up: going down runs 81, 80, 75, and
// going up runs 75, 80, 81.
void tilt_down() {
    double& tilt = gs.view_state.view_tilt;
    tilt -= tilt > fine_tilt_above ? 1 : 5;
    tilt = std::max(tilt, 0.0);
}

void tilt_up() {
    double& tilt = gs.view_state.view_tilt;
    tilt += tilt >= fine_tilt_above ? 1 : 5;
    tilt = std::min(tilt, level_tilt);
}

// A centre outside the lawn, as a parked ball can give, comes to the edge at the next step: from
// -1, a step either way ends at 0.
void move_centre(double& coordinate, double step, double lawn_extent) {
    coordinate = std::clamp(coordinate + step, 0.0, lawn_extent);
}

// The direction is -1 or +1, so for the centre it serves directly as a step of one yard.
void spin(int index, int direction) {
    auto& centre = gs.view3d;
    const auto& lawn = gs.lawn_geometry;
    switch (index) {
        case 0:
            turn_by(direction * rotation_step);
            break;
        case 1:
            if (direction < 0)
                tilt_down();
            else
                tilt_up();
            break;
        case 2:
            move_centre(centre.centre_x, direction, lawn.lawn_width);
            break;
        case 3:
            move_centre(centre.centre_y, direction, lawn.lawn_length);
            break;
        default:
            return;
    }
    show_angles();
    exp3d2(tvln_f1.canvas());
}

}  // namespace

// The order of adding is what Combo2_Click decodes: entry 0 is the peg, 1 to 4 the balls, 5 to 10
// the hoops. Change both together.
void exp3d_setup() {
    auto& list = tvln_f1.Combo2;
    const auto terminology = static_cast<std::size_t>(gs.game_options.terminology);
    list.clear();
    list.add_item(gs.word_tables.peg_word[terminology]);
    for (int b = 1; b <= 4; ++b) list.add_item(gs.ball_state.ball_colour_names[b]);
    for (int h = 1; h <= 6; ++h)
        list.add_item(gs.word_tables.hoop_word[terminology] + " " + std::to_string(h));
    list.set_list_index(0);
}

void Spin2_SpinDown(int index) {
    spin(index, -1);
}

void Spin2_SpinUp(int index) {
    spin(index, +1);
}

// Entry 7, for example, is hoop 3 and reads row 2, three quarters across and four fifths up the
// lawn. An index outside 0 to 10 leaves the centre alone, but the view is still redrawn.
void Combo2_Click() {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    // The hoops' standard places, 1 to 6.
    const double hoop_places[6][2] = {{W / 4, L / 5},         {W / 4, 4 * L / 5},
                                      {3 * W / 4, 4 * L / 5}, {3 * W / 4, L / 5},
                                      {W / 2, 3 * L / 10},    {W / 2, 7 * L / 10}};
    auto& centre = gs.view3d;
    const int entry = tvln_f1.Combo2.list_index;
    if (entry == 0) {
        centre.centre_x = W / 2;
        centre.centre_y = L / 2;
    } else if (entry >= 1 && entry <= 4) {
        centre.centre_x = gs.ball_state.ball_x[entry];
        centre.centre_y = gs.ball_state.ball_y[entry];
    } else if (entry >= 5 && entry <= 10) {
        centre.centre_x = hoop_places[entry - 5][0];
        centre.centre_y = hoop_places[entry - 5][1];
    }
    exp3d2(tvln_f1.canvas());
}

void connect_perspective_controls(main_window& window) {
    for (int i = 0; i < static_cast<int>(window.Spin2.size()); ++i) {
        auto& button = window.Spin2[static_cast<std::size_t>(i)];
        // The index is captured by value, because the handlers run after the loop variable is
        // gone.
        button.on_spin_down = [i] { Spin2_SpinDown(i); };
        button.on_spin_up = [i] { Spin2_SpinUp(i); };
    }
    window.Combo2.on_click = Combo2_Click;
}

}  // namespace tavelin
