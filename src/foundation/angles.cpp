/*
 * Turns coordinate differences into clockwise-from-north bearings and keeps angles within one
 * turn. The bearing functions handle the axes first, then correct the quadrant that a plain
 * arctangent loses; the overloads with an output parameter just forward to those returning a
 * value.
 */
#include "foundation/angles.h"

#include <cmath>
#include <numbers>

#include "foundation/interaction.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2 * std::numbers::pi;
constexpr double rounding_margin = 1e-12;

}  // namespace

double arcsin(double x) {
    // The strict bound keeps the square root above zero, so the division is defined.
    if (std::fabs(x) < 1) return std::atan(x / std::sqrt(1 - x * x));
    if (x >= 1 && x <= 1 + rounding_margin) return pi / 2;
    if (x <= -1 && x >= -1 - rounding_margin) return -pi / 2;
    show_warning("Error in arcsin routine");
    return 0;
}

double arctan(double a, double b) {
    if (b == 0) {
        if (a > 0) return pi / 2;
        if (a < 0) return 3 * pi / 2;
        show_warning("Direction not defined in the arctan function.");
        return 0;
    }
    double t = std::atan(a / b);
    // atan covers only the northern half: a = b = -1 gives pi/4, and adding pi makes it 5 pi/4,
    // south-west.
    if (b < 0) {
        t += pi;
    } else if (a < 0) {
        t += two_pi;
    }
    return t;
}

double bearing_angle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dy == 0) return dx < 0 ? 3 * pi / 2 : pi / 2;
    if (dx == 0) return dy > 0 ? 0 : pi;
    double t = std::atan(dx / dy);
    if (dy < 0) {
        t += pi;
    } else if (dx < 0) {
        t += two_pi;
    }
    return t;
}

void bearing_angle(double x1, double y1, double x2, double y2, double& bearing) {
    bearing = bearing_angle(x1, y1, x2, y2);
}

// floor also lifts negative angles: -pi/2 is -0.25 of a turn, floor gives -1, and the result is 3
// pi/2.
void normalise_angle(double& a) {
    a -= std::floor(a / two_pi) * two_pi;
    // Rounding can leave a hair outside the turn; the callers expect [0, 2 pi).
    if (a < 0 || a >= two_pi) a = 0;
}

double angle_difference(double a, double b) {
    // One correction is enough only while a and b lie within 3 pi of each other, as two bearings
    // in [0, 2 pi) do.
    double d = b - a;
    if (d < -pi) {
        d += two_pi;
    } else if (d > pi) {
        d -= two_pi;
    }
    return d;
}

void angle_difference(double a, double b, double& difference) {
    difference = angle_difference(a, b);
}

}  // namespace tavelin
