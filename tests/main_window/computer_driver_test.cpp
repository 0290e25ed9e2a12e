// The computer's choice of what to play, from positions laid out and from saved games.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "computer_player/course_points.h"
#include "foundation/course_table.h"
#include "main_window/computer_driver.h"
#include "main_window/computer_fallbacks.h"
#include "main_window/computer_position_fixture.h"
#include "main_window/saved_game_fixture.h"
#include "physics/hoop_passage.h"
#include "support/program_faults.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

class computer_ball_choice : public testing::computer_position_test {};

// A 14-point game: black and yellow are rovers, blue lies in front of hoop 2 with red in its
// jaws.  In level play black may peg itself out and the computer plays it; in handicap and
// full-bisque play a rover may not while its partner is not a rover, so the computer plays blue,
// the side's one ball that can score, and never black, which can only wait.
TEST_F(computer_ball_choice, a_rover_that_may_not_peg_itself_out_leaves_the_turn_to_its_partner) {
    struct format_case {
        const char* name;
        int format;
        int expected_striker;
    };
    const std::vector<format_case> cases = {
        {"level play", level_play, 3},
        {"handicap play", handicap_play, 1},
        {"full-bisque play", full_bisque, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lay_out(
            association_laws, peg_after_hoop6_14,
            {{7, 27, 2}, {7, 28.004385, 1}, {16.492798, 18.552754, 7}, {15.524528, 19.735653, 7}},
            {0, 7, 6}, 1, 393);
        gs.game_options.handicap_format = c.format;
        play();
        const auto& turn = gs.turn_state;
        EXPECT_EQ(turn.striker != 0 ? turn.striker : turn.previous_striker, c.expected_striker)
            << log();
    }
}

// A 26-point level game at 11-25: red is pegged out and yellow, its partner, is for the peg, the
// rest of its side's game.  Within a stroke of the peg it pegs out; where the lawn's longest
// stroke is a yard it took the leave in a corner turn after turn, and now goes to the peg a yard
// a turn and pegs out.
TEST_F(computer_ball_choice, a_rover_whose_partner_is_pegged_out_plays_for_the_peg) {
    struct lawn_case {
        const char* lawn;
        double yellow_y;  // two and a half yards north of the peg on the slow lawn
        int turns;        // of yellow's, to peg out
    };
    const std::vector<lawn_case> cases = {
        {"ordinary", 20, 1},
        {"slowest-ratio-1.5685", 20, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lawn);
        gs.lawn_friction = testing::friction_of(*testing::lawn_named(c.lawn));
        lay_out(association_laws, standard_26,
                {{3, 3, 5}, {-1, 5, 14, pegged_out}, {25, 30, 8}, {14, c.yellow_y, 13}},
                {0, 11, 25}, 2, 40);
        for (int action = 0; action < 2 * c.turns - 1 && state() != game_over; ++action) play();
        EXPECT_EQ(state(), game_over) << log();
        EXPECT_EQ(gs.ball_state.ball_status[4], pegged_out) << log();
    }
}

// American laws: blue lies in front of wicket 2, or in its jaws, and red, on which blue is dead,
// beyond it.  The wicket shot, hit a yard past twice its distance, ran on into red, a fault under
// Law 32 that put the balls back, turn after turn; then the planner refused it and blue played
// elsewhere, or had nothing to play from the jaws, and with red a yard beyond, where red waits to
// run the wicket the other way, neither ever ran it.  Blue now runs the wicket hit to stop short
// of red.
TEST_F(computer_ball_choice, a_wicket_shot_stops_short_of_a_ball_it_is_dead_on) {
    struct wicket_case {
        double blue_y, red_y;
    };
    for (const auto& c : {wicket_case{27, 29.5}, wicket_case{27, 29}, wicket_case{28.09, 28.81}}) {
        SCOPED_TRACE(c.red_y);
        lay_out(usca_laws, standard_26,
                {{7, c.blue_y, 2}, {7, c.red_y, 5}, {20, 5, 1}, {25, 10, 1}}, {0, 1, 4}, 1, 40);
        gs.ball_state.deadness[1][2] = 1;
        play();
        ASSERT_EQ(gs.turn_state.striker, 1);
        play();
        EXPECT_FALSE(logged("Fault under USCA Law 32")) << log();
        EXPECT_FALSE(logged("Blue hits Red")) << log();
        EXPECT_EQ(gs.ball_state.next_point[1], 3) << log();
    }
}

// American laws, on a lawn whose longest stroke is a yard: blue, for wicket 3, waits half a yard
// in front of it and red, for wicket 3 the other way, half a yard beyond, each dead on the other;
// neither can clear the wicket short of the other.  Blue crept a tenth of a yard to and fro in
// front of the wicket for thousands of turns; it now stands aside of the wicket's line, whence
// red runs the wicket.
TEST_F(computer_ball_choice, a_ball_blocked_by_a_dead_ball_beyond_its_wicket_stands_aside) {
    gs.lawn_friction = testing::friction_of(*testing::lawn_named("slowest-ratio-1.5685"));
    gs.game_options.lawn_size = three_quarter_size;
    gs.game_options.hoop_clearance = 3;
    lay_out(usca_laws, 6,
            {{15.714, 20.466, 10}, {15.739, 21.547, 3}, {15.75, 19.794, 10}, {-1, 2.277, 14, 2}},
            {0, 10, 7}, 1, 29103);
    auto& balls = gs.ball_state;
    balls.deadness[1] = {0, 0, 1, 1, 0};
    balls.deadness[2] = {0, 1, 0, 0, 1};
    const spot wicket = hoop_centre(3);
    ASSERT_NEAR(wicket.y, 21, 1e-9);
    ASSERT_TRUE(play_towards_next_hoop(1));
    EXPECT_GT(std::fabs(balls.ball_x[1] - wicket.x), 2 * gs.equipment_dimensions.ball_radius)
        << log();
    EXPECT_LT(balls.ball_y[1], wicket.y);
    for (int action = 0; action < 2 && balls.next_point[2] == 3; ++action) play();
    EXPECT_EQ(balls.next_point[2], 4) << log();
    EXPECT_FALSE(logged("Fault under USCA Law 32")) << log();
}

// American laws, x8, on a lawn whose longest stroke is a yard: blue, for its first wicket, lies
// half a yard in front of it, red and black beside it, and yellow, for the same wicket, just
// beyond it.  A ball that has not scored the first wicket roquets no ball but may hit any it is
// not dead on; the computer took yellow for a ball blue may not hit and blue stepped aside and
// back for thousands of turns.  Blue now runs the wicket.
TEST_F(computer_ball_choice, a_ball_for_its_first_wicket_runs_it_past_a_ball_it_may_hit) {
    gs.lawn_friction = testing::friction_of(*testing::lawn_named("slowest-ratio-1.5685"));
    gs.game_options.lawn_size = three_quarter_size;
    gs.game_options.hoop_clearance = 6;
    gs.display_settings.magnification_index = 5;
    lay_out(usca_laws, 2,
            {{15.75, 21.5, 1}, {14.5417, 21.5, 1}, {16.9583, 21.5, 1}, {16.1430, 20.2539, 1}},
            {0, 0, 0}, 1, 29102);
    ASSERT_TRUE(play_towards_next_hoop(1));
    EXPECT_EQ(gs.ball_state.next_point[1], 2) << log();
    EXPECT_FALSE(logged("Fault under USCA Law 32")) << log();
}

// Saved games of the computer's faults, played on from their last position.
class computer_saved_game : public testing::saved_game_test {
  protected:
    // Opens tests/main_window/computer_games/NAME with the computer playing every side.
    void open_kept(const std::string& name) {
        open_game(TAVELIN_SOURCE_DIR "/tests/main_window/computer_games/" + name);
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        gs.display_settings.speedup_factor = as_fast_as_possible;
        for (int p = 1; p <= 4; ++p) gs.player_entry.player_auto[static_cast<std::size_t>(p)] = -1;
    }

    // Actions of the computer until the game ends, or at most `limit` of them.
    static void play_on(int limit) {
        for (int actions = 0; actions < limit && state() != game_over; ++actions) {
            bool acted = false;
            play_computer_stroke(acted);
            ASSERT_TRUE(acted) << log();
        }
    }
};

// A 14-point full-bisque game at 7-6 with black and yellow rovers, blue in front of hoop 2 and
// red in its jaws: each side played only its rover, which may not peg itself out, and the score
// stood for ever.  Played on by the computer, it ends, with no box of the stroke simulation's.
TEST_F(computer_saved_game, the_game_whose_rovers_may_not_peg_out_ends) {
    open_kept("endless_handicap_rovers.gam");
    play_on(1000);
    EXPECT_EQ(state(), game_over) << log();
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_NE(fake.messages.back().text.find(" wins (14 - "), std::string::npos)
        << ::testing::PrintToString(fake.message_texts());
    for (const auto& text : fake.message_texts()) {
        EXPECT_FALSE(testing::is_simulation_box(text) || testing::is_unexpected_error_box(text))
            << text;
    }
}

// A 22-point level game with perfect shooting on the quarter lawn of least friction, at 1-20:
// pink is pegged out and white, its partner, is for the rover hoop.  Each turn the striker
// roqueted the two other balls and croqueted each, and its second croquet stroke sent a ball off
// the lawn, ending the turn; the positions came round every 24.  Played on by the computer, the
// game ends with white pegged out.
TEST_F(computer_saved_game, the_game_whose_breaks_end_off_the_lawn_ends) {
    open_kept("endless_rover_never_pegs_out.gam");
    play_on(400);
    EXPECT_EQ(state(), game_over) << log();
    EXPECT_EQ(gs.ball_state.ball_status[4], pegged_out) << log();
    for (const auto& text : fake.message_texts()) {
        EXPECT_FALSE(testing::is_simulation_box(text) || testing::is_unexpected_error_box(text))
            << text;
    }
}

// Red, the computer, has just roqueted black 2.1 yd in front of black's hoop 2 and is to be
// placed for the croquet stroke.  A game showed "Computer can't think what to do." here, and the
// computer then drove black into the jaws of hoop 2 and red off the lawn.  The planner has its
// croquet stroke: red takes off for the rush on blue to its hoop, black stays short of hoop 2,
// and red's turn goes on to its end with no box.
TEST_F(computer_saved_game,
       after_a_roquet_in_front_of_the_balls_hoop_the_planned_croquet_is_played) {
    open_kept("computer_cannot_think_after_roquet.gam");
    ASSERT_EQ(instruction(), "Place Red next to Black");
    for (int p = 1; p <= 4; ++p) {
        gs.player_entry.player_auto[static_cast<std::size_t>(p)] = p == 2 ? -1 : 0;
    }
    bool acted = false;
    play_computer_stroke(acted);
    ASSERT_TRUE(acted);
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    EXPECT_TRUE(logged("Red croquets Black")) << log();
    EXPECT_FALSE(logged("Computer drives towards its next hoop.")) << log();
    const auto& balls = gs.ball_state;
    EXPECT_FALSE(lies_in_jaws(2, balls.ball_x[3], balls.ball_y[3]));
    EXPECT_LT(balls.ball_y[3], gs.course.hoop_y[2] - 1);
    EXPECT_EQ(balls.ball_status[2], in_play);
    tvln_f1.menu_computer_resume_auto_playing.click();
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    EXPECT_EQ(gs.turn_state.striker, 0) << "red's turn has ended";
}

}  // namespace
}  // namespace tavelin
