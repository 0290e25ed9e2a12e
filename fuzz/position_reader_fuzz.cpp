// Feeds arbitrary bytes to the position reader as the text of the temporary record file.  Besides
// not crashing, a position the reader accepts must be one the game can go on with: its block,
// written again, reads back into a fresh game and writes the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/game_state.h"
#include "foundation/text_file.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "record/position_text.h"
#include "record/saved_file.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

// The clock stands still, so that the elapsed time written reads back and writes the same.
class standing_clock_platform : public testing::unattended_platform {
  public:
    std::uint32_t ticks() override { return 1'000'000; }
};

// A new game of the default options, kept so that every input starts from it.
struct new_game {
    std::unique_ptr<shared_state> state;
    main_window window;
};

const new_game& fresh_game() {
    static const new_game game = [] {
        static standing_clock_platform services;
        testing::prepare_unattended_run(services);
        reset_program_state();
        start_program({});
        apply_game_options();
        start_new_game();
        return new_game{std::make_unique<shared_state>(gs), tvln_f1};
    }();
    return game;
}

bool read_into_fresh_game(const std::string& text) {
    const auto& game = fresh_game();
    gs = *game.state;
    tvln_f1 = game.window;
    return read_position_text(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!read_into_fresh_game(decode_text(bytes))) return 0;
    const std::string written = position_block_text();
    if (!read_into_fresh_game(written)) {
        std::fputs("a position that was read did not read back once written\n", stderr);
        std::abort();
    }
    if (position_block_text() != written) {
        std::fputs("a position read back did not write the same text\n", stderr);
        std::abort();
    }
    return 0;
}
