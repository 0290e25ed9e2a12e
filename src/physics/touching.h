#pragma once
// How far a ball may lie inside another ball, the peg or an upright, and how it is set exactly
// touching the body it lies inside.  The stroke simulation sets balls touching at their contacts,
// and the reading of a position sets touching a ball written a rounding error inside a body, so
// that every stroke starts from balls its solvers take as they are.

#include <optional>

#include "physics/vector3.h"

namespace tavelin {

// yd: the most a ball may lie inside a body when a stroke starts.  The solvers report a start
// beyond it, and a position with a ball beyond it is refused when it is read: no writer of
// positions rounds a ball's place by as much (the text holds 17 decimals, and one of 15
// significant digits is off by less than 1e-13 yd on any lawn).
inline constexpr double overlap_allowance = 1e-12;

// yd: an overlap within this is the rounding of a contact as the solvers find it, and is left as
// it is.
inline constexpr double rounding_overlap = 1e-13;

// yd: how far clear of every body the simulation sets down a ball that it moves itself (one that
// rolls off the balls it came down on): beyond the rounding of any contact that the search finds,
// so that nothing finds it hitting what it has just left.
inline constexpr double set_down_clearance = 1e-9;

// Whether a ball whose centre lies `distance` from a body's centre (level from the peg and the
// uprights) is inside it by more than the allowance: the one test of a ball that a stroke cannot
// start from.
inline bool lies_inside(double distance, double contact) {
    return distance < contact - overlap_allowance;
}

// The step that takes a ball centred at `ball` out along the line of centres to exactly `contact`
// from the centre of a body at `body`, when it lies inside by more than the rounding; none
// otherwise, nor for a ball on the body's centre, which has no line of centres.
std::optional<vector3> step_to_touching(const vector3& ball, const vector3& body, double contact);

}  // namespace tavelin
