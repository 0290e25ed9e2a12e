/*
 * Appends the vertices of everything on the lawn that stays put during play: turf stripes,
 * boundary and yard lines, posts, flags, hoops and the peg, besides a marker at the camera's
 * centre. Positions and sizes come from the shared game state at each call, so a change there
 * shows only after the object is built again. Since z points down, heights are negated. Round
 * objects share the NTHETA division, and vertex order matters because shapes are meant to be
 * joined in sequence.
 */
#include "views3d/fixed_objects.h"

#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "views3d/rendered_camera.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;

double lawn_W() {
    return gs.lawn_geometry.lawn_width;
}
double lawn_L() {
    return gs.lawn_geometry.lawn_length;
}
double flag_x(int corner) {
    return gs.lawn_geometry.corner_flag_x[static_cast<std::size_t>(corner)];
}
double flag_y(int corner) {
    return gs.lawn_geometry.corner_flag_y[static_cast<std::size_t>(corner)];
}

// A line vertex: lines are lit by their normal like everything else, untextured.
void line_point(vertex_list& vertices, double x, double y, double z, double nx, double ny,
                double nz) {
    DXAddVertex(vertices, x, y, z, nx, ny, nz, 0, 0);
}

// Adds an independent pair of vertices, foot then top, so several lines can follow one another in
// one list.
void vertical_line(vertex_list& vertices, double x, double y, double height) {
    line_point(vertices, x, y, 0, 1, 0, 0);
    line_point(vertices, x, y, -height, 1, 0, 0);
}

void lawn_line(vertex_list& vertices, double x1, double y1, double x2, double y2) {
    line_point(vertices, x1, y1, 0, 1, 0, 0);
    line_point(vertices, x2, y2, 0, 1, 0, 0);
}

// The wall of a cylinder round (cx, cy) as a strip: for each of N + 1 steps, the angle going
// down from 2 pi in single precision, the lower vertex then the upper one.
void cylinder_wall(vertex_list& vertices, double cx, double cy, double radius, double lower,
                   double upper, double tv_lower) {
    // N must be above zero, as it divides both the angle and the texture. The wall takes 2(N + 1)
    // vertices: the last pair falls back on the first but has tu = 1 instead of 0, so the texture
    // goes round exactly once.
    const int N = gs.directx_options.NTHETA;
    const auto step = static_cast<float>(2 * pi / N);
    float angle = static_cast<float>(2 * pi);
    for (int s = 0; s <= N; ++s) {
        const double a = angle;
        const double x = cx + radius * std::sin(a), y = cy + radius * std::cos(a);
        const double tu = static_cast<double>(s) / N;
        DXAddVertex(vertices, x, y, -lower, std::sin(a), std::cos(a), 0, tu, tv_lower);
        DXAddVertex(vertices, x, y, -upper, std::sin(a), std::cos(a), 0, tu, 0);
        angle -= step;
    }
}

}  // namespace

void DXAddLawnStripe(vertex_list& vertices, int k) {
    const double w = gs.directx_options.mowing_width;
    // Stripe k covers x from (k - 1)w to kw, counted from 1 at the west boundary. Its z of 0.01 is
    // just below the ground lines at 0, so that the turf does not hide them.
    const auto Lr = static_cast<double>(round_half_even(lawn_L()));
    const double east = k * w, west = (k - 1) * w;
    DXAddVertex(vertices, east, 0, 0.01, 0, 0, -1, 0, 0);
    DXAddVertex(vertices, west, 0, 0.01, 0, 0, -1, 0, 1);
    DXAddVertex(vertices, east, Lr, 0.01, 0, 0, -1, 0, 0);
    DXAddVertex(vertices, west, Lr, 0.01, 0, 0, -1, 0, 1);
}

void DXAddBoundaryLine(vertex_list& vertices) {
    const double W = lawn_W(), L = lawn_L();
    // The first corner is repeated to close the outline.
    const double corners[5][2] = {{0, 0}, {0, L}, {W, L}, {W, 0}, {0, 0}};
    for (const auto& c : corners) line_point(vertices, c[0], c[1], 0, 0, 0, -1);
}

void DXAddOffLawnBox(vertex_list& vertices) {
    const double R = gs.equipment_dimensions.ball_radius;
    // The box is centred on x = -1, outside the west boundary. It is 2.2 R wide and 8.8 R long, so
    // four balls of radius R fit in a row with a little room to spare.
    const double a = -1 - 1.1 * R, b = 1.1 * R - 1, c = 2 + 8.8 * R;
    const double corners[5][2] = {{a, 2}, {a, c}, {b, c}, {b, 2}, {a, 2}};
    for (const auto& p : corners) line_point(vertices, p[0], p[1], 0, 0, 0, 1);
}

void DXAddCornerPosts(vertex_list& vertices) {
    const double d = gs.lawn_geometry.yard_line_distance;
    const double m = gs.equipment_dimensions.boundary_mark_length;
    // From each corner's flag, the two places along the boundaries that meet there.
    const double along[5][2][2] = {
        {}, {{0, d}, {d, 0}}, {{0, -d}, {d, 0}}, {{-d, 0}, {0, -d}}, {{0, d}, {-d, 0}}};
    for (int corner = 1; corner <= 4; ++corner) {
        for (const auto& offset : along[corner])
            vertical_line(vertices, flag_x(corner) + offset[0], flag_y(corner) + offset[1], m);
    }
}

void DXAddYardMarkers(vertex_list& vertices) {
    const double W = lawn_W(), L = lawn_L();
    const double t = gs.equipment_dimensions.yard_tick_length;
    auto& lines = dx_scene.yard_marker_lines;
    // Starts from zero so that building again does not add to the old count. Both ends are
    // included: a lawn of 28 by 35 gives 2 x 36 + 2 x 29 = 130 lines, twice as many vertices.
    lines = 0;
    for (long k = 0; k <= round_half_even(L); ++k) {
        const auto y = static_cast<double>(k);
        lawn_line(vertices, 0, y, -t, y);
        lawn_line(vertices, W, y, W + t, y);
        lines += 2;
    }
    for (long k = 0; k <= round_half_even(W); ++k) {
        const auto x = static_cast<double>(k);
        lawn_line(vertices, x, 0, x, -t);
        lawn_line(vertices, x, L, x, L + t);
        lines += 2;
    }
}

void DXAddFlagPoles(vertex_list& vertices) {
    for (int corner = 1; corner <= 4; ++corner)
        vertical_line(vertices, flag_x(corner), flag_y(corner),
                      gs.equipment_dimensions.flag_height);
}

void DXAddViewCentreMarker(vertex_list& vertices) {
    const auto [cx, cy, cz] = dx_camera.centre;
    // Joined in order, the points draw a shaft from south to north and then a triangular head, an
    // arrow that points north whatever the view direction.
    const double points[5][2] = {
        {cx, cy - 2}, {cx, cy + 2}, {cx - 0.5, cy}, {cx + 0.5, cy}, {cx, cy + 2}};
    for (const auto& p : points) line_point(vertices, p[0], p[1], cz, 0, 0, 1);
}

void DXAddCornerFlag(vertex_list& vertices, int i) {
    const double f = gs.equipment_dimensions.flag_height;
    const double fx = flag_x(i), fy = flag_y(i);
    // t2 is the way the flag flies and t1, a quarter turn less, its normal. For corner 1, t2 is
    // 225 degrees, south-west and away from the lawn; each further corner adds 90.
    const double t1 = (i + 0.5) * pi / 2, t2 = (i + 1.5) * pi / 2;
    const double nx = std::sin(t1), ny = std::cos(t1);
    DXAddVertex(vertices, fx, fy, -0.6 * f, nx, ny, 0, 0, 0);
    DXAddVertex(vertices, fx, fy, -f, nx, ny, 0, 0, 1);
    DXAddVertex(vertices, fx + f * std::sin(t2), fy + f * std::cos(t2), -0.8 * f, nx, ny, 0, 1,
                0.5);
    // Repeats the first point with the normal reversed. In a strip this makes a second triangle on
    // the same three points, facing the other way.
    DXAddVertex(vertices, fx, fy, -0.6 * f, -nx, -ny, 0, 0, 0);
}

void DXAddPegTop(vertex_list& vertices, int k) {
    const auto& sizes = gs.equipment_dimensions;
    const double radius = k == 1 ? sizes.peg_radius : sizes.peg_radius / 3;
    // Top 1 closes the main peg, slightly below the rim of its wall; any other k closes the thin
    // extension.
    const double z = k == 1 ? -0.9995 * sizes.peg_height : -4.0 / 3 * sizes.peg_height;
    const double cx = lawn_W() / 2, cy = lawn_L() / 2;
    const int N = gs.directx_options.NTHETA;
    DXAddVertex(vertices, cx, cy, z, 0, 0, -1, 0.5, 0.5);
    // The ring's last vertex repeats its first, which closes the fan. North maps to the texture's
    // upper edge, v = 0.
    for (int q = 0; q <= N; ++q) {
        const double a = q * 2 * pi / N;
        DXAddVertex(vertices, cx + radius * std::sin(a), cy + radius * std::cos(a), z, 0, 0, -1,
                    0.5 + 0.5 * std::sin(a), 0.5 - 0.5 * std::cos(a));
    }
}

void DXAddUpright(vertex_list& vertices, int u) {
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius, hh = sizes.hoop_height;
    const auto index = static_cast<std::size_t>(u);
    // Height over circumference as the texture's extent keeps its proportions, since it goes round
    // the wall once.
    cylinder_wall(vertices, gs.course.upright_x[index], gs.course.upright_y[index], r, 0, hh,
                  hh / (2 * pi * r));
}

void DXAddHoopCrown(vertex_list& vertices, int c) {
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius, hh = sizes.hoop_height;
    // Uprights are numbered in pairs, west then east: hoop 3 has 5 and 6. The crown rests on their
    // tops, is 2r thick and stands 0.5 r out beyond each.
    const auto west = static_cast<std::size_t>(2 * c - 1), east = static_cast<std::size_t>(2 * c);
    const auto& course = gs.course;
    DXMakeCuboid(vertices, course.upright_x[west] - 1.5 * r, course.upright_y[west] - r, -hh,
                 course.upright_x[east] + 1.5 * r, course.upright_y[west] + r, -hh - 2 * r);
}

void DXAddPegSection(vertex_list& vertices, int s) {
    const auto& sizes = gs.equipment_dimensions;
    const double rp = sizes.peg_radius, ph = sizes.peg_height;
    // Defaults describe the bottom third of the peg, used for any s outside 0 to 4. There e = 6 rp
    // makes ph / (e pi) the height ph / 3 over the circumference; the extension, a third as thick,
    // needs 2 rp for the same.
    double radius = rp, lower = 0, upper = ph / 3, e = 6 * rp;
    if (s == 0) {
        radius = rp / 3;
        lower = ph;
        upper = 4.0 / 3 * ph;
        e = 2 * rp;
    } else if (s >= 1 && s <= 4) {
        // Bands count down from the top, each a sixth of the height: s = 1 spans 5/6 to 1 and s =
        // 4 spans 1/3 to 1/2, meeting the bottom third. The 6.0 avoids integer division, which
        // would give 0.
        lower = (1 - s / 6.0) * ph;
        upper = lower + ph / 6;
    }
    cylinder_wall(vertices, lawn_W() / 2, lawn_L() / 2, radius, lower, upper, ph / (e * pi));
}

}  // namespace tavelin
