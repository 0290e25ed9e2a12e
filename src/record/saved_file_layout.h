#pragma once
// The two kinds of saved file as wholes: a position file is a header and one position block, a
// game file a header and the blocks of positions 1 to the last, each line ended by CR LF.  The
// structure of a file is checked here before any block is read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_lines.h"
#include "record/position_reader.h"

namespace tavelin {

enum class saved_file_kind { position, game };

// The kind a file's extension names, compared without regard to case; nothing for any other.
std::optional<saved_file_kind> saved_file_kind_of(std::string_view path);

// A longer line is not a line of a saved file.
inline constexpr std::size_t max_line_bytes = 64u << 10;

// The lines of a block: from `first` to its end marker at `end` - 1.
struct block_span {
    std::size_t first = 0;
    std::size_t end = 0;
};

// Refuses a line longer than max_line_bytes.
std::optional<position_fault> check_line_lengths(const text_lines& lines);

// Finds the blocks that follow the header, from lines[first]: each ends at the line that is the
// end marker alone (blanks after it allowed).  Refuses a file with no block, with more than one in
// a position file or more than 499 in a game file, a block longer than a record slot and a file
// that ends inside a block.  Blank lines after the last block are ignored.
std::optional<position_fault> find_blocks(const text_lines& lines, std::size_t first,
                                          saved_file_kind kind, std::vector<block_span>& blocks);

// The text of lines [first, end) joined by CR LF.
std::string joined_lines(const text_lines& lines, std::size_t first, std::size_t end);

// The game file of the record: the header built last, then every recorded position without the
// blank padding of its slot.
std::string game_file_text();

// The position file of the header and position block built last.
std::string position_file_text();

}  // namespace tavelin
