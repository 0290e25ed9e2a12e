#pragma once
// The text of one position: everything needed to restore the position and to replay the stroke
// played from it, as a record slot, a saved file and the temporary record file hold it.

#include <cstddef>
#include <string>

namespace tavelin {

struct shared_state;
struct position_controls;

// The position block of the live state and the main window's controls, ending with the end
// marker and no line end of its own.
std::string position_block_text();

// The room that a position takes in its record slot: the most characters its block can take
// when it is recorded again with nothing typed in between.  The values that change by
// themselves from one recording to the next (the clock, the position number, the instruction,
// the stroke about to be played...) are counted at their widest, so that only what the user
// types, or a file brings, can make a position too long to record.
std::size_t position_room(const shared_state& state, const position_controls& controls);
// The room of the live position.
std::size_t position_room();

// Builds the position block into game_record.position_text; a block too long for a record slot
// is reported, and kept whole all the same.
void create_position_record();

}  // namespace tavelin
