#pragma once
// The figures that the table of ball movements derives from a motion record: the directions of
// motion and acceleration, the ball's energy and the rolling ratios of its spin.

#include <string>

#include "foundation/motion_record.h"

namespace tavelin {

// Degrees clockwise from north of the horizontal vector (a, b), "-" for the zero vector, which
// has no direction.
std::string direction_text(double a, double b);

// The energy in joules of a one-pound ball of radius R (yards) in the state of the record:
// potential from its height, translational from its speed and rotational from its spin.
double ball_energy(const motion_record& record, double R);

// "-" for no energy, the plain form above 0.01 joules, the exponent form below.
std::string energy_text(double joules);

// The spin of each axis as a fraction of the spin of rolling without sliding, wy R / vx,
// -wx R / vy and wz R / vz for axis 1, 2 and 3; "-" when the velocity it divides by is 0.
std::string rolling_ratio_text(const motion_record& record, int axis, double R);

// The mask of every number of the table.
inline constexpr const char* movement_mask = "0.0####";

}  // namespace tavelin
