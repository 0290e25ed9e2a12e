/*
 * Works out where the sun throws the shadows of balls, hoops and peg, and appends the flat shapes
 * that carry their pictures. The corner offsets are computed first and kept in dx_scene, and the
 * DXAdd functions then place them, so a new sun or size needs the offsets set again before the
 * scene is built. Angles are in radians, with the azimuth running from north through east. The
 * elevation must be above zero, since the shadow lengths divide by its tangent.
 */
#include "views3d/shadows.h"

#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
// Just above the stripes, which lie at 0.01 below the lawn plane.
constexpr double shadow_depth = 0.001;

void shadow_vertex(vertex_list& vertices, double x, double y, double tu, double tv) {
    DXAddVertex(vertices, x, y, shadow_depth, 0, 0, 1, tu, tv);
}

}  // namespace

hoop_shadow_square hoop_shadow_box() {
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius, off = sizes.upright_offset, hh = sizes.hoop_height;
    const double az = gs.directx_options.sun_azimuth;
    const double T = std::tan(gs.directx_options.sun_elevation);
    // The length of the shadow of the crown's top, which lies 2r above the hoop height.
    const double Lc = (hh + 2 * r) / T;
    // The larger of the extents in x and y, so that the area is square. With off 0.05, r 0.01, Lc
    // 0.4 and the sun due east, x needs 0.4 + 0.03 + 0.1 = 0.53 and y 0.02, giving 0.53.
    const double Wq = std::max(std::abs(Lc * std::sin(az)) + 3 * r + 2 * off,
                               std::abs(Lc * std::cos(az)) + 2 * r);
    hoop_shadow_square box{};
    // The edge on the sun's side stays at the crown's own edge and the square grows away from it.
    // In the same example east is 0.065 and west -0.465.
    if (az <= pi) {
        box.east = off + 1.5 * r;
        box.west = box.east - Wq;
    } else {
        box.west = -off - 1.5 * r;
        box.east = box.west + Wq;
    }
    if (az < pi / 2 || az > 3 * pi / 2) {
        box.north = r;
        box.south = r - Wq;
    } else {
        box.south = -r;
        box.north = Wq - r;
    }
    return box;
}

double peg_shadow_reach() {
    const auto& sizes = gs.equipment_dimensions;
    const double Lp = sizes.peg_height / std::tan(gs.directx_options.sun_elevation);
    // The extension's tip is a third higher than the peg, hence 4/3 of the peg's shadow length.
    return 4.0 / 3 * Lp + sizes.peg_radius;
}

void DXCreateShadows() {
    const double R = gs.equipment_dimensions.ball_radius;
    const double el = gs.directx_options.sun_elevation, az = gs.directx_options.sun_azimuth;
    // A ball's shadow reaches e from its contact point towards the sun and R / tan(el / 2) away
    // from it; d is the whole length. At 30 degrees e is 0.27 R and d is 4 R, while the width
    // stays 2 R.
    const double e = R * std::tan(el / 2);
    const double d = R / std::tan(el / 2) + e;
    const double sun_x = std::sin(az), sun_y = std::cos(az);         // towards the sun
    const double across_x = std::cos(az), across_y = -std::sin(az);  // crosswise
    auto& c = dx_scene.ball_shadow_offsets;
    // Corners 1 and 3 lie on the sun's side and 2 and 4 at the far end, which is the order a strip
    // needs.
    c[1] = {0, e * sun_x + R * across_x, e * sun_y + R * across_y};
    c[2] = {0, c[1][1] - d * sun_x, c[1][2] - d * sun_y};
    c[3] = {0, c[1][1] - 2 * R * across_x, c[1][2] - 2 * R * across_y};
    c[4] = {0, c[2][1] - 2 * R * across_x, c[2][2] - 2 * R * across_y};
}

void set_hoop_and_peg_shadows() {
    const auto box = hoop_shadow_box();
    auto& h = dx_scene.hoop_shadow_offsets;
    h[1] = {0, box.east, box.south};
    h[2] = {0, box.west, box.south};
    h[3] = {0, box.east, box.north};
    h[4] = {0, box.west, box.north};

    const double P = peg_shadow_reach(), az = gs.directx_options.sun_azimuth;
    const double cx = gs.lawn_geometry.lawn_width / 2, cy = gs.lawn_geometry.lawn_length / 2;
    auto& p = dx_scene.peg_shadow_offsets;
    // Unlike the hoop's offsets, these are lawn positions around the centre. The base, P wide,
    // runs through the peg's centre across the sun's direction, and the tip lies P away from the
    // sun: due north of the peg for a sun in the south.
    p[1] = {0, cx - P / 2 * std::cos(az), cy + P / 2 * std::sin(az)};
    p[2] = {0, cx + P / 2 * std::cos(az), cy - P / 2 * std::sin(az)};
    p[3] = {0, cx - P * std::sin(az), cy - P * std::cos(az)};
}

void DXAddBallShadow(vertex_list& vertices, int i) {
    const auto& at = dx_scene.ball_position[static_cast<std::size_t>(i)];
    const auto& c = dx_scene.ball_shadow_offsets;
    const double texture[5][2] = {{}, {1, 0}, {0, 0}, {1, 1}, {0, 1}};
    for (std::size_t k = 1; k <= 4; ++k)
        shadow_vertex(vertices, at[1] + c[k][1], at[2] + c[k][2], texture[k][0], texture[k][1]);
}

void DXAddHoopShadow(vertex_list& vertices, int h) {
    const double hx = gs.course.hoop_x[static_cast<std::size_t>(h)];
    const double hy = gs.course.hoop_y[static_cast<std::size_t>(h)];
    const auto& c = dx_scene.hoop_shadow_offsets;
    // The picture's top row is north and its left column west, matching the corner order
    // south-east, south-west, north-east, north-west.
    const double texture[5][2] = {{}, {1, 1}, {0, 1}, {1, 0}, {0, 0}};
    for (std::size_t k = 1; k <= 4; ++k)
        shadow_vertex(vertices, hx + c[k][1], hy + c[k][2], texture[k][0], texture[k][1]);
}

void DXAddPegShadow(vertex_list& vertices) {
    const auto& c = dx_scene.peg_shadow_offsets;
    const double texture[4][2] = {{}, {0, 1}, {1, 1}, {0.5, 0}};
    for (std::size_t k = 1; k <= 3; ++k)
        shadow_vertex(vertices, c[k][1], c[k][2], texture[k][0], texture[k][1]);
}

}  // namespace tavelin
