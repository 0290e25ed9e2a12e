#pragma once
// The scene of the perspective view, worked out afresh for every drawing: every point that is
// drawn, on the lawn and as the screen shows it, and the order from the farthest to the nearest.

#include <array>

#include "views3d/clip_position.h"
#include "views3d/perspective_projection.h"

namespace tavelin {

// The entries of the scene, by number.
namespace scene {
inline constexpr int centre = 0;               // the point looked at
inline constexpr int first_upright = 1;        // the foot of upright u is entry u, 1..12
inline constexpr int first_crown = 13;         // the depth point of hoop h's crown, 12 + h
inline constexpr int first_flag = 19;          // corner flag c at entry 18 + c, 1 south-west
inline constexpr int peg = 23;                 // the foot of the peg
inline constexpr int first_ball = 24;          // ball b at entry 23 + b
inline constexpr int first_clip = 28;          // ball k's clip at entry 27 + k
inline constexpr int clip_holder = 32;         // on top of the peg
inline constexpr int first_crown_corner = 33;  // hoop h's crown corners A..D at 4h + 29..32
inline constexpr int size = 57;
inline constexpr int ordered = 32;  // entries 1..32 are drawn in depth order
}  // namespace scene

struct scene_entry {
    double x = 0, y = 0, z = 0;  // yards east, north and up
    rotated_point turned;
    projected_point shown;
    clip_place clip;  // where a clip entry's clip sits
};

struct perspective_scene {
    view_rotation rotation;
    std::array<scene_entry, scene::size> entries{};
    // Places 1..32: the entries 1..32 farthest first; place 0 is unused.
    std::array<int, scene::ordered + 1> depth_order{};
};

// Ball b is set aside while it is lifted (a lifted block, or a lifted striker not yet put down)
// or temporarily removed; the view shows it west of the lawn.
bool set_aside(int b);
// Where ball b waits while set aside, at x = -1.
double set_aside_y(int b);

// The scene of the shared state seen from gs.view3d and the view's direction and tilt.
perspective_scene build_perspective_scene();

}  // namespace tavelin
