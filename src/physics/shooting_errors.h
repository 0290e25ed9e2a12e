#pragma once
// The errors that make a stroke human: the strength spoilt by a random percentage and the
// direction by a random angle, both growing with the striking player's handicap.

#include "foundation/shooting_error_record.h"

namespace tavelin {

// Spoils the strength (yards) and the direction (a bearing, radians) in place for a player of
// the handicap given in the current basis, unless shooting is perfect.  Draws two numbers from
// the program's one random generator and keeps both errors in gs.shooting_errors.
void apply_shooting_errors(double& strength, double& direction, double handicap);

}  // namespace tavelin
