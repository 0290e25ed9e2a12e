#include "record/saved_file_layout.h"

#include <algorithm>
#include <cctype>

#include "foundation/game_state.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "record/position_labels.h"
#include "record/record_slots.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

// A game file holds at most the positions the record keeps.
constexpr std::size_t max_game_blocks = record_slot_count - 1;

position_fault fault(int error_number, const std::string& why, std::size_t line) {
    return {error_number, make_file_error(error_number).description + crlf + why, line};
}

bool is_end_marker(std::string_view line) {
    return trimmed_blanks(line) == position_labels::end_marker &&
           line.substr(0, position_labels::end_marker.size()) == position_labels::end_marker;
}

// The characters of a block's lines joined by CR LF, counted without joining them.
std::size_t joined_character_count(const text_lines& lines, const block_span& span) {
    std::size_t count = 2 * (span.end - span.first - 1);
    for (std::size_t i = span.first; i < span.end; ++i) count += character_count(lines[i]);
    return count;
}

}  // namespace

std::optional<saved_file_kind> saved_file_kind_of(std::string_view path) {
    if (path.size() < 4) return std::nullopt;
    std::string ending(path.substr(path.size() - 4));
    for (auto& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".pos") return saved_file_kind::position;
    if (ending == ".gam") return saved_file_kind::game;
    return std::nullopt;
}

std::optional<position_fault> check_line_lengths(const text_lines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > max_line_bytes) {
            return fault(
                error_invalid_file_format,
                "The line is longer than " + std::to_string(max_line_bytes / 1024) + " KiB.",
                i + 1);
        }
    }
    return std::nullopt;
}

std::optional<position_fault> find_blocks(const text_lines& lines, std::size_t first,
                                          saved_file_kind kind, std::vector<block_span>& blocks) {
    blocks.clear();
    std::size_t last = lines.size();
    while (last > first && trimmed_blanks(lines[last - 1]).empty()) --last;
    const std::size_t most = kind == saved_file_kind::position ? 1 : max_game_blocks;
    std::size_t start = first;
    for (std::size_t i = first; i < last; ++i) {
        if (!is_end_marker(lines[i])) continue;
        if (blocks.size() == most) {
            return fault(error_invalid_file_format,
                         kind == saved_file_kind::position
                             ? "A position file holds one position; this one holds more."
                             : "The file holds more than " + std::to_string(most) +
                                   " positions, more than a game can record.",
                         start + 1);
        }
        const block_span span{start, i + 1};
        if (joined_character_count(lines, span) > max_char) {
            return fault(error_invalid_file_format,
                         "Position " + std::to_string(blocks.size() + 1) + " is longer than " +
                             std::to_string(max_char) + " characters.",
                         start + 1);
        }
        blocks.push_back(span);
        start = i + 1;
    }
    if (start < last) {
        return fault(error_input_past_end,
                     "The file ends inside position " + std::to_string(blocks.size() + 1) +
                         ", before its end marker.",
                     last + 1);
    }
    if (blocks.empty())
        return fault(error_input_past_end, "The file holds no position.", first + 1);
    return std::nullopt;
}

std::string joined_lines(const text_lines& lines, std::size_t first, std::size_t end) {
    std::size_t size = 0;
    for (std::size_t i = first; i < end; ++i) size += lines[i].size() + crlf.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = first; i < end; ++i) {
        if (i > first) text += crlf;
        text += lines[i];
    }
    return text;
}

std::string game_file_text() {
    std::string text = gs.game_record.header_text + crlf;
    const auto& slots = record_slots();
    // A full record is not saved whole; its menu items are disabled.
    const int last = std::min(gs.game_record.last_position, record_slot_count - 1);
    for (int n = 1; n <= last; ++n)
        text.append(trimmed_blanks(slots[static_cast<std::size_t>(n)])).append(crlf);
    return text;
}

std::string position_file_text() {
    return gs.game_record.header_text + crlf + gs.game_record.position_text + crlf;
}

}  // namespace tavelin
