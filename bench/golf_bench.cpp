// Times one whole golf stroke search: 1440 trial strokes through the stroke simulation and its
// laws, each scored and put back, from fixed golf positions, without the thinking display.

#include <benchmark/benchmark.h>

#include <vector>

#include "computer_player/golf_search.h"
#include "computer_player/lawn_checks.h"
#include "computer_player/spot.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/stroke_setup.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

testing::unattended_platform golf_services;

// The thirteen-point WCF game with every ball in play, ball 1 to play.
void prepare_golf() {
    testing::prepare_unattended_run(golf_services);
    reset_program_state();
    start_program({});
    gs.game_options.laws = wcf_golf_laws;
    gs.game_options.game_type = golf_13;
    testing::lay_out_test_lawn();
    update_max_distance_gauge();
    testing::clear_lawn();
    gs.display_settings.show_thinking = 0;
}

using position = std::vector<spot>;  // balls 1..4

// Round the first hoop with a ball in the jaws' way, in mid-lawn, and in a corner by the
// boundary.
const std::vector<position>& fixed_positions() {
    static const std::vector<position> positions{
        {{7, 4}, {5.5, 5.5}, {11, 10}, {0.5, 4}},
        {{14, 14}, {12, 20}, {18, 8}, {7, 12}},
        {{26.5, 1.5}, {25, 3}, {20, 6}, {27, 9}},
    };
    return positions;
}

void golf_decision(benchmark::State& state) {
    prepare_golf();
    const lawn_checks checks = play_lawn_checks();
    std::size_t next = 0;
    for (auto _ : state) {
        const position& balls = fixed_positions()[next];
        for (int b = 1; b <= 4; ++b)
            testing::place_ball(b, balls[static_cast<std::size_t>(b - 1)].x,
                                balls[static_cast<std::size_t>(b - 1)].y);
        const auto stroke = search_single_ball_stroke(1, checks);
        benchmark::DoNotOptimize(stroke);
        if (++next == fixed_positions().size()) next = 0;
    }
    state.counters["messages"] = static_cast<double>(golf_services.messages);
}
BENCHMARK(golf_decision)->Unit(benchmark::kMillisecond);

}  // namespace
