#include "physics/split_shot.h"

#include <cmath>
#include <numbers>

#include "foundation/angles.h"
#include "foundation/game_state.h"

namespace tavelin {

namespace {

constexpr double degree = std::numbers::pi / 180;
// A straight stroke must come back feasible whatever the rounding of its ratio.
constexpr double ratio_tolerance = 1e-9;

double sign_of(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

// The share of the strength that goes to the croqueted ball, at a swing of `angle` off the line.
double croqueted_share(double angle, int exponent) {
    const double c = std::cos(angle);
    return exponent == 0 ? std::fabs(c) : std::pow(c, exponent);
}

// The swing at which the striker's ball is deflected by 80 degrees in the exponent model: the
// swing points along the croqueted ball's travel, lengthened by one ball diameter, plus the
// striker's ball's travel.
double swing_at_80_degrees(double striker_distance, double croqueted_distance) {
    const double diameter = 2 * gs.equipment_dimensions.ball_radius;
    return arctan(striker_distance * std::sin(80 * degree),
                  croqueted_distance + diameter + striker_distance * std::cos(80 * degree));
}

double simple_deflection(double angle) {
    if (std::fabs(angle) <= 40 * degree) return 2 * angle;
    return sign_of(angle) * (80 * degree + (std::fabs(angle) - 40 * degree) / 5);
}

double exponent_deflection(double angle, double striker_distance, double croqueted_distance) {
    const double limit = swing_at_80_degrees(striker_distance, croqueted_distance);
    if (std::fabs(angle) > limit) {
        return sign_of(angle) *
               (80 * degree + 10 * degree * (std::fabs(angle) - limit) / (90 * degree - limit));
    }
    // A striker's ball that does not move goes nowhere in particular: along the line.
    if (striker_distance == 0) return 0;
    const double diameter = 2 * gs.equipment_dimensions.ball_radius;
    return angle + arcsin(std::sin(angle) * (croqueted_distance + diameter) / striker_distance);
}

double simple_swing(double divergence) {
    if (std::fabs(divergence) <= 80 * degree) return divergence / 2;
    return sign_of(divergence) * (40 * degree + 5 * (std::fabs(divergence) - 80 * degree));
}

// A bearing in [0, 2 pi) that stands for the signed swing: a swing to the left comes out just
// below a whole turn.
double exponent_swing(double divergence, double striker_distance, double croqueted_distance,
                      int exponent) {
    if (std::fabs(divergence) <= 80 * degree) {
        const double diameter = 2 * gs.equipment_dimensions.ball_radius;
        return arctan(striker_distance * std::sin(divergence) / 2,
                      (striker_distance * std::pow(std::cos(divergence), exponent) +
                       croqueted_distance + diameter) /
                          2);
    }
    const double limit = swing_at_80_degrees(striker_distance, croqueted_distance);
    return sign_of(divergence) *
           (limit + (std::fabs(divergence) - 80 * degree) * (90 * degree - limit) / (10 * degree));
}

}  // namespace

void split_shot_forward(double strength, double ratio, double angle, double line,
                        double& striker_distance, double& striker_bearing,
                        double& croqueted_distance, double& croqueted_bearing) {
    const int exponent = gs.split_methodology;
    croqueted_distance = croqueted_share(angle, exponent) * strength * ratio / (1 + ratio);
    striker_distance = strength - croqueted_distance;
    const double deflection =
        exponent == 0 ? simple_deflection(angle)
                      : exponent_deflection(angle, striker_distance, croqueted_distance);
    striker_bearing = line + deflection;
    normalise_angle(striker_bearing);
    croqueted_bearing = line;
}

void split_shot_reverse(double striker_distance, double croqueted_distance, double striker_bearing,
                        double croqueted_bearing, double& strength, double& swing_bearing,
                        double& ratio, bool& feasible) {
    const int exponent = gs.split_methodology;
    feasible = true;
    const double divergence = angle_difference(croqueted_bearing, striker_bearing);
    if (std::fabs(divergence) > 90 * degree) {
        feasible = false;
        return;
    }
    strength = striker_distance + croqueted_distance;
    const double swing =
        exponent == 0 ? simple_swing(divergence)
                      : exponent_swing(divergence, striker_distance, croqueted_distance, exponent);
    // A croqueted ball that is not to move, or an outcome that would need an infinite ratio,
    // cannot be played: both come out as ratio 0.
    ratio = 0;
    if (croqueted_distance != 0) {
        const double c = exponent == 0 ? std::cos(swing) : std::pow(std::cos(swing), exponent);
        const double denominator = c * strength / croqueted_distance - 1;
        if (denominator != 0) ratio = 1 / denominator;
    }
    swing_bearing = croqueted_bearing + swing;
    if (ratio < 1 - ratio_tolerance || ratio > 10 + ratio_tolerance) feasible = false;
}

}  // namespace tavelin
