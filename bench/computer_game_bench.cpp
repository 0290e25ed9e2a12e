// Times whole games of the computer against itself, with nobody at the screen and no waits: a
// 26-point Association game and a 13-point golf game, each from a fixed seed.

#include <benchmark/benchmark.h>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/computer_game.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

testing::seeded_unattended_platform game_services;

void play_games(benchmark::State& state, int laws, int game_type) {
    testing::prepare_unattended_run(game_services);
    reset_program_state();
    start_program({});
    ui::hide_form(tvln_f4);
    computer_game_setup setup;
    setup.laws = laws;
    setup.game_type = game_type;
    setup.handicaps = {0, 2, 6};
    setup.seed = 7;
    long turns = 0;
    for (auto _ : state) {
        const computer_game_result r = play_computer_game(setup);
        if (!r.finished) state.SkipWithError("the game did not finish");
        turns += r.turns;
    }
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}

void auto_game_ac(benchmark::State& state) {
    play_games(state, association_laws, standard_26);
}

void auto_game_golf(benchmark::State& state) {
    play_games(state, wcf_golf_laws, golf_13);
}

}  // namespace

BENCHMARK(auto_game_ac)->Unit(benchmark::kMillisecond);
BENCHMARK(auto_game_golf)->Unit(benchmark::kMillisecond);
