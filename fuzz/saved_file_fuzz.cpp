// Feeds arbitrary bytes to the opening of a saved file, as a game file or, when the header's file
// line names one, a position file.  Besides not crashing, a file that opens must save back as a
// file that opens again and saves the same bytes, its creation time aside.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "foundation/text_file.h"
#include "main_window/main_window.h"
#include "main_window/program_state.h"
#include "main_window/saved_file_opening.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "record/file_header.h"
#include "record/position_text.h"
#include "record/saved_file_layout.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

void prepare_once() {
    static testing::unattended_platform services;
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    ui::hide_form(tvln_f4);
    ui::show_form(tvln_f1);
    // A game's clock runs on from a file's elapsed time; saved twice, the file would differ.
    services.clock_stopped = true;
}

saved_file_kind kind_named_in(const std::string& text) {
    const auto second = text.find('\n');
    if (second == std::string::npos) return saved_file_kind::game;
    const auto end = text.find_first_of("\r\n", second + 1);
    const std::string line = text.substr(second + 1, end - second - 1);
    return saved_file_kind_of(line) == saved_file_kind::position ? saved_file_kind::position
                                                                 : saved_file_kind::game;
}

std::string saved_text(saved_file_kind kind) {
    build_file_header();
    if (kind == saved_file_kind::game) return game_file_text();
    create_position_record();
    return position_file_text();
}

std::string without_created_line(std::string text) {
    const auto start = text.find("\r\nCreated: ");
    if (start != std::string::npos) text.erase(start, text.find("\r\n", start + 2) - start);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepare_once(), true);
    (void)prepared;
    const std::string text = decode_text(std::string(reinterpret_cast<const char*>(data), size));
    const saved_file_kind kind = kind_named_in(text);
    gs.game_record.file_name = kind == saved_file_kind::game ? "/fuzz/a.gam" : "/fuzz/a.pos";
    if (!open_saved_text(text, kind)) return 0;
    const std::string first = saved_text(kind);
    if (!open_saved_text(first, kind)) {
        std::fputs("a file that opened did not open again once saved\n", stderr);
        std::abort();
    }
    if (without_created_line(saved_text(kind)) != without_created_line(first)) {
        std::fputs("a file opened again did not save the same bytes\n", stderr);
        std::abort();
    }
    return 0;
}
