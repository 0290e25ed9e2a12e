#include <gtest/gtest.h>

#include <cmath>

#include "foundation/course_table.h"
#include "physics/stroke_fixture.h"
#include "record/record_position.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

class contact_laws : public stroke_test {
  protected:
    // Blue struck north into Red two yards ahead.
    static void blue_into_red() {
        place_ball(1, 10, 5);
        place_ball(2, 10, 7);
        // Recorded as the stroke sequence records it, so that a fault can put the balls back.
        record_position(1);
        write_resting_records();
        strike_ball(1, 8, 0);
        simulate_stroke();
    }

    static void expect_blue_to_take_croquet_from_red() {
        const auto& turn = gs.turn_state;
        EXPECT_EQ(tvln_f1.Label7.caption, "Place Blue next to Red");
        EXPECT_EQ(turn.next_shot_state, place_for_croquet);
        EXPECT_EQ(turn.croqueted_ball, 2);
        EXPECT_EQ(turn.roqueted_ball, 0);
        EXPECT_EQ(turn.end_of_go, 0);
        EXPECT_EQ(gs.ball_state.ball_status[1], in_hand);
        EXPECT_EQ(gs.ball_state.ball_x[1], -1);
        EXPECT_DOUBLE_EQ(gs.ball_state.ball_y[1], gs.lawn_geometry.lawn_length / 2 + 2.5 * R());
    }
};

TEST_F(contact_laws, a_roquet_under_each_code) {
    struct {
        const char* name;
        int laws, game_type, blue_point, red_point, red_roqueted, blue_dead_on_red;
        bool roquet;
    } const cases[] = {
        {"Association", association_laws, standard_26, 1, 1, 0, 0, true},
        {"Association, Red roqueted already", association_laws, standard_26, 1, 1, 1, 0, false},
        {"Association golf", association_laws, golf_13, 1, 1, 0, 0, false},
        {"USCA", usca_laws, standard_26, 2, 3, 0, 0, true},
        {"USCA, Red not through wicket 1", usca_laws, standard_26, 2, 1, 0, 0, false},
        {"USCA, Blue not through wicket 1", usca_laws, peg_after_hoop6_14, 1, 2, 0, 0, false},
        {"USCA, Blue dead on Red", usca_laws, standard_26, 2, 2, 0, 1, false},
        {"WCF", wcf_golf_laws, golf_7, 1, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        play_game(c.laws, c.game_type);
        auto& balls = gs.ball_state;
        balls.next_point[1] = c.blue_point;
        balls.next_point[2] = c.red_point;
        balls.roqueted_this_turn[2] = c.red_roqueted;
        balls.deadness[1][2] = c.blue_dead_on_red;
        balls.contact_matrix[1][3] = balls.contact_matrix[3][1] = 1;
        blue_into_red();
        const int striker_record =
            record_with_text(1, c.roquet ? "Roquets Red" : "Collides with Red");
        ASSERT_GT(striker_record, 0) << c.name << ": " << tvln_f1.Text2.text;
        EXPECT_GT(record_with_text(2, c.roquet ? "Roqueted by Blue" : "Is hit by Blue"), 0);
        EXPECT_NE(tvln_f1.Text2.text.find(event_line(
                      1, striker_record, c.roquet ? "Blue roquets Red" : "Blue hits Red")),
                  std::string::npos)
            << c.name;
        EXPECT_EQ(balls.moved_this_stroke[2], 1);
        if (c.roquet) {
            expect_blue_to_take_croquet_from_red();
            EXPECT_EQ(balls.roqueted_this_turn[2], 1);
            EXPECT_EQ(balls.last_roqueted[1], 2);
            EXPECT_EQ(balls.deadness[1][2], c.laws == usca_laws ? 1 : 0) << c.name;
        } else {
            EXPECT_EQ(gs.turn_state.end_of_go, 1) << c.name;
            EXPECT_EQ(gs.turn_state.croqueted_ball, 0);
            EXPECT_EQ(balls.ball_status[1], in_play);
        }
        // The contacts each code keeps.
        const bool touching = balls.contact_matrix[1][2] == 1 && balls.contact_matrix[2][1] == 1;
        EXPECT_EQ(touching, c.laws == wcf_golf_laws) << c.name;
        EXPECT_EQ(balls.contact_matrix[1][3], c.laws == usca_laws ? 1 : 0) << c.name;
        if (c.laws == wcf_golf_laws) {
            EXPECT_EQ(balls.last_roqueted[1], 1);
            EXPECT_EQ(balls.last_roqueted[2], 1);
        }
    }
}

TEST_F(contact_laws, a_peg_out_under_level_and_handicap_play) {
    struct {
        const char* name;
        int laws, format, striker, blue_point, partner_point, pegged_out_before, half_bisque;
        bool pegs_out;
    } const cases[] = {
        {"level, rover striker", association_laws, level_play, 1, 13, 1, 0, 0, true},
        {"level, striker not a rover", association_laws, level_play, 1, 12, 13, 0, 0, false},
        {"level, half bisque", association_laws, level_play, 1, 13, 1, 0, 1, false},
        {"handicap, partner not a rover", association_laws, handicap_play, 1, 13, 5, 0, 0, false},
        {"handicap, partner a rover", association_laws, handicap_play, 1, 13, 13, 0, 0, true},
        {"full bisque, a ball pegged out", association_laws, full_bisque, 1, 13, 5, 1, 0, true},
        {"USCA handicap, rover striker", usca_laws, handicap_play, 1, 13, 5, 0, 0, true},
        {"level, rover sent by a rover", association_laws, level_play, 2, 13, 1, 0, 0, true},
        {"handicap, rover sent by a rover", association_laws, handicap_play, 2, 13, 1, 0, 0, true},
        {"level, rover sent by a ball on hoop 3", association_laws, level_play, 4, 13, 1, 0, 0,
         false},
    };
    for (const auto& c : cases) {
        play_game(c.laws, standard_26, c.format);
        auto& balls = gs.ball_state;
        auto& turn = gs.turn_state;
        turn.striker = c.striker;
        turn.half_bisque = c.half_bisque;
        turn.pegged_out_count = c.pegged_out_before;
        balls.next_point = {0, c.blue_point, 13, c.partner_point, 3};
        balls.next_point_at_turn_start = {0, 12, 13, c.partner_point, 3};
        place_ball(1, 14, 16);
        write_resting_records();
        strike_ball(1, 3, 0);
        simulate_stroke();
        const bool usca = c.laws == usca_laws;
        const int hit = record_with_text(1, c.pegs_out ? (usca ? "Stakes out" : "Pegs out")
                                                       : (usca ? "Hits Stake" : "Hits Peg"));
        ASSERT_GT(hit, 0) << c.name << ": " << tvln_f1.Text2.text;
        EXPECT_NE(tvln_f1.Text2.text.find(
                      event_line(1, hit,
                                 c.pegs_out ? (usca ? "Blue stakes out" : "Blue pegs out")
                                            : (usca ? "Blue hits Stake" : "Blue hits Peg"))),
                  std::string::npos)
            << c.name;
        const int striker_side = balls.ball_side[c.striker];
        if (c.pegs_out) {
            EXPECT_EQ(balls.next_point[1], 14) << c.name;
            EXPECT_EQ(tvln_f1.Panel3D6[1].caption, usca ? "Staked-Out" : "Pegged Out");
            EXPECT_EQ(turn.points[1], 1);
            EXPECT_EQ(tvln_f1.Panel3D4[1].caption, "1");
            EXPECT_EQ(turn.pegged_out_count, c.pegged_out_before + 1);
            EXPECT_EQ(turn.side_pegged_out[striker_side], 1);
            EXPECT_EQ(turn.tpo_peel_count[striker_side], striker_side == 1 ? 0 : 2) << c.name;
            EXPECT_EQ(balls.ball_status[1], pegged_out);
            EXPECT_EQ(balls.ball_x[1], -1);
            EXPECT_DOUBLE_EQ(balls.ball_y[1], 2 + 7 * 1.1 * R());
            if (c.striker == 1) {
                EXPECT_EQ(turn.end_of_go, 1);
            }
        } else {
            EXPECT_EQ(balls.next_point[1], c.blue_point) << c.name;
            EXPECT_EQ(turn.points[1], 0);
            EXPECT_EQ(balls.ball_status[1], in_play);
        }
    }
}

// USCA: the ball marked as the last of the final round pegs out; the mark passes to the ball
// before it in the order of play, over a ball already pegged out.
// The ball marked as the last of the American final round stakes out: roqueted onto the stake by
// another striker, the mark moves back to the ball before it still in the game; staking itself
// out, it is playing its last turn already and keeps the mark.
TEST_F(contact_laws, the_last_ball_mark_when_its_ball_stakes_out) {
    play_game(usca_laws, standard_26);
    gs.turn_state.striker = 2;
    gs.turn_state.time_called = last_ball_mark(1);
    gs.ball_state.ball_status[4] = pegged_out;
    gs.ball_state.next_point = {0, 13, 13, 1, 1};
    place_ball(2, 14, 14.5);
    place_ball(1, 14, 15.5);
    write_resting_records();
    strike_ball(2, 6, 0);
    simulate_stroke();
    ASSERT_EQ(gs.ball_state.next_point[1], 14) << tvln_f1.Text2.text;
    EXPECT_EQ(gs.turn_state.time_called, last_ball_mark(3));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Black will now be the last ball played in the round.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);

    play_game(usca_laws, standard_26);
    fake.messages.clear();
    gs.turn_state.time_called = last_ball_mark(1);
    gs.ball_state.next_point[1] = 13;
    place_ball(1, 14, 16);
    write_resting_records();
    strike_ball(1, 3, 0);
    simulate_stroke();
    ASSERT_EQ(gs.ball_state.next_point[1], 14) << tvln_f1.Text2.text;
    EXPECT_EQ(gs.turn_state.time_called, last_ball_mark(1));
    EXPECT_TRUE(fake.messages.empty());
}

// The roqueted ball sent onto the peg: the Association laws end the turn, the American laws
// have the striker placed near the peg.
TEST_F(contact_laws, a_roqueted_ball_pegged_out) {
    for (int laws : {association_laws, usca_laws}) {
        play_game(laws, standard_26);
        gs.ball_state.next_point = {0, 13, 13, 1, 1};
        place_ball(1, 14, 14.5);
        place_ball(2, 14, 15.5);
        write_resting_records();
        strike_ball(1, 6, 0);
        simulate_stroke();
        ASSERT_GT(record_with_text(1, "Roquets Red"), 0) << tvln_f1.Text2.text;
        ASSERT_EQ(gs.ball_state.next_point[2], 14) << tvln_f1.Text2.text;
        EXPECT_EQ(gs.ball_state.next_point[1], 13) << tvln_f1.Text2.text;
        EXPECT_EQ(gs.turn_state.croqueted_ball, 0);
        if (laws == association_laws) {
            EXPECT_EQ(gs.turn_state.end_of_go, 1);
            EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
        } else {
            EXPECT_EQ(tvln_f1.Label7.caption, "Place Blue within 45 inches of peg");
            EXPECT_EQ(gs.turn_state.next_shot_state, replace_near_peg);
            EXPECT_EQ(gs.turn_state.placed, 0);
            EXPECT_EQ(gs.ball_state.ball_x[1], -1);
            EXPECT_EQ(gs.stroke_context.roqueted_pegged_out, 0);
        }
    }
}

// A rover that stakes out and then runs into a ball, even one it is dead on, is out of the game:
// it neither roquets the ball nor commits a fault, and nobody is asked to place it.
TEST_F(contact_laws, a_ball_staked_out_takes_no_further_part_in_the_stroke) {
    for (const int dead : {0, 1}) {
        SCOPED_TRACE(dead);
        play_game(usca_laws, standard_26);
        auto& balls = gs.ball_state;
        balls.next_point = {0, 13, 5, 5, 5};
        balls.deadness[1][2] = dead;
        place_ball(1, 14.3, 15);
        // Where Blue goes on after glancing off the stake.
        place_ball(2, 15.27, 19.05);
        write_resting_records();
        strike_ball(1, 8, 0);
        simulate_stroke();
        const std::string& log = tvln_f1.Text2.text;
        ASSERT_NE(log.find("Blue stakes out"), std::string::npos) << log;
        ASSERT_NE(log.find("Blue hits Red"), std::string::npos) << log;
        EXPECT_EQ(log.find("roquets"), std::string::npos) << log;
        EXPECT_EQ(gs.turn_state.roqueted_ball, 0);
        EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
        EXPECT_NE(gs.turn_state.next_shot_state, place_for_croquet);
        EXPECT_EQ(balls.ball_status[1], pegged_out);
    }
}

// The American golf courses end on the stake: the first ball to hit it scores the last point,
// which can decide a game level one point short.
TEST_F(contact_laws, the_stake_point_of_an_american_golf_game_is_scored) {
    play_game(usca_laws, golf_7);
    auto& balls = gs.ball_state;
    balls.next_point = {0, 7, 7, 7, 7};
    gs.turn_state.points = {0, 3, 3};
    place_ball(1, 14, 16);
    write_resting_records();
    strike_ball(1, 3, 0);
    simulate_stroke();
    const std::string& log = tvln_f1.Text2.text;
    EXPECT_NE(log.find("Blue hits Stake and scores it"), std::string::npos) << log;
    EXPECT_EQ(gs.turn_state.points, (per_side<int>{0, 4, 3}));
    EXPECT_EQ(balls.next_point, (per_ball<int>{0, 8, 8, 8, 8}));
}

// Under the American laws a striker that hits a ball it is dead on commits a fault, unless one
// of the excuses applies.
TEST_F(contact_laws, an_american_fault_and_its_excuses) {
    struct {
        const char* name;
        int blue_point, red_point;
        const char* note;
        bool fault;
    } const cases[] = {
        {"dead on Red", 2, 3, nullptr, true},
        {"neither through wicket 1", 1, 1,
         "  NB Blue hitting Red is not a fault under USCA Law 32\r\n", false},
    };
    for (const auto& c : cases) {
        play_game(usca_laws, standard_26);
        gs.ball_state.next_point[1] = c.blue_point;
        gs.ball_state.next_point[2] = c.red_point;
        gs.ball_state.deadness[1][2] = 1;
        blue_into_red();
        const auto& log = tvln_f1.Text2.text;
        EXPECT_GT(record_with_text(1, "Collides with Red"), 0) << c.name;
        EXPECT_EQ(count_in_log("   Fault under USCA Law 32"), c.fault ? 1u : 0u) << c.name << log;
        if (c.fault) {
            // The fault is handed on to the replacement of the balls, which ends the turn.
            EXPECT_NE(log.find("Balls replaced under Laws 32 and 52a",
                               log.find("   Fault under USCA Law 32")),
                      std::string::npos)
                << log;
            EXPECT_EQ(gs.ball_state.ball_y[1], 5);
            EXPECT_EQ(gs.turn_state.end_of_go, 1);
        } else {
            EXPECT_NE(log.find(c.note), std::string::npos) << log;
            EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
        }
    }

    // The ball hit lay beyond the striker's wicket, and the striker then scored the wicket.
    play_game(usca_laws, standard_26);
    gs.ball_state.next_point[2] = 2;
    gs.ball_state.deadness[1][2] = 1;
    place_ball(1, 7, 5.5);
    place_ball(2, 7, 7.45);
    write_resting_records();
    strike_ball(1, 8, 0);
    simulate_stroke();
    const auto& log = tvln_f1.Text2.text;
    EXPECT_NE(log.find("Blue hits Red"), std::string::npos) << log;
    EXPECT_NE(log.find("Blue completes running of Wicket 1"), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 50), "   NB Hitting Red is not a fault under USCA Law 18");
    EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
}

// Under the Association laws the striker is in hand from the moment it roquets a ball: running
// its hoop afterwards in the same stroke scores nothing.  A ball hit beyond the hoop while the
// striker runs it gives hoop and roquet; a hoop run before the roquet scores.
TEST_F(contact_laws, association_roquets_and_the_strikers_hoop) {
    const double cut_offset = 2 * R() * std::sin(70 * 3.14159265358979 / 180) + 0.045;
    // A thin cut on Red that leaves Blue running on through hoop 1.
    for (int red_roqueted : {0, 1}) {
        play_game(association_laws, standard_26);
        gs.ball_state.roqueted_this_turn[2] = red_roqueted;
        place_ball(1, 7, 4);
        place_ball(2, 7 + cut_offset, 5.5);
        write_resting_records();
        strike_ball(1, 6, 0.01);
        simulate_stroke();
        ASSERT_GT(record_with_text(1, "Begins running of Hoop 1"), 0) << tvln_f1.Text2.text;
        if (red_roqueted == 0) {
            EXPECT_GT(record_with_text(1, "  Finishes going through Hoop 1"), 0);
            EXPECT_EQ(count_in_log("completes running"), 0u) << tvln_f1.Text2.text;
            EXPECT_EQ(gs.ball_state.next_point[1], 1);
            EXPECT_EQ(gs.turn_state.points[1], 0);
            expect_blue_to_take_croquet_from_red();
        } else {
            // Only a hit: the hoop scores and the turn goes on.
            EXPECT_EQ(count_in_log("Blue completes running of Hoop 1"), 1u) << tvln_f1.Text2.text;
            EXPECT_EQ(gs.ball_state.next_point[1], 2);
            EXPECT_EQ(tvln_f1.Label7.caption, "Blue to play continuation shot");
        }
    }

    // Red lies just beyond hoop 1 and is hit while Blue is in the jaws.
    play_game(association_laws, standard_26);
    place_ball(1, 7, 5.5);
    place_ball(2, 7, 7.45);
    write_resting_records();
    strike_ball(1, 8, 0);
    simulate_stroke();
    const auto& log = tvln_f1.Text2.text;
    const int gets = record_with_text(1, "Gets Hoop and roquet on Red");
    ASSERT_GT(gets, 0) << log;
    EXPECT_EQ(text(2, gets), "Roqueted by Blue");
    const auto roquet_at = log.find("Blue roquets Red");
    const auto completes_at = log.find("Blue completes running of Hoop 1");
    const auto gets_at = log.find(event_line(1, gets, "Blue gets Hoop and roquet on Red"));
    EXPECT_LT(roquet_at, completes_at) << log;
    EXPECT_LT(completes_at, gets_at) << log;
    EXPECT_NE(gets_at, std::string::npos);
    EXPECT_EQ(gs.turn_state.points[1], 1);
    EXPECT_EQ(gs.turn_state.hoop_scored, 1);
    EXPECT_EQ(gs.stroke_context.hoop_and_roquet_ball, 0);
    expect_blue_to_take_croquet_from_red();

    // Blue runs hoop 1, then roquets Red well beyond it.
    play_game(association_laws, standard_26);
    place_ball(1, 7, 5.5);
    place_ball(2, 7, 9);
    write_resting_records();
    strike_ball(1, 8, 0);
    simulate_stroke();
    EXPECT_LT(log.find("Blue completes running of Hoop 1"), log.find("Blue roquets Red")) << log;
    EXPECT_EQ(count_in_log("Hoop and roquet"), 0u);
    EXPECT_EQ(gs.turn_state.points[1], 1);
    expect_blue_to_take_croquet_from_red();
}

}  // namespace
}  // namespace tavelin
