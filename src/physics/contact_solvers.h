#pragma once
// The numeric tools that time the events of a stroke and turn velocities into the frame of an
// impact.  Times are measured from the start of the interval searched; 1000 s means no event.

#include <cmath>

#include "physics/vector3.h"

namespace tavelin {

inline constexpr double no_event_time = 1000;

// Of the bodies' speed: a gap that closes more slowly than this closes only by the rounding of
// their positions, and a body that touches another so is passing along it, not meeting it.  The
// direction from one to the other, a few hundredths of a yard apart some yards from the lawn's
// corner, is off by less than 1e-13.
inline constexpr double grazing_share = 1e-12;

// Components of v in the frame whose first axis is (ca cb, sa cb, sb), second (-sa, ca, 0) and
// third (-ca sb, -sa sb, cb): a horizontal direction a raised by the elevation b.
vector3 rotate(double sa, double ca, double sb, double cb, vector3 v);
// The lawn components of a vector given in that frame.
vector3 rotateback(double sa, double ca, double sb, double cb, vector3 v);

// The earliest positive root of a t^2 + b t + c = 0, or 1000 when there is none or when c = 0
// (a quantity that starts on its target gives no event).
double quadratic(double a, double b, double c);

// Whether a t^2 + b t + c = 0 can have a root before t1: until then |a t^2 + b t| stays below
// |a| t1^2 + |b| t1, so a larger |c| (by a margin far beyond the rounding) leaves none, and the
// root need not be found.  Inline: every search asks it of every moving ball's boundary lines and
// hoop planes.
inline bool root_may_come_before(double a, double b, double c, double t1) {
    constexpr double margin = 1e-9;
    return !(std::fabs(c) > (std::fabs(a) * t1 + std::fabs(b)) * t1 + margin);
}

// The first time at which the squared centre distance a4 t^4 + a3 t^3 + a2 t^2 + a1 t + a0 comes
// down to (R + r)^2 with the bodies closing, found by steps that cannot pass the contact: acc
// bounds the second derivative of the centre distance from below, and `speed`, the bodies'
// speed relative to each other at the start, scales the rounding of their closing.  Bodies that
// touch while they part or pass along each other do not meet there.  A result of t1 or more
// means no contact within t1.
double quartic(double a4, double a3, double a2, double a1, double a0, double r, double acc,
               double t1, double speed);

}  // namespace tavelin
