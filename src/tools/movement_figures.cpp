/*
 * Turns the state held in one motion record into text for a table, with ball_energy giving the
 * number that energy_text then formats. Yards and pounds are converted to metres and kilograms
 * inside the energy sum, and a zero divisor or zero vector becomes "-" before anything is divided
 * or formatted.
 */
#include "tools/movement_figures.h"

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

constexpr double pound_kg = 0.453592;
constexpr double yard_m = 0.9144;

std::string ratio_text(double numerator, double denominator) {
    return denominator == 0 ? "-" : masked_text(numerator / denominator, movement_mask);
}

}  // namespace

std::string direction_text(double a, double b) {
    if (a == 0 && b == 0) return "-";
    return masked_text(arctan(a, b) * 180 / gs.physics_constants.pi, movement_mask);
}

double ball_energy(const motion_record& record, double R) {
    const double g = gs.physics_constants.gravity;
    // The yard factor is squared because gravity and height are both measured in yards.
    const double potential = yard_m * yard_m * g * pound_kg * record.z;
    const double speed = yard_m * record.speed;
    const double translational = speed * speed * 0.5 * pound_kg;
    const double spin = record.wx * record.wx + record.wy * record.wy + record.wz * record.wz;
    // The factor 0.2 below is the one half of kinetic energy times the 2/5 of the inertia.
    const double radius = yard_m * R;
    // The moment of inertia of a solid ball, 2/5 m R^2.
    const double rotational = radius * radius * 0.2 * pound_kg * spin;
    return rotational + (potential + translational);
}

std::string energy_text(double joules) {
    if (joules == 0) return "-";
    return masked_text(joules, joules > 0.01 ? movement_mask : "0.00E+00");
}

std::string rolling_ratio_text(const motion_record& record, int axis, double R) {
    switch (axis) {
        case 1:
            return ratio_text(R * record.wy, record.vx);
        case 2:
            // Rolling towards positive y turns the ball negatively about the x axis, hence the
            // sign.
            return ratio_text(-record.wx * R, record.vy);
        default:
            return ratio_text(R * record.wz, record.vz);
    }
}

}  // namespace tavelin
