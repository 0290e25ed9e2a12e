// tavelin_hemmed_probe: random strokes that hem a ball in, on every lawn the probe knows.
//
//   tavelin_hemmed_probe [--strokes N] [--first-seed S] [--named M] [--only KIND] [--lawn L]
//                        [--clearance 1..6] [--magnification 1|2|3|5|8] [--seed S]
//
// For every kind of stroke (or the one --only names) on every lawn (or the one --lawn names) it
// plays N strokes (--strokes, 20000 unless given), the k-th from seed S + k (--first-seed, 1
// unless given) at the hoop clearance 1 + k mod 6 and the (k / 6 mod 5)-th magnification, unless
// --clearance or --magnification fixes it.  Each stroke is checked for a box of the simulation's
// own, a ball that used all its records, a ball not at rest on the lawn at the end, an event that
// gains energy and unsound records.  It prints a row for each kind on each lawn and for each kind
// on all lawns, then the whole run's.  On standard error it names the faulty strokes with the
// command that plays each again: for each fault, the first M (--named, 3 unless given) of each
// kind on each lawn that show it.  With --seed it plays the one stroke of --only and --lawn at
// that seed and shows its log and records.  The exit status is 1 when a fault was found.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "hemmed/hemmed_strokes.h"
#include "hemmed/probe_tally.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"

namespace {

using namespace tavelin;
using namespace tavelin::probe;

struct options {
    long strokes = 20000;
    long named = 3;  // faulty strokes named for each fault of a kind on a lawn
    std::uint64_t first_seed = 1;
    const stroke_kind* only = nullptr;
    const probe_lawn* lawn = nullptr;
    int clearance = 0;      // 0: each in turn
    int magnification = 0;  // the menu's index; 0: each in turn
    bool one_stroke = false;
    std::uint64_t seed = 0;
};

// The names of the table's entries, for a usage text: "a|b|c".
template <class Table>
std::string names_of(const Table& table) {
    std::string names;
    for (const auto& entry : table) names += (names.empty() ? "" : "|") + std::string(entry.name);
    return names;
}

std::string kind_names() {
    return names_of(stroke_kinds());
}

std::string lawn_names() {
    return names_of(probe_lawns());
}

[[noreturn]] void usage(const std::string& problem) {
    std::fprintf(stderr,
                 "tavelin_hemmed_probe: %s\n"
                 "usage: tavelin_hemmed_probe [--strokes N] [--first-seed S] [--named M] "
                 "[--only KIND] [--lawn L]\n"
                 "                            [--clearance 1..6] [--magnification 1|2|3|5|8] "
                 "[--seed S]\n"
                 "  KIND: %s\n"
                 "  L: %s\n"
                 "  --seed S plays the one stroke of --only and --lawn and shows it\n",
                 problem.c_str(), kind_names().c_str(), lawn_names().c_str());
    std::exit(2);
}

long whole_number(const std::string& text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0)
        usage(std::string("not a whole number for ") + what + ": " + text);
    return value;
}

options read_options(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--strokes") {
            o.strokes = whole_number(value(), "--strokes");
        } else if (arg == "--named") {
            o.named = whole_number(value(), "--named");
        } else if (arg == "--first-seed") {
            o.first_seed = static_cast<std::uint64_t>(whole_number(value(), "--first-seed"));
        } else if (arg == "--seed") {
            o.seed = static_cast<std::uint64_t>(whole_number(value(), "--seed"));
            o.one_stroke = true;
        } else if (arg == "--only") {
            const std::string name = value();
            for (const auto& kind : stroke_kinds()) {
                if (name == kind.name) o.only = &kind;
            }
            if (o.only == nullptr) usage("no kind " + name + " (" + kind_names() + ")");
        } else if (arg == "--lawn") {
            const std::string name = value();
            for (const auto& lawn : probe_lawns()) {
                if (name == lawn.name) o.lawn = &lawn;
            }
            if (o.lawn == nullptr) usage("no lawn " + name + " (" + lawn_names() + ")");
        } else if (arg == "--clearance") {
            const std::string text = value();
            o.clearance = static_cast<int>(whole_number(text, "--clearance"));
            if (o.clearance < 1 || o.clearance > 6) usage("no hoop clearance " + text + " (1..6)");
        } else if (arg == "--magnification") {
            const std::string name = value();
            for (int index = 1; index <= 5; ++index) {
                if (name == magnification_name(index)) o.magnification = index;
            }
            if (o.magnification == 0) usage("no magnification " + name + " (1|2|3|5|8)");
        } else {
            usage("unknown option " + arg);
        }
    }
    if (o.strokes < 1) usage("--strokes must be at least 1");
    if (o.one_stroke && (o.only == nullptr || o.lawn == nullptr))
        usage("--seed plays one stroke: name its kind with --only and its lawn with --lawn");
    return o;
}

void show_records() {
    const auto& store = gs.motion_record_store;
    for (int b = 1; b <= 4; ++b) {
        if (gs.ball_state.ball_status[b] != in_play && store.last_motion_record[b] == 0) continue;
        std::printf("%s, status %d, %d records after the first:\n",
                    gs.ball_state.ball_colour_names[b].c_str(), gs.ball_state.ball_status[b],
                    store.last_motion_record[b]);
        for (int k = 0; k <= store.last_motion_record[b]; ++k) {
            const auto& r = store.motion_records[b][k];
            std::printf(
                "  %3d t %.9g  at %.9g %.9g %.9g  v %.9g %.9g %.9g  a %.9g %.9g %.9g  w %.9g %.9g "
                "%.9g  status %d  %s\n",
                k, r.time, r.x, r.y, r.z, r.vx, r.vy, r.vz, r.ax, r.ay, r.az, r.wx, r.wy, r.wz,
                r.motion_status(), store.motion_texts[b][k].c_str());
        }
    }
}

// Whether a faulty stroke is among the first `limit` of the kind on the lawn with one of its
// faults, counting it in.
bool worth_naming(const stroke_outcome& outcome, long limit,
                  std::array<long, std::size(fault_names)>& named) {
    bool worth = false;
    const auto details = outcome.fault_details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (details[i].empty()) continue;
        if (named[i] < limit) worth = true;
        ++named[i];
    }
    return worth;
}

int play_one(const options& o, probe_platform& services) {
    stroke_setting setting{o.only, o.lawn, o.clearance > 0 ? o.clearance : 4,
                           o.magnification > 0 ? o.magnification : 4, o.seed};
    const stroke_outcome outcome = play(setting, services);
    std::printf("%s\n\nlog:\n%s\n\nrecords:\n", replay_command(setting).c_str(),
                tvln_f1.Text2.text.c_str());
    show_records();
    std::printf("\n%s%s\n", outcome.faults().c_str(), outcome.faulty() ? "faulty" : "sound");
    return outcome.faulty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    probe_platform services;
    testing::prepare_unattended_run(services);
    if (!start_program({})) return 1;
    ui::hide_form(tvln_f4);
    const options o = read_options(argc, argv);
    if (o.one_stroke) return play_one(o, services);

    std::printf("%s\n", tally_heading().c_str());
    tally everything;
    for (const auto& kind : stroke_kinds()) {
        if (o.only != nullptr && o.only != &kind) continue;
        tally of_kind;
        for (const auto& lawn : probe_lawns()) {
            if (o.lawn != nullptr && o.lawn != &lawn) continue;
            tally of_lawn;
            std::array<long, std::size(fault_names)> named{};
            for (long k = 0; k < o.strokes; ++k) {
                const stroke_setting setting{
                    &kind, &lawn, o.clearance > 0 ? o.clearance : 1 + static_cast<int>(k % 6),
                    o.magnification > 0 ? o.magnification : 1 + static_cast<int>(k / 6 % 5),
                    o.first_seed + static_cast<std::uint64_t>(k)};
                const stroke_outcome outcome = play(setting, services);
                of_lawn.add(outcome);
                if (worth_naming(outcome, o.named, named)) {
                    std::fprintf(stderr, "fault: %s\n%s", replay_command(setting).c_str(),
                                 outcome.faults().c_str());
                }
            }
            std::printf("%s\n",
                        tally_row(std::string(kind.name) + " / " + lawn.name, of_lawn).c_str());
            of_kind.add(of_lawn);
        }
        std::printf("%s\n", tally_row(std::string(kind.name) + " / all lawns", of_kind).c_str());
        everything.add(of_kind);
    }
    std::printf("%s\n", tally_row("all kinds / all lawns", everything).c_str());
    std::printf("%s\n", records_histogram(everything).c_str());
    std::printf("%s\n", energy_histogram(everything).c_str());
    std::printf(
        "strokes %ld faulty %ld boxes %ld all records used %ld not at rest %ld energy gains %ld "
        "unsound %ld\n",
        everything.strokes, everything.faulty, everything.boxes, everything.every_record,
        everything.not_at_rest, everything.energy_gains, everything.unsound);
    return everything.faulty > 0 ? 1 : 0;
}
