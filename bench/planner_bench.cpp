// Times the computer player's planning: the straight-path test that every planned roquet, rush
// and croquet stroke makes, over a fixed set of lines among the balls, uprights and peg; and the
// whole plan of a stroke over fixed positions of every stage of a game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "computer_player/best_stroke.h"
#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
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

// A position to plan from: the balls, the turn and the buttons that may start it.
struct position {
    ball_state balls;
    turn_state turn;
    plan_snapshot snapshot;
};

position recorded(const per_ball<bool>& enabled) {
    position p;
    p.balls = gs.ball_state;
    p.turn = gs.turn_state;
    p.snapshot.ball_x = gs.ball_state.ball_x;
    p.snapshot.ball_y = gs.ball_state.ball_y;
    p.snapshot.ball_enabled = enabled;
    return p;
}

// Fifty-six positions: openings, the middle game with one or two balls that may start the turn,
// croquet from a roqueted ball and the peg, each on a lawn drawn from a fixed seed.
std::vector<position> fixed_positions() {
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> x_of(1, gs.lawn_geometry.lawn_width - 1);
    std::uniform_real_distribution<double> y_of(1, gs.lawn_geometry.lawn_length - 1);
    std::uniform_int_distribution<int> point_of(1, 10);
    const double R = gs.equipment_dimensions.ball_radius;
    std::vector<position> positions;
    for (int i = 0; i < 14; ++i) {
        // An opening: the third or fourth turn, with one or two balls on the lawn.
        testing::clear_lawn(2);
        testing::place_ball(1, x_of(random), y_of(random));
        if (i % 2) testing::place_ball(3, x_of(random), y_of(random));
        gs.turn_state.number_of_turns = 3 + i % 2;
        positions.push_back(recorded({false, false, true, false, true}));

        // The middle game: all four balls out, the side's two balls may start the turn.
        testing::clear_lawn(0);
        for (int b = 1; b <= 4; ++b) {
            testing::place_ball(b, x_of(random), y_of(random));
            gs.ball_state.next_point[b] = point_of(random);
        }
        gs.turn_state.number_of_turns = 10 + i;
        gs.turn_state.next_shot_state = awaiting_ball;
        positions.push_back(recorded({false, true, false, true, false}));

        // Croquet from a ball just roqueted.
        testing::clear_lawn(1);
        for (int b = 1; b <= 4; ++b) {
            testing::place_ball(b, x_of(random), y_of(random));
            gs.ball_state.next_point[b] = point_of(random);
        }
        testing::place_ball(2, gs.ball_state.ball_x[1], gs.ball_state.ball_y[1] + 2 * R);
        gs.turn_state.croqueted_ball = 2;
        gs.ball_state.roqueted_this_turn[2] = 1;
        gs.turn_state.next_shot_state = croquet_stroke;
        gs.turn_state.number_of_turns = 20 + i;
        positions.push_back(recorded({}));

        // The striker and its partner for the peg.
        testing::clear_lawn(1);
        for (int b = 1; b <= 4; ++b) testing::place_ball(b, x_of(random), y_of(random));
        gs.ball_state.next_point[1] = gs.ball_state.next_point[3] = gs.game_options.points_per_ball;
        gs.turn_state.number_of_turns = 40 + i;
        positions.push_back(recorded({}));
    }
    return positions;
}

void planner_plan(benchmark::State& state) {
    prepare_lawn();
    update_max_distance_gauge();
    for (int b = 1; b <= 4; ++b) gs.ball_state.ball_player[b] = b % 2 ? 1 : 2;
    const std::vector<position> positions = fixed_positions();
    std::vector<double> milliseconds;
    std::size_t next = 0;
    double sequences = 0;
    for (auto _ : state) {
        const position& p = positions[next];
        gs.ball_state = p.balls;
        gs.turn_state = p.turn;
        const auto start = std::chrono::steady_clock::now();
        const stroke_plan plan = a_find_best_stroke(p.snapshot);
        benchmark::DoNotOptimize(plan.best.strength);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        sequences += plan.sequences.total;
        if (++next == positions.size()) next = 0;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
    state.counters["sequences"] = benchmark::Counter(sequences, benchmark::Counter::kAvgIterations);
    state.counters["messages"] = static_cast<double>(planner_services.messages);
}
BENCHMARK(planner_plan);

}  // namespace
