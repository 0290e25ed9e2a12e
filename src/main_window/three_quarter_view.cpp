/*
 * Draws the lawn in a slanted projection, where depth moves a point to the right and up, and
 * converts points between lawn and picture. There is no depth test: balls, hoops and peg are
 * sorted by distance and painted farthest first, so nearer ones cover those behind. Flat markings
 * therefore go down before the standing items. Lengths stay in lawn units and y grows upward on
 * the canvas, so heights are added to a foot's y.
 */
#include "main_window/three_quarter_view.h"

#include <utility>

#include "foundation/game_state.h"
#include "laws/game_over.h"
#include "main_window/main_window.h"
#include "main_window/plan_view.h"
#include "main_window/yardage_lines.h"

namespace tavelin {

namespace {

// Drawing identities share one range: 1 to 4 are the balls, 5 to 10 the hoops 1 to 6, and 11 the
// peg. The sort hands them out and draw_item decodes them.
constexpr int peg_item = 11;

// Gives the yardage drawing a function of x and y alone, with the height left at its default.
plane_point on_lawn(double x, double y) {
    return lawn_to_three_quarter(x, y);
}

void draw_ball(ui::canvas& c, int b) {
    const double R = gs.equipment_dimensions.ball_radius;
    const long colour = gs.ball_state.ball_colours[b];
    const plane_point place = shown_ball_place(b);
    // The centre is raised by the radius, because the ball rests on its place instead of being
    // centred in the ground.
    const plane_point centre = lawn_to_three_quarter(place.x, place.y, R);
    c.set_fill_style(ui::fill_style::solid);
    c.set_fill_colour(colour);
    c.circle(centre.x, centre.y, R, colour);
}

// The clips of the balls for this hoop sit on its crown side by side in ball order; those for
// the hoop in the second half of the course hang beside its west upright, ball 1 highest.
void draw_clips(ui::canvas& c, int h, plane_point west, double crown_top) {
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius;
    const double o = sizes.upright_offset;
    const double clip = sizes.clip_size;
    c.set_fill_style(ui::fill_style::solid);
    for (int b = 1; b <= 4; ++b) {
        // A ball's clip goes to at most one of the two spots on a hoop. With o as half the crown's
        // span, balls 1 to 4 sit at 0.25, 0.75, 1.25 and 1.75 o along it, and the hanging clips
        // are o apart, from 0.5 o below the crown's top.
        const int point = gs.ball_state.next_point[b];
        const long colour = gs.ball_state.ball_colours[b];
        c.set_fill_colour(colour);
        if (point == h)
            c.circle(west.x + (b - 0.5) * o / 2, crown_top + clip, clip, colour);
        else if (clip_upright_hoop(point) == h)
            c.circle(west.x - r - clip, crown_top - (b - 0.5) * o, clip, colour);
    }
}

void draw_hoop(ui::canvas& c, int h) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const double r = sizes.upright_radius;
    // The same 0.8 by which the projection scales heights, so hoops and peg match a raised ball.
    const double height = 0.8 * sizes.hoop_height;
    const long line_colour = gs.drawing_palette.line_colour;
    // Uprights are numbered in pairs, the west one odd: hoop 3 has uprights 5 and 6.
    const int w = 2 * h - 1;
    for (int i : {w, w + 1}) {
        const plane_point foot = on_lawn(course.upright_x[i], course.upright_y[i]);
        c.filled_box(foot.x - r, foot.y, foot.x + r, foot.y + height, line_colour);
    }
    const plane_point west = on_lawn(course.upright_x[w], course.upright_y[w]);
    const double crown_top = west.y + height;
    // The crown is measured from the west upright alone, which works because distances along x
    // keep their length in this projection; both uprights must share one y for it to meet the east
    // one. Painted after the uprights, it covers their tops, and the clips then go over it.
    c.filled_box(west.x - r, crown_top - 2 * r, west.x + 2 * sizes.upright_offset + r, crown_top,
                 gs.drawing_palette.upright_colours[w]);
    draw_clips(c, h, west, crown_top);
}

// A white foot, the four coloured bands with band 1 highest, and a narrow white top.
void draw_peg(ui::canvas& c) {
    const auto& sizes = gs.equipment_dimensions;
    const double p = sizes.peg_radius;
    // The scaled height up to the top of the bands; the narrow top rises a further third above it.
    const double P = 0.8 * sizes.peg_height;
    const long line_colour = gs.drawing_palette.line_colour;
    const plane_point foot =
        on_lawn(gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2);
    c.filled_box(foot.x - p, foot.y, foot.x + p, foot.y + P / 3, line_colour);
    c.filled_box(foot.x - p / 3, foot.y + P, foot.x + p / 3, foot.y + P * 4 / 3, line_colour);
    const double bands = foot.y + P / 3;
    for (int i = 1; i <= 4; ++i) {
        // Four bands of P / 6 fill the stretch from P / 3 to P above the foot: band 1 runs from 5P
        // / 6 to P and band 4 from P / 3 to P / 2.
        c.filled_box(foot.x - p, bands + (4 - i) * P / 6, foot.x + p, bands + (5 - i) * P / 6,
                     gs.drawing_palette.peg_band_colours[i]);
    }
}

// Upright strokes where the replacement line meets the boundary beside each corner, under
// every code of laws.
void draw_boundary_marks(ui::canvas& c) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    const double n = gs.equipment_dimensions.boundary_mark_length;
    const plane_point marks[] = {{d, 0},     {0, d},     {0, L - d}, {d, L},
                                 {W - d, L}, {W, L - d}, {W, d},     {W - d, 0}};
    for (const plane_point& mark : marks) {
        const plane_point foot = on_lawn(mark.x, mark.y);
        // The length is used as it is, without the 0.8 that scales the heights of hoops and peg.
        c.line(foot.x, foot.y, foot.x, foot.y + n, gs.drawing_palette.line_colour);
    }
}

void draw_item(ui::canvas& c, int item) {
    if (item <= 4) {
        draw_ball(c, item);
    } else if (item < peg_item) {
        // Identities 5 to 10 become hoops 1 to 6.
        const int h = item - 4;
        // The game without centre hoops sorts them too, but has none to draw.
        if (gs.game_options.game_type == 5 && h >= 5) return;
        draw_hoop(c, h);
    } else {
        draw_peg(c);
    }
}

}  // namespace

// Depth adds half of y to x and 0.3 of y to the picture's height. The lawn point (10, 20) lands at
// (20, 6), and raising it by 5 moves it to (20, 10).
plane_point lawn_to_three_quarter(double x, double y, double height) {
    return {x + 0.5 * y, 0.3 * y + 0.8 * height};
}

// Undoes the projection for a point on the ground: (20, 6) gives y = 6 / 0.3 = 20 and x = 20 - 10
// = 10. The height cannot be recovered, so a picture point on something raised yields the ground
// farther back.
plane_point three_quarter_to_lawn(double x, double y) {
    const double lawn_y = y / 0.3;
    return {x - 0.5 * lawn_y, lawn_y};
}

// Sorts by lawn y, largest first, from the positions at the time of the call, so an order kept
// from before a ball moved may be out of date.
std::array<int, 11> three_quarter_drawing_order() {
    struct depth_item {
        double key;
        int identity;
    };
    // Slot 0 stays unused so that the indices match the identities before sorting.
    std::array<depth_item, 12> items{};  // 1..11
    for (int b = 1; b <= 4; ++b) items[b] = {gs.ball_state.ball_y[b], b};
    // Upright 2h stands for the whole hoop, as one depth is enough when both uprights lie on the
    // same y.
    for (int h = 1; h <= 6; ++h) items[4 + h] = {gs.course.upright_y[2 * h], 4 + h};
    items[peg_item] = {gs.lawn_geometry.lawn_length / 2, peg_item};

    // Each pass puts the farthest item left into place i; ten passes settle eleven items, as the
    // last has nowhere else to go. Items at equal depth have no fixed order, since a swap for a
    // farther one can carry one past the other.
    for (std::size_t i = 1; i <= 10; ++i) {
        std::size_t farthest = i;
        for (std::size_t j = i + 1; j <= 11; ++j) {
            if (items[j].key > items[farthest].key) farthest = j;
        }
        if (items[farthest].key > items[i].key) std::swap(items[i], items[farthest]);
    }
    std::array<int, 11> order{};
    for (std::size_t i = 1; i <= 11; ++i) order[i - 1] = items[i].identity;
    return order;
}

void draw_three_quarter_boundary() {
    auto& c = tvln_f1.canvas();
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const long colour = gs.drawing_palette.line_colour;
    // The first corner is repeated at the end so that four lines between neighbours close the
    // outline.
    const plane_point corners[] = {on_lawn(0, 0), on_lawn(W, 0), on_lawn(W, L), on_lawn(0, L),
                                   on_lawn(0, 0)};
    for (std::size_t i = 0; i + 1 < std::size(corners); ++i)
        c.line(corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, colour);
}

void draw_three_quarter_view() {
    auto& c = tvln_f1.canvas();
    const auto& display = gs.display_settings;
    const long line_colour = gs.drawing_palette.line_colour;

    draw_three_quarter_boundary();
    if (display.show_yardage_markers == 1) draw_yardage_markers(c, on_lawn, line_colour);
    // Dashed here, where the plan view's grid is dotted.
    if (display.show_yardage_grid == 1)
        draw_yardage_grid(c, on_lawn, ui::draw_style::dash, line_colour);
    // Taken afresh for each drawing, since the balls' depths change from stroke to stroke.
    const auto order = three_quarter_drawing_order();
    for (int b = 1; b <= 4; ++b) show_clip_panel(b);
    for (int item : order) draw_item(c, item);
    draw_boundary_marks(c);
    draw_corner_flags();
    // Comes last, when the picture is complete.
    check_game_over();
}

}  // namespace tavelin
