#pragma once
// The lawn tests of play that the computer player's planner borrows.

#include "computer_player/planner_state.h"

namespace tavelin {

lawn_checks play_lawn_checks();

}  // namespace tavelin
