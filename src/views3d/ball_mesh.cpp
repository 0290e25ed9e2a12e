/*
 * Generates the balls' vertices and moves them in the finished scene. A ball is two polar caps and
 * the bands between them, which cap_vertices and band_vertices hand to a receiver. One receiver
 * appends them to a vertex list at a ball's position; the other stores a template of a ball at the
 * origin. DXUpdateBalls later adds new positions to the template and overwrites the scene's
 * vertices, which depends on both having the same order: cap 1, cap 2, then the bands from the top
 * down.
 */
#include "views3d/ball_mesh.h"

#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

namespace {

// Up is negative z: the top of the ball is at -2R, its centre at -R, and a normal pointing up has
// nz = -1.
struct ball_vertex {
    double x, y, z;  // from the point where the ball touches the lawn
    double nx, ny, nz;
    double tu, tv;
};

// The texture is laid twice round the ball, squeezed towards its middle column by the sine of
// the polar angle.  Which copy a vertex takes is decided by its step round the ball, not by
// comparing a rounded angle with pi.
double texture_u(double sin_theta, double phi, int step, int num_phi) {
    // On the equator with num_phi 8, step 8 (angle pi) gives u = 1 and step 9 (1.125 pi) gives
    // 0.125, already in the second copy.
    const double c = step > num_phi ? 1.5 : 0.5;
    return 0.5 + std::abs(sin_theta) * (phi / std::numbers::pi - c);
}

// Cap k: the pole, then the ring one latitude step from it; the angle round the ball is kept in
// single precision as it grows.
template <class Emit>
void cap_vertices(const ball_mesh_layout& layout, double R, int k, Emit&& emit) {
    const bool top = k == 1;
    const double dt = layout.dtheta;
    const double sin_dt = std::sin(dt), cos_dt = std::cos(dt);
    const double rho = R * sin_dt;
    if (top) {
        emit({0, 0, -2 * R, 0, 0, -1, 0.5, 0});
    } else {
        emit({0, 0, 0, 0, 0, 1, 0.5, 1});
    }
    const double ring_z = top ? -(1 + cos_dt) * R : -(1 - cos_dt) * R;
    const double ring_nz = top ? -cos_dt : cos_dt;
    const double ring_v = top ? dt / std::numbers::pi : 1 - dt / std::numbers::pi;
    // Opposite signs make the two rings turn the same way as seen from outside the ball.
    const auto step = static_cast<float>(top ? layout.dphi : -layout.dphi);
    float phi = 0;
    for (int q = 0; q <= layout.longitudes; ++q) {
        const double p = phi;
        // The bottom ring turns the other way, so its angle never passes pi.
        const int turn = top ? q : 0;
        emit({rho * std::sin(p), rho * std::cos(p), ring_z, sin_dt * std::sin(p),
              sin_dt * std::cos(p), ring_nz, texture_u(sin_dt, p, turn, layout.num_phi), ring_v});
        phi += step;
    }
}

// theta runs from 0 at the top to pi at the lawn: pi / 2 gives z = -R and a level normal.
ball_vertex ring_vertex(double R, double theta, double phi, int q, int num_phi) {
    const double st = std::sin(theta), ct = std::cos(theta);
    return {R * st * std::sin(phi),
            R * st * std::cos(phi),
            -(1 + ct) * R,
            st * std::sin(phi),
            st * std::cos(phi),
            -ct,
            texture_u(st, phi, q, num_phi),
            theta / std::numbers::pi};
}

// Band j lies between j and j + 1 latitude steps from the top, its vertices in pairs, upper then
// lower. With num_phi 8, bands 1 to 6 fill the space between the rings of the two caps.
template <class Emit>
void band_vertices(const ball_mesh_layout& layout, double R, int j, Emit&& emit) {
    const double theta1 = j * layout.dtheta;
    const double theta2 = theta1 + layout.dtheta;
    double phi = 0;
    for (int q = 0; q <= layout.longitudes; ++q) {
        emit(ring_vertex(R, theta1, phi, q, layout.num_phi));
        emit(ring_vertex(R, theta2, phi, q, layout.num_phi));
        phi += layout.dphi;
    }
}

// The appender of ball i's vertices at its display position.
auto at_ball(vertex_list& vertices, int i) {
    const auto& at = dx_scene.ball_position[static_cast<std::size_t>(i)];
    return [&vertices, bx = at[1], by = at[2], h = at[3]](const ball_vertex& v) {
        DXAddVertex(vertices, bx + v.x, by + v.y, v.z - h, v.nx, v.ny, v.nz, v.tu, v.tv);
    };
}

// With num_phi 8 and 16 longitudes the caps give 2 * 18 entries and the six bands 34 each, 240 in
// all. Texture coordinates are left out, as moving a ball does not change them.
ball_template make_template(const ball_mesh_layout& layout, double R) {
    ball_template made{layout, R, {}};
    made.entries.reserve(static_cast<std::size_t>(layout.vertices_per_ball()));
    const auto keep = [&made](const ball_vertex& v) {
        made.entries.push_back({static_cast<float>(v.x), static_cast<float>(v.y),
                                static_cast<float>(v.z), static_cast<float>(v.nx),
                                static_cast<float>(v.ny), static_cast<float>(v.nz)});
    };
    cap_vertices(layout, R, 1, keep);
    cap_vertices(layout, R, 2, keep);
    for (int j = 1; j <= layout.num_phi - 2; ++j) band_vertices(layout, R, j, keep);
    return made;
}

// Walks the scene's vertices in step with the template, so the ball's caps and bands must lie in
// one run from ball_caps[b]. It has no range check of its own; DXUpdateBalls makes that check
// first.
void move_ball(int i) {
    const auto b = static_cast<std::size_t>(i);
    const auto& at = dx_scene.ball_position[b];
    const double bx = at[1], by = at[2], h = at[3];
    auto* vertex = &dx_scene.vertices[static_cast<std::size_t>(dx_scene.part_start.ball_caps[b])];
    for (const auto& t : dx_scene.ball_template.entries) {
        vertex->x = static_cast<float>(t.x + bx);
        vertex->y = static_cast<float>(t.y + by);
        vertex->z = static_cast<float>(t.z - h);
        vertex->nx = t.nx;
        vertex->ny = t.ny;
        vertex->nz = t.nz;
        ++vertex;
    }
    // The shadow stays on the lawn whatever the ball's height.
    auto* corner = &dx_scene.vertices[static_cast<std::size_t>(dx_scene.part_start.ball_shadow[b])];
    for (std::size_t j = 1; j <= 4; ++j, ++corner) {
        corner->x = static_cast<float>(bx + dx_scene.ball_shadow_offsets[j][1]);
        corner->y = static_cast<float>(by + dx_scene.ball_shadow_offsets[j][2]);
        corner->z = 0.001f;
    }
}

}  // namespace

// Twice num_phi steps of pi / num_phi make the full turn, while num_phi of them reach from pole to
// pole.
ball_mesh_layout ball_mesh_layout::for_roundness(int num_phi) {
    return {num_phi, 2 * num_phi, std::numbers::pi / num_phi, std::numbers::pi / num_phi};
}

void DXAddBallCap(vertex_list& vertices, int i, int k) {
    cap_vertices(ball_mesh_layout::for_roundness(gs.directx_options.NUM_PHI),
                 gs.equipment_dimensions.ball_radius, k, at_ball(vertices, i));
}

void DXAddBallBand(vertex_list& vertices, int i, int j) {
    band_vertices(ball_mesh_layout::for_roundness(gs.directx_options.NUM_PHI),
                  gs.equipment_dimensions.ball_radius, j, at_ball(vertices, i));
}

void DXCreateBall() {
    const auto layout = ball_mesh_layout::for_roundness(gs.directx_options.NUM_PHI);
    dx_scene.ball_longitudes = layout.longitudes;
    dx_scene.ball_dtheta = layout.dtheta;
    dx_scene.ball_dphi = layout.dphi;
    dx_scene.ball_template = make_template(layout, gs.equipment_dimensions.ball_radius);
}

void DXUpdateBalls() {
    const auto& built = dx_scene.built;
    const auto& tmpl = dx_scene.ball_template;
    // The template follows what the scene was built with, not the present options: a different
    // num_phi there would no longer match the vertices in place.
    if (tmpl.layout.num_phi != built.ball.num_phi || tmpl.radius != built.ball_radius)
        dx_scene.ball_template = make_template(built.ball, built.ball_radius);
    const auto per_ball_vertices = static_cast<int>(dx_scene.ball_template.entries.size());
    for (int i = 1; i <= 4; ++i) {
        if (gs.ball_state.moved_this_stroke[i] != 1) continue;
        const auto b = static_cast<std::size_t>(i);
        // Both runs must lie wholly within the vertex list; otherwise the ball's vertices are left
        // as they are.
        const bool in_scene =
            dx_scene.part_start.ball_caps[b] + per_ball_vertices <= dx_scene.vertex_count() &&
            dx_scene.part_start.ball_shadow[b] + 4 <= dx_scene.vertex_count();
        if (in_scene) move_ball(i);
    }
}

}  // namespace tavelin
