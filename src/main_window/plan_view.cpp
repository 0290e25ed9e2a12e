/*
 * Paints the plan in layers on the main window's canvas, working from the game state, so a later
 * layer covers an earlier one: outlines and yardage, balls, peg and uprights, boundary marks,
 * flags, then edited movements. Most shapes are given in yards, but pennants and the mallet head
 * are filled as pixel polygons. Those routines save the canvas scale, convert their corners,
 * switch to pixels and restore the scale, on which the drawing after them depends. Fill style is
 * also shared canvas state and carries over from one routine to the next.
 */
#include "main_window/plan_view.h"

#include <cmath>

#include "foundation/ball_parking.h"
#include "foundation/boundary_marks.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "main_window/yardage_lines.h"

namespace tavelin {

namespace {

// The yardage drawing takes a projection; the plan is already in lawn coordinates, so its
// projection changes nothing.
plane_point as_is(double x, double y) {
    return {x, y};
}

void draw_balls(ui::canvas& c) {
    const double R = gs.equipment_dimensions.ball_radius;
    // The outlines before this were drawn with a transparent fill. The solid style set here also
    // stays in force for the peg and uprights, which set only a colour.
    c.set_fill_style(ui::fill_style::solid);
    for (int b = 1; b <= 4; ++b) {
        const long colour = gs.ball_state.ball_colours[b];
        const plane_point place = shown_ball_place(b);
        c.set_fill_colour(colour);
        c.circle(place.x, place.y, R, colour);
        show_clip_panel(b);
    }
}

void draw_peg_and_uprights(ui::canvas& c, double W, double L, long line_colour) {
    const auto& sizes = gs.equipment_dimensions;
    c.set_fill_colour(line_colour);
    c.point(W / 2, L / 2, line_colour);
    c.circle(W / 2, L / 2, sizes.peg_radius, line_colour);

    // Each hoop has two uprights, stored from index 1, so six hoops use entries 1 to 12.
    const int uprights = 2 * hoops_on_lawn(gs.game_options.game_type);
    for (int i = 1; i <= uprights; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const double x = gs.course.upright_x[u];
        const double y = gs.course.upright_y[u];
        c.set_fill_colour(gs.drawing_palette.upright_colours[u]);
        c.point(x, y, line_colour);
        c.circle(x, y, sizes.upright_radius, line_colour);
    }
}

// In the movement editor each ball's waypoints, joined in its colour.
void draw_user_movements(ui::canvas& c) {
    const auto& store = gs.motion_record_store;
    for (int b = 1; b <= 4; ++b) {
        const auto& records = store.motion_records[b];
        const long colour = gs.ball_state.ball_colours[b];
        // Records count from 0 and the last index is included: a last record of 3 gives three
        // lines, 0-1, 1-2 and 2-3, and a last record of 0 gives none.
        for (int k = 1; k <= store.last_motion_record[b]; ++k) {
            const auto& from = records[static_cast<std::size_t>(k - 1)];
            const auto& to = records[static_cast<std::size_t>(k)];
            c.line(from.x, from.y, to.x, to.y, colour);
        }
    }
    // The selected waypoint of the edited ball is ringed; with no row selected there is none.
    const auto& editor = gs.movement_editor;
    // Rows count from 1 but records from 0, so row 1 rings record 0. The test for row 1 or more
    // keeps the index from going below zero.
    if (editor.edit_ball > 0 && editor.waypoint_row >= 1) {
        const int b = editor.edit_ball;
        const auto& selected =
            store.motion_records[b][static_cast<std::size_t>(editor.waypoint_row - 1)];
        const long colour = gs.ball_state.ball_colours[b];
        c.set_fill_style(ui::fill_style::transparent);
        c.circle(selected.x, selected.y, 0.5, colour);
    }
}

}  // namespace

void draw_plan_view() {
    auto& c = tvln_f1.canvas();
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double R = gs.equipment_dimensions.ball_radius;
    const long line_colour = gs.drawing_palette.line_colour;
    const auto& display = gs.display_settings;

    c.set_fill_style(ui::fill_style::transparent);
    c.box(0, 0, W, L, line_colour);
    // The parking box of the balls not started or pegged out.
    c.box(-1 - 1.1 * R, 2, -1 + 1.1 * R, 2 + 8.8 * R, line_colour);
    if (display.show_yardage_markers == 1) draw_yardage_markers(c, as_is, line_colour);
    if (display.show_yardage_grid == 1)
        draw_yardage_grid(c, as_is, ui::draw_style::dot, line_colour);
    draw_balls(c);
    draw_peg_and_uprights(c, W, L, line_colour);
    draw_boundary_marks(c, W, L, line_colour);
    draw_corner_flags();
    if (gs.user_movements.user_movements_exist != 0) draw_user_movements(c);
}

// A lifted striker moves from the in-hand column to its stored coordinates once placed is no
// longer 0. Only the place shown is chosen here; the stored coordinates are not touched.
plane_point shown_ball_place(int b) {
    const auto& balls = gs.ball_state;
    const int status = balls.ball_status[b];
    if (status == lifted_block || status == temporarily_removed ||
        (status == lifted_striker && gs.turn_state.placed == 0))
        return {-1, in_hand_y(b)};
    return {balls.ball_x[b], balls.ball_y[b]};
}

// Drawing the balls calls this for each ball, so a redraw of the plan also brings the clip panels
// up to date with next_point.
void show_clip_panel(int b) {
    tvln_f1.Panel3D6[static_cast<std::size_t>(b)].caption =
        gs.course.point_names[static_cast<std::size_t>(gs.ball_state.next_point[b])];
}

void draw_corner_flags() {
    auto& c = tvln_f1.canvas();
    auto& palette = gs.drawing_palette;
    // The plan uses shape rows 1 to 4 and the three-quarter view rows 5 to 8, so the third flag
    // there is row 7. In a row, point 0 is the free end of the pole and points 1 to 3 are the
    // pennant, with the pole joining it at point 1.
    const int first_row = current_view() == view_mode::three_quarter ? 5 : 1;

    // The pennants are filled in pixels; the corners are found in the lawn's scale first.
    const ui::canvas_scale saved = c.scale();
    for (int i = 1; i <= 4; ++i) {
        const auto& shape = palette.flag_shape[static_cast<std::size_t>(first_row + i - 1)];
        for (std::size_t p = 1; p <= 3; ++p)
            palette.flag_polygon[p - 1] = c.to_pixels(shape[p][1], shape[p][2]);
        c.use_pixels();
        c.set_fill_style(ui::fill_style::solid);
        c.set_draw_width(1);
        const long colour = palette.flag_colours[static_cast<std::size_t>(i)];
        c.set_fill_colour(colour);
        c.polygon(palette.flag_polygon, colour);
        // The scale must be back before the next pass, whose to_pixels calls read lawn
        // coordinates, and before the poles are drawn in yards below.
        c.set_scale(saved);
    }
    for (int i = 1; i <= 4; ++i) {
        const auto& shape = palette.flag_shape[static_cast<std::size_t>(first_row + i - 1)];
        c.line(shape[0][1], shape[0][2], shape[1][1], shape[1][2], palette.line_colour);
    }
}

// The corners run round the head from one end of the face. For angle 0, aiming north, the first
// two are half a width west and east of (x, y), and the last two lie a length further south.
void draw_mallet(double x, double y, double length, double width, double angle, long colour) {
    auto& c = tvln_f1.canvas();
    auto& corners = gs.drawing_palette.mallet_polygon;
    const double across_x = std::cos(angle) * width;
    const double across_y = std::sin(angle) * width;
    const double p1x = x - across_x / 2;
    const double p1y = y + across_y / 2;
    const double p2x = p1x + across_x;
    const double p2y = p1y - across_y;
    const double p3x = p2x - std::sin(angle) * length;
    const double p3y = p2y - std::cos(angle) * length;
    const double p4x = p3x - across_x;
    const double p4y = p3y + across_y;
    corners = {c.to_pixels(p1x, p1y), c.to_pixels(p2x, p2y), c.to_pixels(p3x, p3y),
               c.to_pixels(p4x, p4y)};

    const ui::canvas_scale saved = c.scale();
    c.use_pixels();
    c.set_fill_style(ui::fill_style::solid);
    c.set_fill_colour(colour);
    c.set_draw_width(1);
    c.polygon(corners, colour);
    c.set_scale(saved);
}

void draw_mallet_swing(double angle) {
    auto& w = tvln_f1;
    const auto& sizes = gs.equipment_dimensions;
    const auto& palette = gs.drawing_palette;
    const int striker = gs.turn_state.striker;
    const double R = sizes.ball_radius;
    const double bx = gs.ball_state.ball_x[striker];
    const double by = gs.ball_state.ball_y[striker];

    // A negative mallet_angle means no aiming head is on the lawn. Otherwise the head is painted
    // over in the lawn colour at the place assumed for it, its face two radii behind the ball's
    // centre.
    if (w.mallet_angle >= 0) {
        const double s = std::sin(w.mallet_angle);
        const double k = std::cos(w.mallet_angle);
        draw_mallet(bx - 2 * R * s, by - 2 * R * k, sizes.mallet_length, sizes.mallet_width,
                    w.mallet_angle, palette.lawn_colour);
    }
    // The head closes in from three radii behind the ball until its face touches the ball.
    const double ux = std::sin(angle);
    const double uy = std::cos(angle);
    // Steps count tenths of a radius, so the face moves from 3R to 1R behind the centre in 21
    // positions; at 1R it meets the ball's surface.
    for (int k = -30; k <= -10; ++k) {
        const double t = k * R / 10;
        // The strip wiped starts at the new head's rear and is 3.1R + t long, so its far end stays
        // 3.1R plus a head length behind the centre. It grows from 0.1R to 2.1R and covers what
        // the earlier heads left behind.
        const double back = t - sizes.mallet_length;
        draw_mallet(bx + back * ux, by + back * uy, 3.1 * R + t, 1.2 * sizes.mallet_width, angle,
                    palette.lawn_colour);
        draw_mallet(bx + t * ux, by + t * uy, sizes.mallet_length, sizes.mallet_width, angle,
                    palette.mallet_colour);
    }
    // Marks the aiming head as gone, so the next swing does not wipe a place where none was drawn.
    w.mallet_angle = -1;
}

// The second half takes the hoops in swapped pairs: 7 gives 2 and 8 gives 1, then 4, 3, 6, 5. Zero
// is no hoop number, so callers must test for it.
int clip_upright_hoop(int next_point) {
    switch (next_point) {
        case 7:
            return 2;
        case 8:
            return 1;
        case 9:
            return 4;
        case 10:
            return 3;
        case 11:
            return 6;
        case 12:
            return 5;
        default:
            return 0;
    }
}

}  // namespace tavelin
