#pragma once
// The name that the log and the messages give to the peg or an upright.

#include <string>

#include "foundation/game_state.h"

namespace tavelin {

// Object k as the contact search numbers them, the peg for k = 0, else upright k, in the words of
// the game whose state is given: "Peg" or "Hoop 3 (West upright)", under the American laws
// "Stake" or "Wicket 3 (West upright)".  A state being read holds its own file's words.
std::string object_name(int k, const shared_state& state = gs);

}  // namespace tavelin
