#pragma once
// The fixed texts of a file header block.  The option lines' labels are 24 characters long, so
// that their values stand in column 25.

#include <array>
#include <string_view>

namespace tavelin::file_header_labels {

inline constexpr std::string_view file = "File:    ";
inline constexpr std::string_view created = "Created: ";
inline constexpr std::string_view full_bisque_base = "Full bisque base:   ";
inline constexpr std::string_view time_limit = "Time Limit: ";
inline constexpr std::string_view no_time_limit = "None";
inline constexpr std::string_view versus = "   versus";
inline constexpr std::string_view result_of_toss = "Result of toss:         ";
inline constexpr std::string_view end_marker = "==========";
// Who owns the program, after the title on the first line; readers ignore it.
inline constexpr std::string_view ownership_notice = "Copyright (C) the TAVELIN developers";

// The display settings in the order of their lines.
inline constexpr std::array<std::string_view, 10> option_lines{
    "Perfect shooting:       ", "Speedup factor:         ", "Sound:                  ",
    "Reverse alignment:      ", "Show trails:            ", "Show yardage markers:   ",
    "Show yardage grid:      ", "Show thinking:          ", "Print details:          ",
    "Save settings on exit:  "};
inline constexpr std::size_t speedup_line = 1;

}  // namespace tavelin::file_header_labels
