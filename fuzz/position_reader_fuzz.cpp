// Feeds arbitrary bytes to the position reader as the text of the temporary record file.  Besides
// not crashing, a position the reader accepts must be one the game can go on with: no ball in play
// lies inside another, the peg or an upright by more than a stroke may start from, and its block,
// written again, reads back and writes the same text.  The game is set up once; each input is
// read straight into it, since a block overwrites every value it holds and reads none of them.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "physics/contacts.h"
#include "physics/touching.h"
#include "record/position_reader.h"
#include "record/position_text.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

// The clock stands still, so that the elapsed time written reads back and writes the same.
class standing_clock_platform : public testing::unattended_platform {
  public:
    std::uint32_t ticks() override { return 1'000'000; }
};

void prepare_once() {
    static standing_clock_platform services;
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    apply_game_options();
    start_new_game();
}

bool read_into_game(const std::string& text) {
    line_reader lines(text);
    position_controls controls;
    if (read_position_block(lines, gs, controls)) return false;
    show_read_position(gs, controls);
    return true;
}

// Whether every ball in play lies clear of every other body, or within the allowance of touching.
bool balls_lie_clear() {
    const auto& balls = gs.ball_state;
    const double R = gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        if (balls.ball_status[b] != in_play) continue;
        const auto inside = [&](double x, double y, double contact) {
            return std::hypot(balls.ball_x[b] - x, balls.ball_y[b] - y) <
                   contact - overlap_allowance;
        };
        for (int k = 0, n = contact_object_count(); k < n; ++k) {
            const auto o = contact_object(k);
            if (inside(o.x, o.y, R + o.radius)) return false;
        }
        for (int c = 1; c < b; ++c) {
            if (balls.ball_status[c] == in_play && inside(balls.ball_x[c], balls.ball_y[c], 2 * R))
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepare_once(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!read_into_game(decode_text(bytes))) return 0;
    if (!balls_lie_clear()) {
        std::fputs("a position was read with a ball inside another body\n", stderr);
        std::abort();
    }
    const std::string written = position_block_text();
    if (!read_into_game(written)) {
        std::fputs("a position that was read did not read back once written\n", stderr);
        std::abort();
    }
    if (position_block_text() != written) {
        std::fputs("a position read back did not write the same text\n", stderr);
        std::abort();
    }
    return 0;
}
