#pragma once
// The text of one position: everything needed to restore the position and to replay the stroke
// played from it, as a record slot, a saved file and the temporary record file hold it.

#include <string>

namespace tavelin {

// The position block of the live state and the main window's controls, ending with the end
// marker and no line end of its own.
std::string position_block_text();

// Builds the position block into game_record.position_text; a block too long for a record slot
// is reported, and kept whole all the same.
void create_position_record();

}  // namespace tavelin
