/*
 * Turns lawn points into the view and scales them for perspective. The constructor rotates the
 * point looked at once, and both forms of project measure from it.
 */
#include "views3d/perspective_projection.h"

#include <cmath>

#include "foundation/game_state.h"

namespace tavelin {

view_rotation rotation_of(double direction, double tilt) {
    const double to_radians = gs.physics_constants.pi / 180;
    const double a = direction * to_radians;
    const double b = tilt * to_radians;
    return {std::sin(a), std::cos(a), std::sin(b), std::cos(b)};
}

rotated_point rotatezx(const view_rotation& r, double x, double y, double z) {
    return {x * r.cos_a + y * r.sin_a, -x * r.sin_a * r.cos_b + y * r.cos_a * r.cos_b + z * r.sin_b,
            x * r.sin_a * r.sin_b - y * r.cos_a * r.sin_b + z * r.cos_b};
}

perspective_projection::perspective_projection(const view_rotation& r, double centre_x,
                                               double centre_y)
    : turn(r), centre(rotatezx(r, centre_x, centre_y, 0)) {}

projected_point perspective_projection::project(double x, double y, double z) const {
    return project(rotatezx(turn, x, y, z));
}

// A point 10 yards nearer the viewer than the point looked at has f = 50 / 40 = 1.25. The depth
// must stay below 50: there the divisor is 0, and beyond it the picture would turn over.
projected_point perspective_projection::project(const rotated_point& p) const {
    const double depth = p.z - centre.z;
    const double f = viewer_distance / (viewer_distance - depth);
    return {f * (p.x - centre.x), f * (p.y - centre.y), depth, f};
}

}  // namespace tavelin
