// Times the stroke simulation over the fixed corpus of strokes: per stroke and per event for each
// kind, the single-ball strokes also as silent trials (trial_stroke), then the median and the
// slowest stroke of each kind, and a signature of the outcome of the whole corpus (every final
// position and record count) that changes whenever behaviour does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/stroke_corpus.h"
#include "foundation/game_view.h"
#include "main_window/program_state.h"
#include "main_window/record_stepping.h"
#include "main_window/saved_file_opening.h"
#include "main_window/startup.h"
#include "physics/simulate_stroke.h"
#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;
using testing::corpus_stroke;

// The platform of a program without windows: every box is answered with its first button and
// counted, so that a message in the corpus shows in the report.
testing::unattended_platform services;

void prepare_game() {
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    testing::lay_out_test_lawn();
}

int play(const corpus_stroke& stroke) {
    testing::set_up_stroke(stroke);
    simulate_stroke();
    return testing::stroke_events();
}

// The same stroke as a trial of the computer player: silent, with the laws of its end.
int play_trial(const corpus_stroke& stroke) {
    testing::set_up_stroke(stroke);
    simulate_trial_stroke();
    return testing::stroke_events();
}

// The distinct events of each stroke, counted before the timing so that counting them costs it
// nothing.
std::vector<int> distinct_events_of(const std::vector<corpus_stroke>& strokes,
                                    int (*played)(const corpus_stroke&)) {
    std::vector<int> distinct;
    for (const auto& stroke : strokes) {
        played(stroke);
        distinct.push_back(testing::stroke_distinct_events());
    }
    return distinct;
}

// Per stroke and per event: "event" counts the records written, "distinct" the events (a contact
// of two balls is one event, though it writes two records for each ball).
void time_strokes(benchmark::State& state, const std::vector<corpus_stroke>& strokes,
                  int (*played)(const corpus_stroke&)) {
    prepare_game();
    const auto distinct = distinct_events_of(strokes, played);
    std::size_t next = 0;
    double events = 0, distinct_events = 0;
    for (auto _ : state) {
        events += played(strokes[next]);
        distinct_events += distinct[next];
        if (++next == strokes.size()) next = 0;
    }
    using counter = benchmark::Counter;
    state.counters["events/stroke"] = counter(events, counter::kAvgIterations);
    state.counters["s/event"] = counter(events, counter::kIsRate | counter::kInvert);
    state.counters["distinct/stroke"] = counter(distinct_events, counter::kAvgIterations);
    state.counters["s/distinct"] = counter(distinct_events, counter::kIsRate | counter::kInvert);
}

// Strokes of whole games in which a striker kept catching the ball it pushed, each kept as a saved
// game of the position before it and the one after.  The stroke is played once as the program
// plays it again with its recorded values, which writes every ball's first record; each timed run
// then simulates it afresh from the position before it with those records.
struct saved_stroke {
    const char* benchmark_name;
    const char* file;
};

constexpr saved_stroke pushing_strokes[] = {
    {"pushing_stroke/jump_into_group", "jump_into_group_more_than_100_events.gam"},
    {"pushing_stroke/high_friction_lawn", "high_friction_lawn_over_100_events.gam"},
};

// What a stroke changes besides its records, which it writes afresh from every ball's first.
struct stroke_start {
    ball_state balls;
    turn_state turn;
    stroke_context context;
    per_ball<motion_record> first_records;
    std::size_t log_length;

    stroke_start()
        : balls(gs.ball_state),
          turn(gs.turn_state),
          context(gs.stroke_context),
          log_length(view().log().size()) {}

    void restore() const {
        gs.ball_state = balls;
        gs.turn_state = turn;
        gs.stroke_context = context;
        for (int b = 1; b <= 4; ++b) gs.motion_record_store.motion_records[b][0] = first_records[b];
        view().log().resize(log_length);
    }
};

void time_saved_stroke(benchmark::State& state, const saved_stroke& stroke) {
    prepare_game();
    open_saved_file(TAVELIN_SOURCE_DIR "/tests/main_window/replayed_strokes/" +
                    std::string(stroke.file));
    Command3D3_Click(step_back_one);
    stroke_start start;
    Command3D3_Click(step_play_next);
    for (int b = 1; b <= 4; ++b)
        start.first_records[b] = gs.motion_record_store.motion_records[b][0];
    double events = 0;
    // Setting the stroke up again costs a fraction of a percent of it, far less than pausing the
    // timer would.
    for (auto _ : state) {
        start.restore();
        simulate_stroke();
        events += testing::stroke_events();
    }
    using counter = benchmark::Counter;
    state.counters["events/stroke"] = counter(events, counter::kAvgIterations);
    state.counters["messages"] = static_cast<double>(services.messages);
}

struct kind_of_stroke {
    const char* benchmark_name;
    std::vector<corpus_stroke> strokes;
};

std::vector<kind_of_stroke> kinds() {
    return {{"single_ball_stroke", testing::single_ball_strokes()},
            {"roquet", testing::roquet_strokes()},
            {"jump_stroke", testing::jump_strokes()},
            {"peg_and_upright_hit", testing::object_strokes()},
            {"cannon", testing::cannon_strokes()},
            {"hoop_shot", testing::hoop_strokes()},
            {"corpus", testing::stroke_corpus()}};
}

// The slowest stroke of the corpus alone, a cannon into a line of three touching balls whose chain
// of pushes resolves many clusters, timed over many runs: the report's median of a few runs of
// each stroke is too rough to follow it by.
std::vector<corpus_stroke> line_of_three_stroke() {
    for (const auto& stroke : testing::cannon_strokes()) {
        if (stroke.name == "into a line of three, 25.000000 yd") return {stroke};
    }
    throw std::logic_error("The corpus has no cannon into a line of three at 25 yd");
}

// One stroke's time: the median of several runs, in microseconds.
double stroke_microseconds(const corpus_stroke& stroke) {
    constexpr int runs = 15;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(play(stroke));
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

void report_corpus() {
    prepare_game();
    std::printf("\n%-20s %8s %12s %12s %10s %10s  %s\n", "kind", "strokes", "median us",
                "slowest us", "events", "distinct", "slowest stroke");
    for (const auto& kind : kinds()) {
        std::vector<double> times;
        double slowest = 0;
        std::string slowest_name;
        long events = 0, distinct = 0;
        for (const auto& stroke : kind.strokes) {
            const double t = stroke_microseconds(stroke);
            events += testing::stroke_events();
            distinct += testing::stroke_distinct_events();
            times.push_back(t);
            if (t > slowest) {
                slowest = t;
                slowest_name = stroke.name;
            }
        }
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        std::printf("%-20s %8zu %12.3f %12.3f %10ld %10ld  %s\n", kind.benchmark_name, times.size(),
                    times[times.size() / 2], slowest, events, distinct, slowest_name.c_str());
    }
    services.messages = 0;
    const auto outcome = testing::play_whole_corpus();
    std::printf("\ncorpus signature %016" PRIx64 " (%ld events, %ld distinct, %ld messages)\n",
                outcome.signature, outcome.events, outcome.distinct_events, services.messages);
}

}  // namespace

int main(int argc, char** argv) {
    static const auto all = kinds();
    for (const auto& kind : all) {
        benchmark::RegisterBenchmark(kind.benchmark_name, [&kind](benchmark::State& state) {
            time_strokes(state, kind.strokes, play);
        });
    }
    for (const auto& stroke : pushing_strokes) {
        benchmark::RegisterBenchmark(stroke.benchmark_name, [&stroke](benchmark::State& state) {
            time_saved_stroke(state, stroke);
        });
    }
    static const auto line_of_three = line_of_three_stroke();
    benchmark::RegisterBenchmark("cannon_into_line_of_three", [](benchmark::State& state) {
        time_strokes(state, line_of_three, play);
    });
    static const auto single_ball = testing::single_ball_strokes();
    benchmark::RegisterBenchmark("trial_stroke", [](benchmark::State& state) {
        time_strokes(state, single_ball, play_trial);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report_corpus();
    return 0;
}
