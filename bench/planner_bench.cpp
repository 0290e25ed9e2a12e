// Times the computer player's planning: the straight-path test that every planned roquet, rush
// and croquet stroke makes, over a fixed set of lines among the balls, uprights and peg.

#include <benchmark/benchmark.h>

#include <vector>

#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "foundation/game_state.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/stroke_setup.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

testing::unattended_platform planner_services;

void prepare_lawn() {
    testing::prepare_unattended_run(planner_services);
    reset_program_state();
    start_program({});
    testing::lay_out_test_lawn();
    testing::clear_lawn();
}

struct line {
    spot from, to;
};

// From each ball to every other ball, to the peg, to every upright and to every hoop, and from
// the lawn's corners across it: clear lines and lines that meet each kind of obstacle.
// The striker, ball 1, is excluded as the planner excludes it.
std::vector<line> fixed_lines() {
    const spot balls[] = {{5, 4}, {13, 17}, {22, 9}, {8, 30}};
    for (int b = 1; b <= 4; ++b) testing::place_ball(b, balls[b - 1].x, balls[b - 1].y);
    std::vector<line> lines;
    for (const spot from : balls) {
        for (const spot to : balls) {
            if (from.x != to.x || from.y != to.y) lines.push_back({from, to});
        }
        lines.push_back({from, peg_centre()});
        // Each upright and hoop, and a point beside it that the line may pass clear of.
        for (int u = 1; u <= 12; ++u) {
            lines.push_back({from, upright_centre(u)});
            lines.push_back({from, upright_centre(u) + spot{0.7, -0.7}});
        }
        for (int h = 1; h <= 6; ++h) {
            lines.push_back({from, hoop_centre(h)});
            lines.push_back({from, hoop_centre(h) + spot{-1, 1}});
        }
    }
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    lines.push_back({{0.5, 0.5}, {W - 0.5, L - 0.5}});
    lines.push_back({{W - 0.5, 0.5}, {0.5, L - 0.5}});
    return lines;
}

void path_test(benchmark::State& state) {
    prepare_lawn();
    const std::vector<line> lines = fixed_lines();
    const auto& xs = gs.ball_state.ball_x;
    const auto& ys = gs.ball_state.ball_y;
    std::size_t next = 0;
    int obstructed = 0;
    for (auto _ : state) {
        const line& l = lines[next];
        const int code =
            first_obstacle_on_path(1, 0, 0, l.from.x, l.from.y, l.to.x, l.to.y, xs, ys);
        benchmark::DoNotOptimize(code);
        obstructed += code != path_clear;
        if (++next == lines.size()) next = 0;
    }
    state.counters["obstructed"] =
        benchmark::Counter(obstructed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(path_test);

}  // namespace
