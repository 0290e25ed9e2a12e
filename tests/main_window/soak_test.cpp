#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "foundation/friction_conversion.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "main_window/aiming.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/main_window_fixture.h"
#include "main_window/mouse_play.h"
#include "main_window/startup.h"
#include "physics/event_records.h"
#include "physics/touching.h"
#include "support/game_fixture.h"
#include "support/random_play.h"
#include "support/stroke_setup.h"
#include "support/test_lawns.h"
#include "support/unattended_platform.h"

namespace tavelin {
namespace {

using testing::longer_on_short_lawns;
using testing::play_random_game;
using testing::random_game_result;

// The normal run plays a few hundred games, each up to this many actions (the long types need
// thousands of strokes to end); `scripts/soak SECONDS` plays games to their end for as long as
// it is given and prints a summary.
constexpr long games_in_normal_run = 300;
constexpr long actions_per_game = 150;
constexpr long actions_to_the_end = 30000;

long environment_number(const char* name) {
    const char* text = std::getenv(name);
    return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
}

// The kind of a fault, for the summary: its text without the balls' names, places and other
// particulars ("overlaps the peg", "critical box: Over 100 events", "stuck in state 1").
std::string kind_of(std::string fault) {
    if (fault.starts_with("ball ")) fault.erase(0, fault.find(") ") + 2);
    if (const auto ball = fault.find("ball "); ball != std::string::npos) fault.erase(ball + 4);
    // Boxes whose particulars come first are known by a mark further on ("Pink and White overlap
    // by -1.2E-07").
    for (const auto& [mark, kind] :
         {std::pair{" overlap by ", "balls overlap"},
          std::pair{"Complete failure in quartic solution.", "quartic solution failed"}}) {
        if (fault.find(mark) != std::string::npos)
            fault.replace(fault.find(": ") + 2, std::string::npos, kind);
    }
    for (const char* end : {" for ", ", ", ":\r", "\r"}) {
        if (const auto at = fault.find(end); at != std::string::npos) fault.erase(at);
    }
    return fault;
}

// The factors of the magnification menu's items, "1, 2, 3, 5, 8", from the table that the
// program's start fills.
std::vector<std::string> offered_magnifications() {
    start_program({});
    const auto& factors = gs.display_settings.magnification_factors;
    std::vector<std::string> offered;
    for (auto factor = factors.begin() + 1; factor != factors.end(); ++factor)
        offered.push_back(plain_number_text(*factor));
    return offered;
}

class soak : public testing::game_test {};

// TAVELIN_SOAK_SECONDS plays games from TAVELIN_SOAK_SEED on for that long; TAVELIN_SOAK_GAMES
// limits the number of games (1 replays the game of one seed); TAVELIN_SOAK_LAWN plays every game
// on the lawn it names, and TAVELIN_SOAK_MAGNIFICATION at the magnification whose factor it names
// (8 for x8).
TEST_F(soak, random_games_play_soundly) {
    const long seconds = environment_number("TAVELIN_SOAK_SECONDS");
    const long game_limit = environment_number("TAVELIN_SOAK_GAMES");
    const auto first_seed = static_cast<std::uint32_t>(environment_number("TAVELIN_SOAK_SEED"));
    testing::every_game_setting every_game;
    if (const char* name = std::getenv("TAVELIN_SOAK_LAWN")) {
        const testing::test_lawn* named = testing::lawn_named(name);
        ASSERT_NE(named, nullptr) << "TAVELIN_SOAK_LAWN names no lawn: " << name << " (one of "
                                  << testing::lawn_names() << ")";
        every_game.lawn = static_cast<int>(named - testing::test_lawns);
    }
    if (const char* factor = std::getenv("TAVELIN_SOAK_MAGNIFICATION")) {
        const std::vector<std::string> offered = offered_magnifications();
        std::string listed;
        for (const auto& item : offered) listed += (listed.empty() ? "" : ", ") + item;
        ASSERT_TRUE(std::find(offered.begin(), offered.end(), factor) != offered.end())
            << "TAVELIN_SOAK_MAGNIFICATION names no magnification that the Options menu offers: "
            << factor << " (one of " << listed << ")";
        every_game.magnification = std::stoi(factor);
    }
    const bool soaking = seconds > 0 || game_limit > 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long games = 0, ended = 0, actions = 0, strokes = 0;
    std::map<std::string, long> faults;
    std::map<std::string, long> games_by_laws;
    std::map<int, long> games_by_lawn;
    // Each faulty game by its seed, with its lawn and the kinds of its faults.
    std::vector<std::string> faulty_games;
    for (std::uint32_t seed = first_seed;; ++seed) {
        if (game_limit > 0 && games >= game_limit) break;
        if (seconds > 0 ? elapsed() >= static_cast<double>(seconds)
                        : !soaking && games >= games_in_normal_run) {
            break;
        }
        random_game_result game =
            soaking ? play_random_game(seed, actions_to_the_end, every_game, longer_on_short_lawns)
                    : play_random_game(seed, actions_per_game, every_game);
        ++games;
        actions += game.actions;
        strokes += game.strokes;
        const std::string setup = testing::describe(game.setup);
        ++games_by_laws[setup.substr(0, setup.find(','))];
        ++games_by_lawn[game.setup.lawn];
        if (game.ended) ++ended;
        // Every game of the soak must end.
        if (soaking && !game.ended && game.faults.empty()) {
            game.faults = {
                "seed " + std::to_string(seed) + " (" + testing::describe(game.setup) + ")",
                "did not end in " + std::to_string(game.actions) + " actions"};
        }
        if (game.faults.empty()) continue;
        std::string kinds;
        for (std::size_t i = 1; i < game.faults.size(); ++i) {
            const std::string kind = kind_of(game.faults[i]);
            ++faults[kind];
            kinds += (i > 1 ? "; " : "") + kind;
        }
        faulty_games.push_back("seed " + std::to_string(seed) + " on the " +
                               testing::test_lawns[game.setup.lawn].name + " lawn: " + kinds);
        std::string text;
        for (const auto& fault : game.faults) text += fault + "\n";
        ADD_FAILURE() << text;
    }
    std::cout << "soak: " << games << " games (" << ended << " ended), " << actions << " actions, "
              << strokes << " strokes in " << static_cast<long>(elapsed()) << " s\n";
    for (const auto& [laws, count] : games_by_laws)
        std::cout << "  " << count << " games under the " << laws << " laws\n";
    if (every_game.magnification != 0)
        std::cout << "  every game at x" << every_game.magnification << " magnification\n";
    for (const auto& [lawn, count] : games_by_lawn)
        std::cout << "  " << count << " games on the "
                  << testing::describe(testing::test_lawns[lawn]) << "\n";
    if (faults.empty()) std::cout << "  no faults\n";
    for (const auto& [kind, count] : faults) std::cout << "  " << count << " x " << kind << "\n";
    for (const auto& game : faulty_games) std::cout << "  " << game << "\n";
}

// Every fourth seed plays on a lawn at the ends of the lawn-speed window's ranges, the five in
// turn, each a lawn the window keeps; the lawn comes of the seed, so that a game replayed by its
// seed is played on the same lawn.
TEST_F(soak, a_quarter_of_the_games_play_on_the_lawns_at_the_ends_of_the_ranges) {
    const int lawn_of_seed[] = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3,
                                0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 1};
    for (std::uint32_t seed = 0; seed < std::size(lawn_of_seed); ++seed) {
        SCOPED_TRACE(seed);
        const random_game_result game = play_random_game(seed, 3);
        ASSERT_EQ(game.setup.lawn, lawn_of_seed[seed]);
        const lawn_friction lawn = testing::friction_of(testing::test_lawns[game.setup.lawn]);
        EXPECT_TRUE(lawn_speed_window_keeps(lawn));
        // The new game has worked out the lawn's longest stroke besides.
        lawn_friction played = gs.lawn_friction;
        played.max_hit_distance = 0;
        EXPECT_EQ(played, lawn);
        EXPECT_NE(testing::describe(game.setup).find(testing::test_lawns[game.setup.lawn].name),
                  std::string::npos);
    }
}

// The corner of the lawn-speed window at lawn speed 1, where the sliding friction reaches its
// highest, is among the lawns that self-play and the soak name, as the window keeps it.
TEST_F(soak, the_slowest_lawn_at_the_highest_ratio_it_keeps_is_named) {
    start_program({});
    const testing::test_lawn* corner = testing::lawn_named("slowest-ratio-1.5685");
    ASSERT_NE(corner, nullptr) << testing::lawn_names();
    const lawn_friction lawn = testing::friction_of(*corner);
    EXPECT_TRUE(lawn_speed_window_keeps(lawn));
    EXPECT_EQ(lawn.lawn_speed, 1);
    EXPECT_EQ(lawn.friction_ratio, 1.5685);
    EXPECT_NEAR(lawn.mu_sliding, 10, 1e-3);
    EXPECT_NE(testing::describe(*corner).find("slowest-ratio-1.5685 lawn (1 s, ratio 1.5685"),
              std::string::npos)
        << testing::describe(*corner);
}

// A magnification named for every game is the one each game plays at, but x5 on a quarter lawn as
// a new game there starts, and each seed still plays the game it chooses.
TEST_F(soak, a_game_plays_at_the_magnification_named_for_every_game) {
    const testing::every_game_setting at_x8{.lawn = {}, .magnification = 8};
    bool quarter_lawn = false;
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        const std::string chosen = testing::describe(play_random_game(seed, 0).setup);
        const random_game_result game = play_random_game(seed, 0, at_x8);
        const bool quarter = game.setup.lawn_size == quarter_size;
        const int factor = quarter ? 5 : 8;
        EXPECT_EQ(testing::describe(game.setup),
                  chosen + ", x" + std::to_string(factor) + " magnification");
        EXPECT_EQ(gs.display_settings.magnification, factor);
        EXPECT_EQ(gs.equipment_dimensions.ball_radius,
                  factor * gs.equipment_dimensions.true_ball_radius);
        quarter_lawn = quarter_lawn || quarter;
    }
    EXPECT_TRUE(quarter_lawn);
}

// A golf game in which a ball was wedged between a ball and an upright, pushed back and forth
// until its records ran out ("Over 100 events"): it now plays through.
TEST_F(soak, a_game_that_wedged_a_ball_plays_through) {
    const random_game_result game = play_random_game(424364, actions_to_the_end);
    std::string text;
    for (const auto& fault : game.faults) text += fault + "\n";
    EXPECT_TRUE(game.faults.empty()) << text;
    EXPECT_TRUE(game.ended);
}

// A ball at rest inside another ball, the peg or an upright by more than a stroke may start from
// is a fault named by its body (as a ball put down inside wicket 5's upright in the game of seed
// 13527, which the check passed over); a ball touching it, or inside it by a contact's rounding,
// is none.
TEST_F(soak, a_ball_at_rest_inside_a_body_is_a_fault) {
    start_program({});
    testing::lay_out_test_lawn();
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    const auto& course = gs.course;
    const struct {
        bool ball;
        double x, y, contact;  // the body, with the distance of centres at which a ball touches it
        const char* kind;
    } bodies[] = {
        {true, 10, 10, 2 * R, "overlaps ball"},
        {false, gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2,
         R + sizes.peg_radius, "overlaps the peg"},
        {false, course.upright_x[1], course.upright_y[1], R + sizes.upright_radius,
         "overlaps an upright"},
        {false, course.upright_x[12], course.upright_y[12], R + sizes.upright_radius,
         "overlaps an upright"},
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.kind);
        for (const double inside : {0.0, overlap_allowance / 2, 1e-9}) {
            SCOPED_TRACE(inside);
            testing::clear_lawn();
            testing::place_ball(1, body.x - body.contact + inside, body.y);
            if (body.ball) testing::place_ball(2, body.x, body.y);
            const std::vector<std::string> faults = testing::ball_faults();
            if (inside < overlap_allowance) {
                EXPECT_TRUE(faults.empty()) << faults[0];
            } else {
                ASSERT_EQ(faults.size(), 1u);
                EXPECT_EQ(kind_of(faults[0]), body.kind) << faults[0];
            }
        }
    }
}

// With nobody's file in the game, a box of an unexpected error is a record the program cannot read
// back (a fault under the American laws put back from the position before it, say): a fault of
// the program, as a critical box is.
TEST_F(soak, a_record_the_program_cannot_read_back_is_a_fault) {
    std::mt19937 rng(1);
    testing::random_answers services(rng);
    services.message_box(
        "Unexpected error #321 occurred whilst opening file: \r\n\r\nInvalid "
        "file format",
        program_title, platform::icon::exclamation, platform::buttons::ok);
    services.message_box("Blue is dead on Yellow", program_title, platform::icon::exclamation,
                         platform::buttons::ok);
    ASSERT_EQ(services.faults.size(), 1u);
    EXPECT_EQ(kind_of(services.faults[0]),
              "unexpected error box: Unexpected error #321 occurred whilst opening file: ");
}

// Every box in which the stroke simulation says it could not play a stroke soundly is a fault of
// the program, whatever its icon, for the random games and for the computer's games alike; the
// simulation's other boxes and the laws' boxes are not.
TEST_F(soak, the_simulations_own_boxes_are_faults) {
    using enum platform::icon;
    const struct {
        std::string text;
        platform::icon shown_icon;
        const char* kind;  // empty for a box that is no fault
    } boxes[] = {
        {"Over 100 events for Blue", critical, "simulation box: Over 100 events"},
        {"More than 100 events for White", exclamation, "simulation box: More than 100 events"},
        {"te>tem", none, "simulation box: te>tem"},
        {"Ball is overlapping with object at start of calculation by more than 1E-12 yards." +
             crlf2 + "Please report this to Evan Tollery." + crlf2 + "Overlap is  1.57E-12",
         critical,
         "simulation box: Ball is overlapping with object at start of calculation by more than "
         "1E-12 yards."},
        {"Pink and White overlap by -1.2E-07", none, "simulation box: balls overlap"},
        {"Nothing happened.", critical, "simulation box: Nothing happened."},
        {"On hitting hoop, ux1p=-.001" + crlf2 + "Please inform Evan Tollery", critical,
         "simulation box: On hitting hoop"},
        {"t= 1.5" + crlf + "Sep= 0" + crlf + "dt= 0" + crlf + "j= 100" + crlf2 +
             "Complete failure in quartic solution. Please inform Evan Tollery.",
         exclamation, "simulation box: quartic solution failed"},
        {"There must have been a foul shot.", exclamation, ""},
        {"Blue is dead on Yellow", exclamation, ""},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.text);
        const bool fault = std::string_view(box.kind).size() > 0;
        std::mt19937 rng(1);
        testing::random_answers random_game(rng);
        random_game.message_box(box.text, program_title, box.shown_icon, platform::buttons::ok);
        const auto simulation_fault =
            std::find_if(random_game.faults.begin(), random_game.faults.end(),
                         [](const std::string& f) { return f.starts_with("simulation box: "); });
        ASSERT_EQ(simulation_fault != random_game.faults.end(), fault);
        if (fault) {
            EXPECT_EQ(kind_of(*simulation_fault), box.kind);
        }

        testing::unattended_platform computer_game;
        computer_game.message_box(box.text, program_title, box.shown_icon, platform::buttons::ok);
        EXPECT_EQ(computer_game.simulation_boxes, fault ? 1 : 0);
        EXPECT_EQ(computer_game.last_simulation_box_text, fault ? box.text : "");
    }
}

class careless_placement : public testing::shown_main_window {};

// Red lies by hoop 2 with Blue and Black close on its south side, so that Yellow, in hand after
// roqueting it, fits against it only on two narrow sides (as in the game of seed 7608, where the
// random player's clicks kept missing them until the game counted as stuck): the careless player
// still gets Yellow down and the croquet stroke comes due within a few tries.
TEST_F(careless_placement, a_ball_hemmed_in_on_most_sides_is_placed_against_where_it_fits) {
    const double R = gs.equipment_dimensions.ball_radius;
    const double hoop_x = gs.course.hoop_x[2];
    const double hoop_y = gs.course.hoop_y[2];
    auto& turn = gs.turn_state;
    const auto hem_in_red = [&] {
        testing::place_ball(2, hoop_x - 0.600 * R, hoop_y - 1.186 * R);
        testing::place_ball(1, hoop_x - 2.258 * R, hoop_y - 3.308 * R);
        testing::place_ball(3, hoop_x + 1.127 * R, hoop_y - 2.352 * R);
        turn.striker = 4;
        take_ball_in_hand(4);
        gs.ball_state.ball_status[4] = in_hand;
        turn.croqueted_ball = 2;
        turn.placed = 0;
        turn.next_shot_state = place_for_croquet;
        tvln_f1.Label7.caption = "Place " + ball_name(4) + " next to " + ball_name(2);
    };
    // Against Red's south side Yellow would overlap Blue or Black: refused.
    hem_in_red();
    const int beeps = fake.beeps;
    Form_MouseMove(0, 0, gs.ball_state.ball_x[2], gs.ball_state.ball_y[2] - 1);
    person_mouse_down(ui::left_button, 0, gs.ball_state.ball_x[2], gs.ball_state.ball_y[2] - 1);
    EXPECT_EQ(turn.placed, 0);
    EXPECT_EQ(fake.beeps, beeps + 1);

    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SCOPED_TRACE(seed);
        hem_in_red();
        std::mt19937 rng(seed);
        for (int tries = 0; tries < 10 && turn.next_shot_state == place_for_croquet; ++tries)
            testing::place_at_random(rng);
        EXPECT_EQ(turn.next_shot_state, croquet_stroke);
        EXPECT_EQ(gs.ball_state.ball_status[4], in_play);
    }
}

class careless_stroke : public testing::shown_main_window {
  protected:
    static constexpr double line = 184 * std::numbers::pi / 180;  // from Yellow to Black

    // Yellow in the jaws of hoop 6 with Red close behind, to croquet Black, which lies against it
    // in front of the hoop.
    static void yellow_in_the_jaws() {
        const double R = gs.equipment_dimensions.ball_radius;
        const double hoop_x = gs.course.hoop_x[6];
        const double hoop_y = gs.course.hoop_y[6];
        const double yellow_x = hoop_x + 0.195 * R;
        const double yellow_y = hoop_y - 0.79 * R;
        testing::place_ball(4, yellow_x, yellow_y);
        testing::place_ball(3, yellow_x + 2 * R * std::sin(line),
                            yellow_y + 2 * R * std::cos(line));
        testing::place_ball(2, hoop_x - 0.025 * R, hoop_y + 2.4 * R);
        auto& turn = gs.turn_state;
        turn.striker = 4;
        turn.croqueted_ball = 3;
        gs.ball_state.roqueted_this_turn[3] = 1;
        turn.placed = 1;
        turn.end_of_go = 0;
        turn.next_shot_state = croquet_stroke;
        tvln_f1.Label7.caption = ball_name(4) + " to croquet " + ball_name(3);
        tvln_f1.Text1[0].set_text("2");
        tvln_f1.Text3.set_text("2");
    }
};

// The uprights and Red leave the swing free, within the right angle a croquet stroke may take,
// only nearly square to the line of the two balls (as in the game of seed 20261282, where the
// careless player kept turning its impeded swing to free bearings beyond the right angle until
// the game counted as stuck): the pointer shows a person where, and the careless player, turning
// only within the right angle, finds it within a few tries.
TEST_F(careless_stroke, a_croquet_stroke_free_only_nearly_square_to_the_line_is_played) {
    // A person's click a yard out: along the line the mallet is impeded, nearly square to it the
    // mallet swings free, and beyond the right angle a free swing is no croquet stroke.
    const struct {
        double degrees_off_the_line;
        int pointer;
        bool played;
    } aims[] = {{0, ui::no_drop_pointer, false},
                {89, ui::cross_pointer, true},
                {100, ui::cross_pointer, false}};
    for (const auto& aim : aims) {
        SCOPED_TRACE(aim.degrees_off_the_line);
        yellow_in_the_jaws();
        const long strokes = tvln_f1.strokes_played;
        const double bearing = line + aim.degrees_off_the_line * std::numbers::pi / 180;
        const double x = gs.ball_state.ball_x[4] + std::sin(bearing);
        const double y = gs.ball_state.ball_y[4] + std::cos(bearing);
        Form_MouseMove(0, 0, x, y);
        EXPECT_EQ(tvln_f1.mouse_pointer, aim.pointer);
        person_mouse_down(ui::left_button, 0, x, y);
        EXPECT_EQ(tvln_f1.strokes_played > strokes, aim.played);
    }

    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SCOPED_TRACE(seed);
        yellow_in_the_jaws();
        const long strokes = tvln_f1.strokes_played;
        std::mt19937 rng(seed);
        for (int tries = 0; tries < 10 && tvln_f1.strokes_played == strokes; ++tries)
            testing::strike_at_random(rng);
        EXPECT_GT(tvln_f1.strokes_played, strokes);
    }
}

// A ball for the peg in the four-point game lies a yard from it, where the course table leaves
// the standard circuit's hoop 2 for that point (as in the games of seeds 7700044 and 7700058 on
// the slowest lawn at the highest ratio, where every aimed stroke went through hoop 2, which
// scores nothing, and the balls never came within reach of the peg): the careless player's aimed
// strokes go to the peg, and within a few turns it pegs the ball out.
TEST_F(careless_stroke, a_ball_for_the_peg_of_the_four_point_game_is_aimed_at_the_peg) {
    gs.game_options.game_type = four_point;
    apply_game_options();
    gs.display_settings.perfect_shooting = 1;
    const double peg_x = gs.lawn_geometry.lawn_width / 2;
    const double peg_y = gs.lawn_geometry.lawn_length / 2;
    const auto blue_to_play = [&] {
        testing::clear_lawn(1);
        gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
        testing::place_ball(1, peg_x - 0.6, peg_y + 0.8);
        testing::place_ball(2, 5, 5);
        tvln_f1.Label7.caption = ball_name(1) + " to play";
    };
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        blue_to_play();
        for (int turns = 0; turns < 10 && gs.ball_state.ball_status[1] != pegged_out; ++turns) {
            blue_to_play();
            testing::strike_at_random(rng);
        }
        EXPECT_EQ(gs.ball_state.ball_status[1], pegged_out);
    }
}

}  // namespace
}  // namespace tavelin
