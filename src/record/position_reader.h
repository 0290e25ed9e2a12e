#pragma once
// Reading a position block back.  The block is read into a copy of the game state and checked
// whole before any of it becomes the live position, so that a faulty block changes nothing.

#include <cstddef>
#include <optional>
#include <string>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"

namespace tavelin {

// Why a block was refused: the classic error number and a description that names the line.
struct position_fault {
    int error_number = 0;
    std::string description;
    std::size_t line = 0;  // the line of the text read that is at fault, counted from 1
};

// What a block sets on the main window beyond the game state.
struct position_controls {
    std::string heading;  // the block's first line, "Position " and the number
    double elapsed_seconds = 0;
    per_ball<bool> ball_enabled{};
    std::string instruction;
    bool lift_block_allowed = false;
    bool ask_for_lift_allowed = false;
    bool take_a_bisque_allowed = false;
};

// Reads the block that starts at the reader's next line into state, which holds a copy of the
// live state, and into controls; on success the reader is past the end marker.  On a fault, state
// and controls are part-read and must be dropped.  The block's "Position N" must name a number from
// 0, and the number given when the block's place in a file gives it one.
std::optional<position_fault> read_position_block(line_reader& lines, shared_state& state,
                                                  position_controls& controls,
                                                  std::optional<int> number = std::nullopt);

// Makes a position read by read_position_block the live one: the game state, then every control
// the block names.
void show_read_position(const shared_state& state, const position_controls& controls);

}  // namespace tavelin
