#include "record/saved_file_layout.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "foundation/game_state.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "record/position_labels.h"
#include "record/position_room.h"
#include "record/position_text.h"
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

// Where the last line of a text starts: past its last CR or LF, or at its start.
std::size_t last_line_start(std::string_view text) {
    std::size_t start = 0;
    for (const char line_end : {'\r', '\n'}) {
        const void* const found =
            text.empty() ? nullptr : memrchr(text.data(), line_end, text.size());
        if (found != nullptr) {
            start = std::max(
                start, static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1);
        }
    }
    return start;
}

// The number of the line that starts at offset.
std::size_t line_number_at(std::string_view text, std::size_t offset) {
    line_reader lines(text);
    while (lines.offset() < offset) lines.next();
    return lines.lines_read() + 1;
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

// Each step looks at the max_line_bytes + 1 bytes from the start of a line: with no line end
// among them that line is too long, and otherwise the next step starts past the last line end
// among them.  No line too long is passed over, since none ends within a step, and every two steps
// move on by more than max_line_bytes: a text of millions of lines is checked in a few hundred
// steps rather than line by line.
std::optional<position_fault> check_line_lengths(std::string_view text) {
    std::size_t start = 0;
    while (text.size() - start > max_line_bytes) {
        const std::size_t next = last_line_start(text.substr(start, max_line_bytes + 1));
        if (next == 0) {
            return fault(
                error_invalid_file_format,
                "The line is longer than " + std::to_string(max_line_bytes / 1024) + " KiB.",
                line_number_at(text, start));
        }
        start += next;
    }
    return std::nullopt;
}

std::optional<position_fault> find_blocks(line_reader& lines, saved_file_kind kind,
                                          std::vector<block_span>& blocks) {
    blocks.clear();
    const std::size_t most = kind == saved_file_kind::position ? 1 : max_game_blocks;
    const std::size_t first = lines.lines_read();
    const std::string_view text = lines.text();
    // The block being read: the lines before it, where it starts and its characters so far, its
    // lines joined by CR LF.
    std::size_t before = first;
    std::size_t start = lines.offset();
    std::size_t characters = 0;
    std::size_t last_filled = first;
    while (!lines.at_end()) {
        const std::string_view line = lines.next();
        if (!trimmed_blanks(line).empty()) last_filled = lines.lines_read();
        characters += character_count(line) + (lines.lines_read() > before + 1 ? crlf.size() : 0);
        if (!is_end_marker(line)) continue;
        if (blocks.size() == most) {
            return fault(error_invalid_file_format,
                         kind == saved_file_kind::position
                             ? "A position file holds one position; this one holds more."
                             : "The file holds more than " + std::to_string(most) +
                                   " positions, more than a game can record.",
                         before + 1);
        }
        if (characters > max_char) {
            return fault(error_invalid_file_format,
                         "Position " + std::to_string(blocks.size() + 1) + " is longer than " +
                             std::to_string(max_char) + " characters.",
                         before + 1);
        }
        blocks.push_back({text.substr(start, lines.offset() - start), before});
        before = lines.lines_read();
        start = lines.offset();
        characters = 0;
    }
    if (last_filled > before) {
        return fault(error_input_past_end,
                     "The file ends inside position " + std::to_string(blocks.size() + 1) +
                         ", before its end marker.",
                     last_filled + 1);
    }
    if (blocks.empty())
        return fault(error_input_past_end, "The file holds no position.", first + 1);
    return std::nullopt;
}

std::optional<position_fault> check_position_room(const shared_state& state,
                                                  const position_controls& controls,
                                                  std::size_t number, std::size_t line) {
    const std::size_t room = position_room(state, controls);
    if (room <= max_char) return std::nullopt;
    return fault(error_invalid_file_format,
                 "Position " + std::to_string(number) + " " + too_long_to_record(room) + ".", line);
}

namespace {

// A full record is not saved whole; its menu items are disabled.
int last_saved_position() {
    return std::min(gs.game_record.last_position, record_slot_count - 1);
}

std::string_view saved_block(int n) {
    return trimmed_blanks(record_slots()[static_cast<std::size_t>(n)]);
}

}  // namespace

std::optional<over_long_position> first_over_long_position(saved_file_kind kind) {
    if (kind == saved_file_kind::position) {
        const std::size_t room = position_room();
        if (room > max_char) return over_long_position{0, room};
        return std::nullopt;
    }
    // On the heap: the state is large.  Each block read overwrites what the one before set.
    const auto state = std::make_unique<shared_state>(gs);
    for (int n = 1; n <= last_saved_position(); ++n) {
        const std::size_t room = recorded_room(saved_block(n), *state);
        if (room > max_char) return over_long_position{n, room};
    }
    return std::nullopt;
}

std::string game_file_text() {
    std::string text = gs.game_record.header_text + crlf;
    for (int n = 1; n <= last_saved_position(); ++n) text.append(saved_block(n)).append(crlf);
    return text;
}

std::string position_file_text() {
    return gs.game_record.header_text + crlf + gs.game_record.position_text + crlf;
}

}  // namespace tavelin
