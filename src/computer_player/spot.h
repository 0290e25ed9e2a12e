#pragma once
// A point of the lawn in yards, with the few vector operations the planner's geometry is made
// of.  Bearings are clockwise from north, so the unit vector of bearing t is (sin t, cos t).

#include <cmath>
#include <vector>

namespace tavelin {

struct spot {
    double x = 0;
    double y = 0;
};

constexpr spot operator+(spot a, spot b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr spot operator-(spot a, spot b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr spot operator*(double k, spot a) {
    return {k * a.x, k * a.y};
}
constexpr double dot(spot a, spot b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies anticlockwise of a.
constexpr double cross(spot a, spot b) {
    return a.x * b.y - a.y * b.x;
}

inline double distance(spot a, spot b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

inline spot unit_of_bearing(double bearing) {
    return {std::sin(bearing), std::cos(bearing)};
}

// The point at the bearing and distance from a.
inline spot at_bearing(spot a, double bearing, double d) {
    return a + d * unit_of_bearing(bearing);
}

// The bearing `first`, then turned from it by one step each way, by two steps each way, and so
// on up to `steps` steps: the nearest alternatives to a bearing, nearest first.
inline std::vector<double> bearings_either_side(double first, double step, int steps) {
    std::vector<double> bearings{first};
    for (int k = 1; k <= steps; ++k) {
        bearings.push_back(first + k * step);
        bearings.push_back(first - k * step);
    }
    return bearings;
}

inline bool is_finite(spot a) {
    return std::isfinite(a.x) && std::isfinite(a.y);
}

}  // namespace tavelin
