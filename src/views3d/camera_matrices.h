#pragma once
// The camera's transforms in the scene's left-handed frame (x east, y north, z down).

#include <array>
#include <optional>

#include "views3d/render_device.h"

namespace tavelin {

using vector3 = std::array<double, 3>;

// Looking from the eye at the target with the up vector: x to the right, y up, z ahead.
matrix4 look_at_left_handed(const vector3& eye, const vector3& target, const vector3& up);
// Perspective by the vertical field of view (radians) and the picture's width over its
// height, depth 0 at the near plane and 1 at the far one.
matrix4 perspective_left_handed(double fov_y, double aspect, double near_plane, double far_plane);

// Where a scene point shows in a picture of width x height pixels (y down); nothing when it
// lies behind the viewer.
struct picture_point {
    double x, y;
};
std::optional<picture_point> project(const matrix4& view, const matrix4& projection,
                                     const vector3& point, int width, int height);

}  // namespace tavelin
