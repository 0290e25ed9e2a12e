#pragma once
// The room that a recorded position takes in its slot, and the words for a position that has not
// the room to be recorded.

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/game_state.h"

namespace tavelin {

// The room of a recorded block (a slot's text), read back into state, which holds a copy of the
// live game; a block that does not read back takes the room of its own characters.
std::size_t recorded_room(std::string_view block, shared_state& state);

// Why a position of that room cannot be recorded: "would take up to N characters to record,
// more than the max_char that a position holds".
std::string too_long_to_record(std::size_t room);

}  // namespace tavelin
