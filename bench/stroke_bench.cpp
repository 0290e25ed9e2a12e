// Times the stroke simulation over the fixed corpus of strokes: per stroke and per event for each
// kind, the single-ball strokes also as silent trials (trial_stroke), then the median and the
// slowest stroke of each kind, and a signature of the outcome of the whole corpus (every final
// position and record count) that changes whenever behaviour does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/stroke_corpus.h"
#include "main_window/program_state.h"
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
