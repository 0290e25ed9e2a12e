// tavelin_selfplay: seeded games of the computer against itself, with nobody at the screen.
//
//   tavelin_selfplay --laws ac|usca|wcf --games N --handicaps A,B[,C,D] [--handicaps ...]
//                    [--seed S] [--type T] [--doubles] [--rules R]
//                    [--lawn L | --lawn-speed SPEED --ratio RATIO]
//                    [--play level|handicap|full-bisque] [--basis full-game|golf] [--base B]
//                    [--size full|3/4|1/2|1/4] [--hoop-width W] [--magnification 1|2|3|5|8]
//                    [--perfect-shooting] [--time-limit MINUTES]
//
// The games are played at the level of the laws --rules names (ordinary unless it is given), on
// the default lawn, or with --lawn on a lawn at the ends of the lawn-speed window's ranges
// (support/test_lawns.h names them), or on the lawn of the lawn speed and ratio given, worked
// out as the lawn-speed window works it out; in level play unless --play names handicap play or
// full-bisque play (whose base --base gives, 6 unless it is given), on the full game's handicap
// basis unless --basis names golf's (whose handicaps are 0 to 10); on the full lawn or the --size
// given, with standard hoops or the --hoop-width given, at the magnification a player starts with
// (x5) or the one given, with shooting errors unless --perfect-shooting is given, and with no time
// limit unless --time-limit gives one (the game's clock then moves on a second each time the
// program reads it, so that a turn takes about as long as on the lawn; else a thousandth).
//
// For each set of handicaps it plays N games, the sides taking turns to open (the side that opens
// plays Blue and Black), and prints how many games each side opened and won, the turns and hoops
// per turn, the longest break, the stalls, the critical boxes, the boxes the stroke simulation
// showed about itself, the strokes that left a ball not at rest on the lawn, the boxes of an
// unexpected error and the time per game, and a signature of the games; the last line counts every
// game.  Each game that stalled is named on standard error by its seed and the side that opened,
// and so is each critical box shown (a stroke abandoned with "Over 100 events", say), each box of
// the simulation's own ("te>tem", "More than 100 events", the critical ones too), each game with a
// stroke that left a ball moving or in the air (with the first such ball) and each box of an
// unexpected error (a record of the game the program cannot read back) with its text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/equipment_sizes.h"
#include "foundation/friction_conversion.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/setting_ranges.h"
#include "main_window/computer_game.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/test_lawns.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

constexpr int highest_time_limit_in_minutes =
    highest_time_limit_hours * 60 + highest_time_limit_minutes;

// How far the clock of a game against a time limit moves on at each reading.
constexpr std::uint32_t seconds_per_clock_reading = 1;

struct options {
    int laws = association_laws;
    int game_type = -1;
    int players = 2;
    int games = 10;
    std::uint32_t seed = 1;
    int rules = ordinary_rules;
    testing::test_lawn lawn = testing::test_lawns[0];
    bool lawn_named = false;
    double lawn_speed = 0;  // with the ratio, a lawn given by both; 0 when not given
    double ratio = 0;
    int handicap_format = level_play;
    int handicap_basis = full_game_basis;
    double full_bisque_base = 6;
    bool base_given = false;
    int lawn_size = full_size;
    int hoop_clearance = 4;  // standard
    int magnification = 4;   // x5
    bool perfect_shooting = false;
    long time_limit_seconds = 0;
    // Each set as given: two handicaps (side 1, side 2) or, in doubles, four (players 1-4).
    std::vector<std::vector<double>> handicap_sets;
};

[[noreturn]] void usage(const std::string& problem) {
    std::fprintf(
        stderr,
        "tavelin_selfplay: %s\n"
        "usage: tavelin_selfplay --laws ac|usca|wcf --games N --handicaps A,B[,C,D] "
        "[--handicaps ...] [--seed S] [--type T] [--doubles]\n"
        "                        [--rules ordinary|semi-advanced|advanced|super-advanced]\n"
        "                        [--lawn L | --lawn-speed SPEED --ratio RATIO]\n"
        "                        [--play level|handicap|full-bisque] "
        "[--basis full-game|golf] [--base B]\n"
        "                        [--size full|3/4|1/2|1/4] [--hoop-width W] "
        "[--magnification 1|2|3|5|8]\n"
        "                        [--perfect-shooting] [--time-limit MINUTES]\n"
        "  A,B: the handicaps of side 1 and side 2 (in doubles, of both partners), on the\n"
        "    basis of the game\n"
        "  A,B,C,D (doubles): players 1-4 as the options window lists them, row by row:\n"
        "    side 1 (Team A) and side 2 (Team B), then their partners; a side's first\n"
        "    player plays its Blue or Red, the partner its Black or Yellow\n"
        "  L: %s\n"
        "    the default lawn, or one at the ends of the lawn-speed window's ranges\n"
        "  SPEED, RATIO: a lawn that the lawn-speed window keeps (speed and ratio 1-100)\n"
        "  B: the base handicap of full-bisque play (6 unless given)\n"
        "  W: very-tight|championship|tight|standard|wide|very-wide (standard unless given)\n"
        "  MINUTES: the time limit, 1 to %d\n",
        problem.c_str(), testing::lawn_names().c_str(), highest_time_limit_in_minutes);
    std::exit(2);
}

double number(const std::string& text, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') usage(std::string("not a number for ") + what + ": " + text);
    return value;
}

bool offered_on(int basis, double value) {
    const auto& offered = handicap_list(basis);
    return std::find(offered.begin(), offered.end(), value) != offered.end();
}

// A handicap the options window offers; each basis's handicaps are among the full game's.
double handicap(const std::string& text, const char* what = "--handicaps") {
    const double value = number(text, what);
    if (offered_on(full_game_basis, value)) return value;
    usage("no player has the handicap " + text +
          " (the options window offers -3 to 5 by halves, 6 to 12, 14 to 24 by twos)");
}

// The value's place among the names, as the options window numbers its buttons from `first`.
int named(const std::string& text, const std::vector<std::string>& names, int first,
          const std::string& what) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == names[i]) return first + static_cast<int>(i);
        listed += (listed.empty() ? "" : "|") + names[i];
    }
    usage("no " + what + " " + text + " (" + listed + ")");
}

std::vector<double> handicap_set(const std::string& text) {
    std::vector<double> set;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        set.push_back(handicap(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (set.size() != 2 && set.size() != 4)
        usage("handicaps are given as A,B or, in doubles, A,B,C,D: " + text);
    return set;
}

// Two handicaps are the sides', each partner of a side taking its side's.
per_player<double> player_handicaps(const std::vector<double>& set) {
    if (set.size() == 2) return {0, set[0], set[1], set[0], set[1]};
    return {0, set[0], set[1], set[2], set[3]};
}

std::string set_text(const std::vector<double>& set) {
    std::string text;
    for (const double h : set) text += (text.empty() ? "" : ",") + plain_number_text(h);
    return text;
}

options read_options(int argc, char** argv) {
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--laws") {
            const std::string laws = value();
            if (laws == "ac")
                o.laws = association_laws;
            else if (laws == "usca")
                o.laws = usca_laws;
            else if (laws == "wcf")
                o.laws = wcf_golf_laws;
            else
                usage("unknown laws " + laws);
        } else if (arg == "--games") {
            o.games = static_cast<int>(number(value(), "--games"));
        } else if (arg == "--seed") {
            o.seed = static_cast<std::uint32_t>(number(value(), "--seed"));
        } else if (arg == "--type") {
            const std::string type = value();
            o.game_type = static_cast<int>(number(type, "--type"));
            if (o.game_type < four_point || o.game_type > golf_19) usage("no game type " + type);
        } else if (arg == "--doubles") {
            o.players = 4;
        } else if (arg == "--singles") {
            o.players = 2;
        } else if (arg == "--rules") {
            o.rules = named(value(), {"super-advanced", "ordinary", "semi-advanced", "advanced"},
                            super_advanced, "rules");
        } else if (arg == "--lawn") {
            const std::string name = value();
            const testing::test_lawn* lawn = testing::lawn_named(name);
            if (lawn == nullptr) usage("no lawn " + name + " (" + testing::lawn_names() + ")");
            o.lawn = *lawn;
            o.lawn_named = true;
        } else if (arg == "--lawn-speed") {
            o.lawn_speed = number(value(), "--lawn-speed");
        } else if (arg == "--ratio") {
            o.ratio = number(value(), "--ratio");
        } else if (arg == "--handicaps") {
            o.handicap_sets.push_back(handicap_set(value()));
        } else if (arg == "--play") {
            o.handicap_format =
                named(value(), {"level", "handicap", "full-bisque"}, level_play, "play");
        } else if (arg == "--basis") {
            o.handicap_basis = named(value(), {"full-game", "golf"}, full_game_basis, "basis");
        } else if (arg == "--base") {
            o.full_bisque_base = handicap(value(), "--base");
            o.base_given = true;
        } else if (arg == "--size") {
            o.lawn_size = named(value(), {"full", "3/4", "1/2", "1/4"}, full_size, "lawn size");
        } else if (arg == "--hoop-width") {
            o.hoop_clearance = named(
                value(), {"very-tight", "championship", "tight", "standard", "wide", "very-wide"},
                1, "hoop width");
        } else if (arg == "--magnification") {
            o.magnification = named(value(), {"1", "2", "3", "5", "8"}, 1, "magnification");
        } else if (arg == "--perfect-shooting") {
            o.perfect_shooting = true;
        } else if (arg == "--time-limit") {
            const std::string minutes = value();
            const double m = number(minutes, "--time-limit");
            if (m != std::floor(m) || m < 1 || m > highest_time_limit_in_minutes)
                usage("no time limit of " + minutes + " minutes (1 to " +
                      std::to_string(highest_time_limit_in_minutes) + ")");
            o.time_limit_seconds = static_cast<long>(m) * 60;
        } else {
            usage("unknown option " + arg);
        }
    }
    if (o.games < 1) usage("--games must be at least 1");
    if (o.handicap_sets.empty()) o.handicap_sets.push_back({0, 0});
    for (const auto& set : o.handicap_sets) {
        if (set.size() == 4 && o.players != 4)
            usage("four handicaps are for doubles (--doubles): " + set_text(set));
    }
    if (o.game_type < 0) o.game_type = o.laws == wcf_golf_laws ? golf_13 : standard_26;
    if (o.laws == wcf_golf_laws && o.game_type < golf_7) usage("golf laws need a golf game type");
    if (o.base_given && o.handicap_format != full_bisque)
        usage("--base is the base of full-bisque play (--play full-bisque)");
    if (o.handicap_basis == golf_basis) {
        auto given = o.handicap_sets;
        given.push_back({o.full_bisque_base});
        for (const auto& set : given) {
            for (const double h : set) {
                if (!offered_on(golf_basis, h))
                    usage("no player has the golf handicap " + plain_number_text(h) +
                          " (the golf basis offers 0 to 10)");
            }
        }
    }
    if ((o.lawn_speed != 0) != (o.ratio != 0))
        usage("a lawn is given by both its lawn speed and its ratio (--lawn-speed and --ratio)");
    if (o.lawn_speed != 0) {
        if (o.lawn_named) usage("a lawn is named (--lawn) or given by its speed and ratio");
        o.lawn = {"given", true, o.lawn_speed, o.ratio};
    }
    // The options window takes the eight-fold balls and hoops back to x5 on the quarter lawn.
    if (!magnification_fits_lawn(o.magnification, o.lawn_size))
        usage("magnification 8 does not fit the 1/4 lawn");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const options o = read_options(argc, argv);
    testing::seeded_unattended_platform services;
    testing::prepare_unattended_run(services);
    // A game against a time limit has its clock run about as a game's clock runs on the lawn, half
    // a minute to a minute for a turn of a few strokes; every other game keeps the clock of a run
    // with nobody at the screen.
    if (o.time_limit_seconds > 0) services.tick_step = seconds_per_clock_reading * 1000;
    if (!start_program({})) return 1;
    ui::hide_form(tvln_f4);
    // The window works a lawn out with the gravity that the program's start sets.
    if (!lawn_speed_window_keeps(testing::friction_of(o.lawn)))
        usage("the lawn-speed window does not keep the lawn of lawn speed " +
              plain_number_text(o.lawn_speed) + " at ratio " + plain_number_text(o.ratio));

    long games = 0, finished = 0, stalls = 0, critical_boxes = 0, simulation_boxes = 0,
         not_at_rest = 0, unexpected_errors = 0;
    std::uint64_t all_signatures = 0;
    for (const auto& set : o.handicap_sets) {
        per_side<int> wins{}, openings{};
        long turns = 0, hoops = 0, pair_stalls = 0, pair_critical = 0, pair_simulation = 0,
             pair_not_at_rest = 0, pair_unexpected = 0;
        int longest = 0;
        double seconds = 0;
        std::uint64_t signature = 0;
        for (int g = 0; g < o.games; ++g) {
            computer_game_setup setup;
            setup.laws = o.laws;
            setup.game_type = o.game_type;
            setup.players = o.players;
            setup.rules = o.rules;
            setup.handicap_format = o.handicap_format;
            setup.handicap_basis = o.handicap_basis;
            setup.full_bisque_base = o.full_bisque_base;
            setup.lawn_size = o.lawn_size;
            setup.hoop_clearance = o.hoop_clearance;
            setup.magnification = o.magnification;
            setup.perfect_shooting = o.perfect_shooting;
            setup.time_limit_seconds = o.time_limit_seconds;
            setup.handicaps = player_handicaps(set);
            setup.first_side = g % 2 == 0 ? 1 : 2;
            setup.seed = o.seed + static_cast<std::uint32_t>(g);
            gs.lawn_friction = testing::friction_of(o.lawn);
            const long critical_before = services.critical_messages;
            const long simulation_before = services.simulation_boxes;
            const long unexpected_before = services.unexpected_errors;
            const computer_game_result r = play_computer_game(setup);
            ++games;
            ++openings[static_cast<std::size_t>(r.opening_side)];
            if (r.finished) {
                ++finished;
                ++wins[static_cast<std::size_t>(r.winner)];
            }
            const std::string opened = r.opening_side == 0
                                           ? "nobody opened"
                                           : "side " + std::to_string(r.opening_side) + " opened";
            if (r.stalled) {
                ++pair_stalls;
                std::fprintf(stderr, "stalled: seed %u, %s, after %ld turns\n", setup.seed,
                             opened.c_str(), r.turns);
            }
            // A critical box is a fault of the program (a stroke abandoned with "Over 100
            // events", say); the last one of the game is named.
            if (services.critical_messages > critical_before) {
                pair_critical += services.critical_messages - critical_before;
                std::fprintf(stderr, "critical box: seed %u, %s: %s\n", setup.seed, opened.c_str(),
                             services.last_critical_text.c_str());
            }
            // So is a box in which the simulation says it could not play a stroke soundly.
            if (services.simulation_boxes > simulation_before) {
                pair_simulation += services.simulation_boxes - simulation_before;
                std::fprintf(stderr, "simulation box: seed %u, %s: %s\n", setup.seed,
                             opened.c_str(), services.last_simulation_box_text.c_str());
            }
            // So is a stroke that left a ball moving or above the lawn.
            if (r.strokes_not_at_rest > 0) {
                pair_not_at_rest += r.strokes_not_at_rest;
                std::fprintf(stderr, "ball not at rest: seed %u, %s, %d strokes: %s\n", setup.seed,
                             opened.c_str(), r.strokes_not_at_rest, r.first_not_at_rest.c_str());
            }
            // So is a box of an unexpected error: with no file of anyone's in the game, it is a
            // record the program wrote and cannot read back.
            if (services.unexpected_errors > unexpected_before) {
                pair_unexpected += services.unexpected_errors - unexpected_before;
                std::fprintf(stderr, "unexpected error box: seed %u, %s: %s\n", setup.seed,
                             opened.c_str(), services.last_unexpected_error_text.c_str());
            }
            turns += r.turns;
            hoops += r.hoops;
            if (r.longest_break > longest) longest = r.longest_break;
            seconds += r.seconds;
            signature = signature * 1099511628211ull ^ r.signature;
        }
        stalls += pair_stalls;
        critical_boxes += pair_critical;
        simulation_boxes += pair_simulation;
        not_at_rest += pair_not_at_rest;
        unexpected_errors += pair_unexpected;
        all_signatures = all_signatures * 1099511628211ull ^ signature;
        std::printf(
            "handicaps %s: opened %d-%d wins %d-%d turns %.1f hoops/turn %.3f longest break %d "
            "stalls %ld critical boxes %ld simulation boxes %ld balls not at rest %ld unexpected "
            "errors %ld time/game "
            "%.3f s signature %016llx\n",
            set_text(set).c_str(), openings[1], openings[2], wins[1], wins[2],
            static_cast<double>(turns) / o.games,
            turns > 0 ? static_cast<double>(hoops) / static_cast<double>(turns) : 0.0, longest,
            pair_stalls, pair_critical, pair_simulation, pair_not_at_rest, pair_unexpected,
            seconds / o.games, static_cast<unsigned long long>(signature));
    }
    std::printf("signature %016llx\n", static_cast<unsigned long long>(all_signatures));
    std::printf(
        "games %ld finished %ld stalls %ld critical boxes %ld simulation boxes %ld balls not at "
        "rest %ld unexpected errors %ld\n",
        games, finished, stalls, critical_boxes, simulation_boxes, not_at_rest, unexpected_errors);
    return stalls == 0 ? 0 : 1;
}
