/*
 * Works out the corners of a ball's clip and appends them to the vertex list as three solids, two
 * legs and a bridge. clip_position chooses the place, and DXAddClip turns it into an anchor point
 * and passes that to the helpers for a horizontal or an astride clip. Sizes are multiples of the
 * upright radius r, and z points down, so a smaller z is higher. Every helper lists its corners in
 * one order: north before south, lower before upper, west before east.
 */
#include "views3d/clip_mesh.h"

#include "foundation/game_state.h"
#include "views3d/clip_position.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

namespace {

using corners = std::array<scene_point, 8>;

// A horizontal clip's leg whose end at X0 is 3r high and whose far end, 6r east, is 2r high and
// drawn 0.5 r towards the middle.
corners west_leg(double X0, double Yc, double Z0, double r, int s) {
    // t is the north face of the leg on either side, which is why the two offsets differ by the
    // 0.3 r thickness: the legs fill 1.6 r to 1.9 r from Yc at X0 and 1.1 r to 1.4 r at the far
    // end. An upright of radius r centred on Yc therefore passes between them.
    const double t = s < 0 ? Yc - 1.6 * r : Yc + 1.9 * r;
    const double far = X0 + 6 * r, in = 0.5 * r * s;
    return {{{X0, t, Z0 + 1.5 * r},
             {X0, t - 0.3 * r, Z0 + 1.5 * r},
             {X0, t, Z0 - 1.5 * r},
             {X0, t - 0.3 * r, Z0 - 1.5 * r},
             {far, t - in, Z0 + r},
             {far, t - 0.3 * r - in, Z0 + r},
             {far, t - in, Z0 - r},
             {far, t - 0.3 * r - in, Z0 - r}}};
}

// The mirror kind: 2r high at X0, 3r high and spread 0.5 r outwards at the far end.
corners east_leg(double X0, double Yc, double Z0, double r, int s) {
    // Again the north face: the legs start 1.1 r to 1.4 r from Yc and end at 1.6 r to 1.9 r.
    const double v = s < 0 ? Yc - 1.1 * r : Yc + 1.4 * r;
    const double far = X0 + 6 * r, out = 0.5 * r * s;
    return {{{X0, v, Z0 + r},
             {X0, v - 0.3 * r, Z0 + r},
             {X0, v, Z0 - r},
             {X0, v - 0.3 * r, Z0 - r},
             {far, v + out, Z0 + 1.5 * r},
             {far, v - 0.3 * r + out, Z0 + 1.5 * r},
             {far, v + out, Z0 - 1.5 * r},
             {far, v - 0.3 * r + out, Z0 - 1.5 * r}}};
}

// Reaches 2.1 r either way, 0.2 r past the outermost faces of the legs, so it crosses both.
corners horizontal_bridge(double Xb, double Yc, double Z0, double r) {
    const double x2 = Xb + 0.3 * r, north = Yc + 2.1 * r, south = Yc - 2.1 * r;
    return {{{Xb, north, Z0 + r},
             {Xb, south, Z0 + r},
             {Xb, north, Z0 - r},
             {Xb, south, Z0 - r},
             {x2, north, Z0 + r},
             {x2, south, Z0 + r},
             {x2, north, Z0 - r},
             {x2, south, Z0 - r}}};
}

// Upright plates, 2r wide r below the crown's underside and 3r wide 6r higher, leaning 0.5 r
// outwards.
corners crown_leg(double X0, double hy, double Z0, double r, int s) {
    // u is the south face here. The legs start 1.1 r from hy and lean away from it, leaving room
    // for a crown that reaches r to each side.
    const double u = s < 0 ? hy - 1.4 * r : hy + 1.1 * r;
    const double lean = 0.5 * r * s, top = Z0 - 6 * r;
    return {{{X0 - r, u + 0.3 * r, Z0},
             {X0 - r, u, Z0},
             {X0 - 1.5 * r, u + 0.3 * r + lean, top},
             {X0 - 1.5 * r, u + lean, top},
             {X0 + r, u + 0.3 * r, Z0},
             {X0 + r, u, Z0},
             {X0 + 1.5 * r, u + 0.3 * r + lean, top},
             {X0 + 1.5 * r, u + lean, top}}};
}

// A plate 0.3 r thick lying 0.1 r above the crown.
corners crown_bridge(double X0, double hy, double r, double hh) {
    const double Zb = -hh - 2.1 * r, north = hy + 2.1 * r, south = hy - 2.1 * r;
    return {{{X0 - r, north, Zb},
             {X0 - r, south, Zb},
             {X0 - r, north, Zb - 0.3 * r},
             {X0 - r, south, Zb - 0.3 * r},
             {X0 + r, north, Zb},
             {X0 + r, south, Zb},
             {X0 + r, north, Zb - 0.3 * r},
             {X0 + r, south, Zb - 0.3 * r}}};
}

}  // namespace

void DXAddClip(vertex_list& vertices, int i) {
    // Three solids of twelve triangles. The count is set even when the ball shows no clip and no
    // vertices are added.
    dx_scene.clip_triangles = 36;
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius, off = sizes.upright_offset, hh = sizes.hoop_height;
    const clip_place place = clip_position(i);
    // Hoop is 0 for the peg and for no clip, so entry 0 of both arrays must exist; its values are
    // then not used.
    const auto hx = gs.course.hoop_x[static_cast<std::size_t>(place.hoop)];
    const auto hy = gs.course.hoop_y[static_cast<std::size_t>(place.hoop)];
    const auto add = [&vertices](const corners& c) { DXMakeCuboidComplex(vertices, c); };

    switch (place.code) {
        case clip_place_code::not_shown:
            return;
        case clip_place_code::on_peg: {
            const double W = gs.lawn_geometry.lawn_width, Yc = gs.lawn_geometry.lawn_length / 2;
            const double X0 = W / 2 - 4 * r;
            // The extension ends at 4/3 of the peg height. Each higher ball number puts the clip
            // 0.6 off further down, so the four are stacked.
            const double Z0 = -4.0 / 3 * sizes.peg_height - r + 0.6 * off * i;
            add(west_leg(X0, Yc, Z0, r, -1));
            add(west_leg(X0, Yc, Z0, r, +1));
            add(horizontal_bridge(W / 2 - 1.7 * r, Yc, Z0, r));
            return;
        }
        case clip_place_code::on_upright: {
            // Balls 3 and 4 sit 0.6 off lower, because each shares its upright with ball 1 or 2.
            const double Z0 = 3 * r - hh + (i >= 3 ? 0.6 * off : 0);
            // Balls 1 and 3 clip the west upright, 2 and 4 the east.
            if (i % 2 == 1) {
                const double xu = hx - off;
                add(west_leg(xu - 4 * r, hy, Z0, r, -1));
                add(west_leg(xu - 4 * r, hy, Z0, r, +1));
                add(horizontal_bridge(xu - 1.4 * r, hy, Z0, r));
            } else {
                const double xu = hx + off;
                add(east_leg(xu - 2 * r, hy, Z0, r, -1));
                add(east_leg(xu - 2 * r, hy, Z0, r, +1));
                add(horizontal_bridge(xu + 1.1 * r, hy, Z0, r));
            }
            return;
        }
        case clip_place_code::on_crown: {
            // Spreads the balls along the crown at -0.9, -0.3, 0.3 and 0.9 off from the hoop's
            // middle, all between the uprights at hx - off and hx + off.
            const double X0 = hx + 0.6 * off * (i - 2.5);
            const double Z0 = r - hh;
            add(crown_leg(X0, hy, Z0, r, -1));
            add(crown_leg(X0, hy, Z0, r, +1));
            add(crown_bridge(X0, hy, r, hh));
            return;
        }
    }
}

}  // namespace tavelin
