// Opens a saved game of the largest size the program reads, 8 MiB, through the opening that
// File > Open runs once its dialog is answered: the game's 499 positions with long comments and
// a long report, its lines ended by CR LF, by LF or by CR alone; and a game whose report is
// 8 MiB of empty lines ended by LF, the most lines a file that size holds.  Besides the time,
// each reports the peak of the memory the opening takes, in MiB and as a multiple of the file's
// size.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "main_window/lawn_setup.h"
#include "main_window/new_game.h"
#include "main_window/program_state.h"
#include "main_window/saved_file_opening.h"
#include "main_window/startup.h"
#include "platform/paths.h"
#include "record/file_header.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/saved_file_layout.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

testing::unattended_platform open_services;

constexpr std::size_t file_size = 8u << 20;

// A game of 499 positions, each block filled to near the 5000 characters of a record slot by
// its comment, as the program saves it (lines ended by CR LF), with an empty report.
std::string recorded_game() {
    testing::prepare_unattended_run(open_services);
    open_services.clock_stopped = true;
    reset_program_state();
    start_program({});
    apply_game_options();
    start_new_game();
    const std::string comment_line(70, 'c');
    for (int n = 1; n < record_slot_count; ++n) {
        std::string comment = comment_line;
        while (comment.size() < 3000) comment += crlf + comment_line;
        gs.game_record.comment = comment;
        record_position(1);
    }
    build_file_header();
    return game_file_text();
}

// The game with its lines ended by end, and its report filled with copies of report_line until
// the file is just under file_size.
std::string game_file(const std::string& report_line, const std::string& end) {
    static const std::string game = recorded_game();
    std::string text;
    for (std::size_t i = 0; i < game.size(); ++i) {
        if (game.compare(i, 2, crlf) == 0) {
            text += end;
            ++i;
        } else {
            text += game[i];
        }
    }
    const std::string header_end = end + "==========" + end;
    const std::string filler_line = end + report_line;
    std::string filler;
    while (text.size() + filler.size() + filler_line.size() <= file_size) filler += filler_line;
    text.insert(text.find(header_end), filler);
    return text;
}

long status_kib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    }
    return 0;
}

// The memory the opening takes at its peak, with what earlier ones freed handed back first.
double peak_opening_mib(const std::string& path) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = status_kib("VmRSS:");
    open_saved_file(path);
    return static_cast<double>(status_kib("VmHWM:") - before) / 1024;
}

void open_large_saved_file(benchmark::State& state, const std::string& report_line,
                           const std::string& end) {
    const std::string text = game_file(report_line, end);
    const std::string path = platform::data_file("large.gam");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const double peak = peak_opening_mib(path);
    for (auto _ : state) {
        if (!open_saved_file(path)) state.SkipWithError("the file did not open");
    }
    state.counters["file_MiB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["peak_MiB"] = peak;
    state.counters["peak_per_file_size"] = peak * (1 << 20) / static_cast<double>(text.size());
    state.counters["messages"] = static_cast<double>(open_services.messages);
}

const std::string report_line =
    "The report goes on about the game, line after line, as a long report does.";

BENCHMARK_CAPTURE(open_large_saved_file, crlf, report_line, "\r\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_large_saved_file, lf, report_line, "\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_large_saved_file, cr, report_line, "\r")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_large_saved_file, empty_lines, "", "\n")->Unit(benchmark::kMillisecond);

}  // namespace
