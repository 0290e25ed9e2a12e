/*
 * Finds the outward step by scaling the offset between the centres.
 */
#include "physics/touching.h"

#include <cmath>

namespace tavelin {

std::optional<vector3> step_to_touching(const vector3& ball, const vector3& body, double contact) {
    const double px = ball.x - body.x, py = ball.y - body.y, pz = ball.z - body.z;
    const double d = std::sqrt(px * px + py * py + pz * pz);
    const double gap = contact - d;
    // Both tests are negated so that a distance that is not a number gives no step.
    if (!(gap > rounding_overlap) || !(d > 0)) return std::nullopt;
    const double k = gap / d;
    return vector3{k * px, k * py, k * pz};
}

}  // namespace tavelin
