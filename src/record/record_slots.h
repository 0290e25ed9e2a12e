#pragma once
// The in-memory record of the game: the position block of every recorded position, slot n
// holding position n.

#include <array>
#include <cstddef>
#include <string>

#include "record/position_widths.h"

namespace tavelin {

inline constexpr int record_slot_count = 500;
// The width of a slot in characters, and the most a position may take to be recorded again: the
// 5000 of a position as a saved file holds it, and room beyond for what recording it again adds,
// so that every such position opens and is played on, and is saved again as it grew.
inline constexpr std::size_t max_char = 5000 + position_widths::growth;

using record_slot_store = std::array<std::string, record_slot_count + 1>;  // slots 1..500

// The one store of the program.
record_slot_store& record_slots();

// Empties every slot (a new game, opening a file, a fresh program state).
void empty_record_slots();

// Once the record is full its later positions are not kept for stepping or saving, but the laws
// still put the game back to the last two (a fault, a replay bisque): they are kept apart.
void keep_position_beyond_record(int n, std::string text);

// The slot text of position n: recorded, or one of the last two beyond the record; nothing for
// any other number.
const std::string* recorded_position_text(int n);

// A position block as a slot holds it: padded with blanks to max_char characters.  A longer
// block is kept whole, so that it still reads back.
std::string slot_text(const std::string& block);

}  // namespace tavelin
