#pragma once
// The two kinds of saved file as wholes: a position file is a header and one position block, a
// game file a header and the blocks of positions 1 to the last, each line ended by CR LF.  The
// structure of a file is checked here before any block is read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/line_reader.h"
#include "record/position_reader.h"

namespace tavelin {

enum class saved_file_kind { position, game };

// The kind a file's extension names, compared without regard to case; nothing for any other.
std::optional<saved_file_kind> saved_file_kind_of(std::string_view path);

// A longer line is not a line of a saved file.
inline constexpr std::size_t max_line_bytes = 64u << 10;

// A block's lines with their line ends, and the number of the file's lines before it.
struct block_span {
    std::string_view text;
    std::size_t lines_before = 0;
};

// Refuses a line longer than max_line_bytes.
std::optional<position_fault> check_line_lengths(std::string_view text);

// Finds the blocks that follow the header, from the reader's next line to the end of its text:
// each ends at the line that is the end marker alone (blanks after it allowed).  Refuses a file
// with no block, with more than one in a position file or more than 499 in a game file, a block
// longer than a record slot and a file that ends inside a block.  Blank lines after the last
// block are ignored.  The blocks point into the reader's text.
std::optional<position_fault> find_blocks(line_reader& lines, saved_file_kind kind,
                                          std::vector<block_span>& blocks);

// Refuses the block numbered `number` of its file, read into state and controls, when it has not
// the room to be recorded again; `line` is the file's line where it starts.
std::optional<position_fault> check_position_room(const shared_state& state,
                                                  const position_controls& controls,
                                                  std::size_t number, std::size_t line);

// A position without the room to be recorded again, which no opening of a file takes back.
struct over_long_position {
    int number = 0;  // its place in the record; 0 for the position shown, of a position file
    std::size_t room = 0;
};

// The first position of the file of that kind that has not the room to be saved: of the game
// file, the record's positions; of a position file, the position shown.
std::optional<over_long_position> first_over_long_position(saved_file_kind kind);

// The game file of the record: the header built last, then every recorded position without the
// blank padding of its slot.
std::string game_file_text();

// The position file of the header and position block built last.
std::string position_file_text();

}  // namespace tavelin
