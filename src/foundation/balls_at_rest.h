#pragma once
// Whether the stroke just simulated left every ball lying still on the lawn: each ball's last
// record at rest with its centre on the ground, or, for a ball that went off, at rest beyond the
// line.  A ball left moving or in the air is a fault of the simulation.

#include <string>

namespace tavelin {

// What keeps ball b's last record from lying at rest on the lawn, or nothing.
std::string ball_not_at_rest_on_lawn(int b);

// The first ball whose last record does not lie at rest on the lawn, or nothing.
std::string first_ball_not_at_rest();

}  // namespace tavelin
