/*
 * Draws the whole-yard marks of the lawn, as boundary ticks or as full lines, on whatever canvas
 * it is given. The end points are worked out in lawn yards and pass through the caller's
 * projection, so the same loops serve different views. Lawn size and tick length are read from the
 * game state at each call.
 */
#include "main_window/yardage_lines.h"

#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

// Projecting the two ends is enough when the projection keeps straight lines straight.
void lawn_line(ui::canvas& c, lawn_projection project, double x1, double y1, double x2, double y2,
               long colour) {
    const plane_point from = project(x1, y1);
    const plane_point to = project(x2, y2);
    c.line(from.x, from.y, to.x, to.y, colour);
}

}  // namespace

void draw_yardage_markers(ui::canvas& c, lawn_projection project, long colour) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double tick = gs.equipment_dimensions.yard_tick_length;
    // A width of 28 gives ticks at 1 to 27, leaving out the boundaries themselves; 28.5 gives
    // 27.5, which rounds to the even 28.
    for (long k = 1; k <= round_half_even(W - 1); ++k) {
        const auto x = static_cast<double>(k);
        lawn_line(c, project, x, 0, x, tick, colour);
        lawn_line(c, project, x, L, x, L - tick, colour);
    }
    for (long k = 1; k <= round_half_even(L - 1); ++k) {
        const auto y = static_cast<double>(k);
        lawn_line(c, project, 0, y, tick, y, colour);
        lawn_line(c, project, W, y, W - tick, y, colour);
    }
}

void draw_yardage_grid(ui::canvas& c, lawn_projection project, ui::draw_style style, long colour) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    c.set_draw_style(style);
    for (long k = 1; k <= round_half_even(W - 1); ++k) {
        const auto x = static_cast<double>(k);
        lawn_line(c, project, x, 0, x, L, colour);
    }
    for (long k = 1; k <= round_half_even(L - 1); ++k) {
        const auto y = static_cast<double>(k);
        lawn_line(c, project, 0, y, W, y, colour);
    }
    // The style belongs to the canvas and outlasts this call, so later lines would come out in the
    // grid's style without this.
    c.set_draw_style(ui::draw_style::solid);
}

}  // namespace tavelin
