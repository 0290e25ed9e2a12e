/*
 * Sizes a slot's text by reading it back as a position, and words the refusal of one too large.
 */
#include "record/position_room.h"

#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "record/position_reader.h"
#include "record/position_text.h"
#include "record/record_slots.h"
#include "record/text_layouts.h"

namespace tavelin {

std::size_t recorded_room(std::string_view block, shared_state& state) {
    line_reader lines(block);
    position_controls controls;
    // A returned value means a fault, which leaves state part-read and unfit to measure or keep.
    if (read_position_block(lines, state, controls)) return character_count(trimmed_blanks(block));
    return position_room(state, controls);
}

// Compares nothing itself: room must already exceed max_char.
std::string too_long_to_record(std::size_t room) {
    return "would take up to " + std::to_string(room) + " characters to record, more than the " +
           std::to_string(max_char) + " that a position holds";
}

}  // namespace tavelin
