// Feeds arbitrary bytes to the settings reader as the text of tavelin.ini.  Besides not crashing,
// the reader must leave only settings that read back as they were written: writing what was read,
// reading that and writing again gives the same file.  The program is started once; each reading
// starts from the options and settings of the start, which are all the reader touches.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "foundation/settings_file.h"
#include "foundation/text_file.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

// What a started program's settings are, before any file is read.
struct started_settings {
    options_window window;
    game_options options;
    player_entry players;
    lawn_friction friction;
    display_settings display;
    handicap_tables tables;
};

const started_settings& prepare_once() {
    static testing::unattended_platform services;
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    static const auto started = std::make_unique<started_settings>(
        started_settings{tvln_f4, gs.game_options, gs.player_entry, gs.lawn_friction,
                         gs.display_settings, gs.handicap_tables});
    return *started;
}

void restore(const started_settings& started) {
    tvln_f4 = started.window;
    gs.game_options = started.options;
    gs.player_entry = started.players;
    gs.lawn_friction = started.friction;
    gs.display_settings = started.display;
    gs.handicap_tables = started.tables;
}

// Each reading starts from the settings of the start, as a run of the program does.
std::string read_and_write(const started_settings& started, const std::string& text) {
    restore(started);
    read_settings_text(text);
    return settings_text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const started_settings& started = prepare_once();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = read_and_write(started, decode_text(bytes));
    const std::string second = read_and_write(started, first);
    if (read_and_write(started, second) != second) {
        std::fputs("the settings did not read back as they were written\n", stderr);
        std::abort();
    }
    return 0;
}
