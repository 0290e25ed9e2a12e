/*
 * Builds the view and projection matrices and uses them to find the pixel at which a scene point
 * appears. Points are row vectors, so a matrix keeps its translation in the last row and the view
 * is applied before the projection. project expects its matrices in that form, stored row by row.
 */
#include "views3d/camera_matrices.h"

#include <cmath>

namespace tavelin {

namespace {

vector3 minus(const vector3& a, const vector3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
vector3 cross(const vector3& a, const vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const vector3& a, const vector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
vector3 unit(const vector3& a) {
    const double length = std::sqrt(dot(a, a));
    if (length == 0) return a;
    return {a[0] / length, a[1] / length, a[2] / length};
}

}  // namespace

matrix4 look_at_left_handed(const vector3& eye, const vector3& target, const vector3& up) {
    const vector3 z = unit(minus(target, eye));
    const vector3 x = unit(cross(up, z));
    // z and x are perpendicular unit vectors, so y needs no scaling. An up vector parallel to z
    // would leave x and y zero.
    const vector3 y = cross(z, x);
    return {x[0], y[0], z[0], 0, x[1],         y[1],         z[1],         0,
            x[2], y[2], z[2], 0, -dot(x, eye), -dot(y, eye), -dot(z, eye), 1};
}

matrix4 perspective_left_handed(double fov_y, double aspect, double near_plane, double far_plane) {
    const double y_scale = 1 / std::tan(fov_y / 2);
    const double x_scale = y_scale / aspect;
    const double depth = far_plane / (far_plane - near_plane);
    // The 1 copies the distance ahead into the fourth component, the later divisor. With planes at
    // 1 and 101, depth is 1.01 and the far plane gives (102.01 - 1.01) / 101 = 1.
    return {x_scale, 0, 0, 0, 0, y_scale, 0, 0, 0, 0, depth, 1, 0, 0, -near_plane * depth, 0};
}

std::optional<picture_point> project(const matrix4& view, const matrix4& projection,
                                     const vector3& point, int width, int height) {
    const auto times = [](const std::array<double, 4>& row, const matrix4& m) {
        std::array<double, 4> out{};
        for (std::size_t c = 0; c < 4; ++c) {
            for (std::size_t r = 0; r < 4; ++r) out[c] += row[r] * m[4 * r + c];
        }
        return out;
    };
    const auto clip = times(times({point[0], point[1], point[2], 1}, view), projection);
    // Tested before the division. Points ahead but outside the picture still return coordinates,
    // beyond its edges.
    if (clip[3] <= 0) return std::nullopt;
    const double x = clip[0] / clip[3], y = clip[1] / clip[3];
    return picture_point{(x + 1) / 2 * width, (1 - y) / 2 * height};
}

}  // namespace tavelin
