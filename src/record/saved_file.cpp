#include "record/saved_file.h"

#include "foundation/game_view.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/line_reader.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "foundation/pegged_out_count.h"
#include "foundation/texts.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "record/file_version.h"
#include "record/position_reader.h"
#include "record/record_slots.h"
#include "record/striker_placing.h"
#include "record/temp_record_file.h"

namespace tavelin {

namespace {

bool refuse_file(const position_fault& fault) {
    gs.game_record.file_loaded = 0;
    show_warning("Unexpected error #" + number_text(fault.error_number) +
                 " occurred whilst opening file: " + crlf2 + fault.description);
    return false;
}

// What every reading of a position ends with: the count of pegged-out balls, a striker that
// waits off the lawn readied to be put down, the stroke controls, the points shown and the log.
void finish_reading(const std::string& heading) {
    count_pegged_out_balls();
    put_down_striker_first();
    view().update_law_buttons();
    view().update_stroke_controls();
    for (int side = 1; side <= 2; ++side)
        view().points(side).caption = std::to_string(gs.turn_state.points[side]);
    const std::string& comment = gs.game_record.comment;
    append_to_log(heading + " loaded successfully" + (comment.empty() ? "" : crlf2 + comment));
}

}  // namespace

bool write_temp_record_file(std::string_view header, std::string_view slot, file_error& error) {
    std::string why;
    if (!platform::private_file(std::filesystem::path(temp_record_path()).filename().string(),
                                why)) {
        error = {error_path_file_access,
                 make_file_error(error_path_file_access).description + crlf + why};
        return false;
    }
    // The record is only read back within this run.  A game's header may be long: it is written
    // as it is rather than copied.
    const std::string_view header_end = header.empty() ? std::string_view() : crlf;
    return write_text_file(claim_temp_record_file(), {header, header_end, slot, crlf}, error,
                           false);
}

bool read_saved_file(const std::string& path) {
    const bool temporary = path == temp_record_path();
    if (!temporary && !check_file_version(path)) return false;
    file_error error;
    const auto text = read_text_file(path, error, !temporary);
    if (!text) return refuse_file({error.number, error.description});
    return read_position_text(*text);
}

bool read_position_text(const std::string& text) {
    line_reader lines(text);
    // On the heap: the state is large.
    const auto state = std::make_unique<shared_state>(gs);
    position_controls controls;
    if (const auto fault = read_position_block(lines, *state, controls)) return refuse_file(*fault);
    show_loaded_position(*state, controls);
    return true;
}

void show_loaded_position(const shared_state& state, const position_controls& controls) {
    show_read_position(state, controls);
    finish_reading(controls.heading);
}

bool reload_recorded_position(int n) {
    const std::string* const position = recorded_position_text(n);
    if (position == nullptr || position->empty()) {
        show_warning("Position " + std::to_string(n) + " is not in the record of the game.");
        return false;
    }
    file_error error;
    if (!write_temp_record_file({}, *position, error)) {
        show_warning("Unexpected error #" + number_text(error.number) +
                     " occurred: " + error.description);
        return false;
    }
    return read_saved_file(temp_record_path());
}

}  // namespace tavelin
