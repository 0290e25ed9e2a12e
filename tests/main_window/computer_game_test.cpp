#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "main_window/computer_game.h"
#include "main_window/main_window_fixture.h"
#include "record/file_header.h"

namespace tavelin {
namespace {

class computer_game : public testing::shown_main_window {};

struct game_case {
    const char* name;
    int laws;
    int game_type;
    int players;
};

// Each game ends with its result, the only box shown, no ball is ever left overlapping another on
// the lawn and every stroke leaves the balls at rest.
TEST_F(computer_game, seeded_games_of_every_code_play_to_a_result) {
    const std::vector<game_case> cases = {
        {"association singles", association_laws, standard_26, 2},
        {"association doubles", association_laws, standard_26, 4},
        {"wcf golf singles", wcf_golf_laws, golf_13, 2},
        {"wcf golf doubles", wcf_golf_laws, golf_7, 4},
        {"american singles", usca_laws, standard_26, 2},
        {"american golf", usca_laws, golf_7, 2},
    };
    for (const auto& c : cases) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            fake.messages.clear();
            computer_game_setup setup;
            setup.laws = c.laws;
            setup.game_type = c.game_type;
            setup.players = c.players;
            setup.handicaps = {0, 4, 12, 4, 12};
            setup.seed = seed;
            const computer_game_result r = play_computer_game(setup);
            EXPECT_TRUE(r.finished) << tvln_f1.Label7.caption << "\n" << tvln_f1.Text2.text;
            EXPECT_FALSE(r.stalled);
            EXPECT_EQ(r.overlaps, 0);
            EXPECT_EQ(r.strokes_not_at_rest, 0) << r.first_not_at_rest;
            EXPECT_EQ(fake.messages.size(), 1u) << ::testing::PrintToString(fake.message_texts());
        }
    }
}

// In this game blue roquets black and both go off by the north-west corner, where red and yellow
// lie; the four balls make a group in which every spot the computer plans for red is taken.  The
// computer puts red down where a person could, and the game plays on to its result.
TEST_F(computer_game, a_group_with_every_planned_spot_taken_does_not_stop_the_game) {
    computer_game_setup setup;
    setup.laws = association_laws;
    setup.game_type = standard_26;
    setup.players = 4;
    setup.handicaps = {0, 4, 8, 12, 16};
    setup.seed = 44412;
    const computer_game_result r = play_computer_game(setup);
    EXPECT_TRUE(r.finished) << tvln_f1.Label7.caption << "\n" << tvln_f1.Text2.text;
    EXPECT_FALSE(r.stalled);
    EXPECT_EQ(r.overlaps, 0);
    EXPECT_EQ(fake.messages.size(), 1u) << ::testing::PrintToString(fake.message_texts());
}

// Under every code the side set to go first opens, so that a run can share the openings out;
// under the American laws and golf that needs the side to hold Blue.
TEST_F(computer_game, the_side_set_to_go_first_opens_under_every_code) {
    const std::vector<game_case> cases = {
        {"association", association_laws, standard_26, 2},
        {"american", usca_laws, four_point, 2},
        {"american golf", usca_laws, golf_7, 2},
        {"wcf golf doubles", wcf_golf_laws, golf_7, 4},
    };
    for (const auto& c : cases) {
        for (const int first : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", side " + std::to_string(first) + " first");
            computer_game_setup setup;
            setup.laws = c.laws;
            setup.game_type = c.game_type;
            setup.players = c.players;
            setup.first_side = first;
            setup.turn_limit = 1;
            EXPECT_EQ(play_computer_game(setup).opening_side, first);
        }
    }
}

// A game is set up as the options window and the Options menu would set it: the bisques of its
// handicap play, the lawn and the magnification, every one of them in play from the first stroke.
TEST_F(computer_game, the_game_is_set_up_with_its_handicap_play_lawn_and_magnification) {
    struct setup_case {
        const char* name;
        int handicap_format;
        double base;
        int lawn_size;
        int magnification;
        per_side<double> bisques;
        double lawn_width;
        double factor;
    };
    const std::vector<setup_case> cases = {
        {"level play, full lawn, x1", level_play, 6, full_size, 1, {0, 0, 0}, 28, 1},
        {"handicap play, 3/4 lawn, x2", handicap_play, 6, three_quarter_size, 2, {0, 0, 8}, 21, 2},
        {"full bisque on 2, 1/2 lawn, x8", full_bisque, 2, half_size, 5, {0, 2, 10}, 14, 8},
        {"full bisque on 6, 1/4 lawn, x3", full_bisque, 6, quarter_size, 3, {0, 0, 8}, 7, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        computer_game_setup setup;
        setup.laws = association_laws;
        setup.game_type = standard_26;
        setup.handicaps = {0, 4, 12, 4, 12};
        setup.handicap_format = c.handicap_format;
        setup.full_bisque_base = c.base;
        setup.lawn_size = c.lawn_size;
        setup.magnification = c.magnification;
        setup.turn_limit = 1;
        play_computer_game(setup);
        EXPECT_EQ(gs.player_entry.bisques[1], c.bisques[1]);
        EXPECT_EQ(gs.player_entry.bisques[2], c.bisques[2]);
        EXPECT_EQ(gs.lawn_geometry.lawn_width, c.lawn_width);
        const auto& sizes = gs.equipment_dimensions;
        EXPECT_DOUBLE_EQ(sizes.ball_radius, c.factor * sizes.true_ball_radius);
        EXPECT_EQ(gs.display_settings.magnification, c.factor);
    }
}

// The rest of what the options window sets is the game's too: the level of the laws, the hoop
// width, the handicap basis (whose handicaps give the bisques), perfect shooting and the time
// limit.
TEST_F(computer_game, the_game_is_set_up_with_its_rules_hoops_basis_shooting_and_time_limit) {
    computer_game_setup setup;
    setup.laws = association_laws;
    setup.game_type = standard_26;
    setup.rules = advanced;
    setup.hoop_clearance = 6;
    setup.handicap_basis = golf_basis;
    setup.handicap_format = handicap_play;
    setup.handicaps = {0, 2, 8, 2, 8};
    setup.perfect_shooting = true;
    setup.time_limit_seconds = 3600;
    setup.turn_limit = 1;
    play_computer_game(setup);
    const auto& options = gs.game_options;
    EXPECT_EQ(options.rules, advanced);
    EXPECT_EQ(options.hoop_clearance, 6);
    EXPECT_EQ(options.handicap_basis, golf_basis);
    EXPECT_EQ(gs.player_entry.handicaps[2][golf_basis], 8);
    EXPECT_GT(gs.player_entry.bisques[2], 0);
    EXPECT_EQ(gs.player_entry.bisques[1], 0);
    EXPECT_EQ(gs.display_settings.perfect_shooting, 1);
    EXPECT_EQ(options.time_limit_mode, time_limit);
    EXPECT_EQ(options.time_limit_seconds, 3600);
}

// With nobody's timer ticking, the time is called between the computer's actions once the clock
// passes the limit, and the game ends on time.
TEST_F(computer_game, a_game_against_a_time_limit_ends_on_time) {
    computer_game_setup setup;
    setup.laws = association_laws;
    setup.game_type = standard_26;
    setup.handicaps = {0, 4, 12, 4, 12};
    setup.time_limit_seconds = 60;
    fake.tick_step = 1000;
    const computer_game_result r = play_computer_game(setup);
    EXPECT_TRUE(r.finished) << tvln_f1.Label7.caption;
    EXPECT_EQ(gs.turn_state.time_called, over_on_time);
    const auto texts = fake.message_texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("Time is called");
    })) << ::testing::PrintToString(texts);
}

// The record of a computer's game reads back: a handicap beyond the golf list (24) is not kept as
// a golf handicap, which the header could not hold.
TEST_F(computer_game, the_record_of_a_handicap_game_reads_back) {
    computer_game_setup setup;
    setup.laws = association_laws;
    setup.game_type = standard_26;
    setup.handicaps = {0, 0, 24, 0, 24};
    setup.handicap_format = handicap_play;
    setup.turn_limit = 1;
    play_computer_game(setup);
    const std::string header = file_header_text();
    line_reader lines(header);
    file_header_values values;
    const auto fault = read_file_header(lines, values);
    EXPECT_FALSE(fault.has_value()) << fault->description;
    EXPECT_EQ(values.handicaps[2][full_game_basis], 24);
}

// In doubles each player strikes with their own handicap, whichever colours their side holds:
// partners level with each other play the singles game of the seed, and a partner's handicap of
// their own changes the game.
TEST_F(computer_game, doubles_players_strike_with_their_own_handicaps) {
    const auto play = [](int players, const per_player<double>& handicaps, int first) {
        computer_game_setup setup;
        setup.laws = wcf_golf_laws;
        setup.game_type = golf_7;
        setup.players = players;
        setup.handicaps = handicaps;
        setup.first_side = first;
        setup.seed = 5;
        setup.turn_limit = 12;
        return play_computer_game(setup).signature;
    };
    // The handicap of the player of Blue, Red, Black and Yellow.
    const auto handicap_by_ball = [] {
        per_ball<double> by_ball{};
        for (int b = 1; b <= 4; ++b) {
            const int player = gs.ball_state.ball_player[static_cast<std::size_t>(b)];
            by_ball[static_cast<std::size_t>(b)] =
                gs.player_entry.handicaps[static_cast<std::size_t>(player)][full_game_basis];
        }
        return by_ball;
    };
    for (const int first : {1, 2}) {
        SCOPED_TRACE("side " + std::to_string(first) + " first");
        const std::uint64_t singles = play(2, {0, 4, 12, 0, 0}, first);
        EXPECT_EQ(play(4, {0, 4, 12, 4, 12}, first), singles);
        EXPECT_NE(play(4, {0, 4, 12, 0, 12}, first), singles);
        EXPECT_NE(play(4, {0, 4, 12, 4, 0}, first), singles);
        play(4, {0, 1, 2, 3, 4}, first);
        // The side that opens holds Blue and Black; a side's first player plays its first ball.
        const per_ball<double> expected =
            first == 1 ? per_ball<double>{0, 1, 2, 3, 4} : per_ball<double>{0, 2, 1, 4, 3};
        EXPECT_EQ(handicap_by_ball(), expected);
    }
}

}  // namespace
}  // namespace tavelin
