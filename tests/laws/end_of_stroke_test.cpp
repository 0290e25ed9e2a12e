#include "laws/end_of_stroke.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "physics/stroke_fixture.h"
#include "record/record_position.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::stroke_test;

// The step that settles a stroke, run on balls lying where a stroke left them.
class end_of_stroke : public stroke_test {
  protected:
    static void settle() {
        write_resting_records();
        tvln_f1.Text2.text.clear();
        end_of_stroke_step();
    }
};

// Blue's stroke ended pressed into Red and the peg (rapid repeated contacts, a cluster): Blue is
// put against them, Red, which the stroke did not move, stays.
TEST_F(end_of_stroke, a_ball_that_came_to_rest_pressed_into_another_is_put_against_it) {
    play_game(wcf_golf_laws, golf_13);
    place_ball(1, 10, 10);
    place_ball(2, 10.3, 10);
    write_resting_records();
    auto& store = gs.motion_record_store;
    store.motion_records[1][1] = store.motion_records[1][0];
    store.motion_records[1][1].x = 10.1;
    store.last_motion_record[1] = 1;
    end_of_stroke_step();
    EXPECT_EQ(gs.ball_state.ball_x[2], 10.3);
    EXPECT_NEAR(gs.ball_state.ball_x[1], 10.3 - 2 * R(), 1e-12);
    EXPECT_EQ(gs.ball_state.ball_y[1], 10);
}

// Under the Association laws a croquet stroke ends the turn when the croqueted ball goes off, or
// the striker does without making a roquet or its hoop.
TEST_F(end_of_stroke, association_croquet_strokes_that_send_a_ball_off) {
    struct {
        const char* name;
        double blue_x, red_x;
        int red_point, roqueted, hoop;
        bool ends;
    } const cases[] = {
        {"both on", 10, 12, 1, 0, 0, false},
        {"Red off", 10, 27.99, 1, 0, 0, true},
        {"Red pegged out", 10, 27.99, 14, 0, 0, false},
        {"Blue off", 0.01, 12, 1, 0, 0, true},
        {"Blue off after a roquet", 0.01, 12, 1, 4, 0, false},
        {"Blue off after its hoop", 0.01, 12, 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        play_game(association_laws, standard_26);
        auto& turn = gs.turn_state;
        turn.next_shot_state = croquet_stroke;
        turn.croqueted_ball = 2;
        turn.end_of_go = 0;
        turn.roqueted_ball = c.roqueted;
        turn.hoop_scored = c.hoop;
        gs.ball_state.next_point[2] = c.red_point;
        place_ball(1, c.blue_x, 10);
        place_ball(2, c.red_x, 20);
        place_ball(4, 20, 20);
        settle();
        EXPECT_EQ(turn.end_of_go, c.ends ? 1 : 0) << c.name;
        EXPECT_EQ(tvln_f1.Label7.caption == "End of Blue's go", c.ends) << c.name;
    }
}

// USCA Law 35: a ball off the lawn ends the turn, unless the stroke allowed that ball to go off.
TEST_F(end_of_stroke, usca_a_ball_off_the_lawn_ends_the_turn) {
    struct {
        const char* name;
        int allowed, removed, roqueted;
        bool ends;
    } const cases[] = {
        {"off", 0, 0, 0, true},
        {"off after the striker's roquet", 0, 0, 3, true},
        {"allowed off", 1, 0, 0, false},
        {"removed", 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        play_game(usca_laws, standard_26);
        auto& turn = gs.turn_state;
        auto& balls = gs.ball_state;
        turn.end_of_go = 0;
        turn.roqueted_ball = c.roqueted;
        gs.stroke_context.roquet_made = c.roqueted > 0 ? 1 : 0;
        balls.deadness[1][3] = c.roqueted > 0 ? 1 : 0;
        balls.deadness[2][0] = c.allowed;
        balls.removed_balls[2] = c.removed;
        place_ball(1, 10, 10);
        place_ball(2, 10, 35.01);
        place_ball(3, 12, 10);
        settle();
        EXPECT_EQ(turn.end_of_go, c.ends ? 1 : 0) << c.name;
        EXPECT_EQ(tvln_f1.Text2.text, c.ends ? "\r\nEnd of Blue's go (Law 35)" : "") << c.name;
        EXPECT_EQ(tvln_f1.Label7.caption == "End of Blue's go", c.ends) << c.name;
        // A roquet that the turn's end makes void leaves the striker alive on that ball.
        if (c.roqueted > 0) {
            EXPECT_EQ(balls.deadness[1][3], 0);
            EXPECT_EQ(turn.next_shot_state, single_ball_stroke);
            EXPECT_EQ(turn.croqueted_ball, 0);
        }
        EXPECT_EQ(balls.deadness[1][0], c.roqueted > 0 ? 1 : 0) << c.name;
    }
}

TEST_F(end_of_stroke, balls_that_have_finished_are_parked) {
    play_game(association_laws, standard_26);
    gs.ball_state.next_point = {0, 14, 13, 1, 14};
    for (int b = 1; b <= 4; ++b) place_ball(b, 3 + b, 10);
    settle();
    for (int b = 1; b <= 4; ++b) {
        const bool finished = b == 1 || b == 4;
        EXPECT_EQ(gs.ball_state.ball_status[b], finished ? pegged_out : in_play) << b;
        EXPECT_EQ(gs.ball_state.ball_x[b], finished ? -1 : 3 + b) << b;
        if (finished) {
            EXPECT_DOUBLE_EQ(gs.ball_state.ball_y[b], 2 + (9 - 2 * b) * 1.1 * R());
        }
    }
}

// A golf ball its own side leaves in the jaws of its hoop is marked, under the Association laws
// and the American advanced rules; under the WCF rules it is not.
TEST_F(end_of_stroke, golf_balls_left_in_the_jaws_by_their_own_side) {
    struct {
        int laws, rules, responsible_side;
        bool marked;
    } const cases[] = {
        {association_laws, ordinary_rules, 2, true},
        {association_laws, ordinary_rules, 1, false},
        {usca_laws, advanced, 2, true},
        {usca_laws, ordinary_rules, 2, false},
        {wcf_golf_laws, ordinary_rules, 2, false},
    };
    for (const auto& c : cases) {
        play_game(c.laws, golf_13);
        gs.game_options.rules = c.rules;
        gs.turn_state.striker = 2;
        gs.ball_state.responsible_side[2] = c.responsible_side;
        place_ball(2, 7.01, 7.1);
        settle();
        EXPECT_EQ(gs.ball_state.hoop_run_state[2], c.marked ? in_jaws : not_running) << c.laws;
    }
}

TEST_F(end_of_stroke, a_wcf_ball_shares_its_partners_offside_exemption) {
    play_game(wcf_golf_laws, golf_13);
    auto& balls = gs.ball_state;
    balls.contact_matrix[1][3] = balls.contact_matrix[3][1] = 1;
    balls.last_roqueted[3] = 2;
    settle();
    EXPECT_EQ(balls.last_roqueted[1], 4);
    EXPECT_EQ(balls.last_roqueted[3], 2);
}

// A fault in a croquet stroke hands the croqueted ball to the replacement as the ball that stays,
// also when a roquet later in the stroke has already made the striker's next stroke a croquet.
TEST_F(end_of_stroke, a_usca_fault_in_a_croquet_stroke_keeps_the_croqueted_ball) {
    for (const int roqueted : {0, 4}) {
        SCOPED_TRACE(roqueted);
        play_game(usca_laws, standard_26);
        auto& turn = gs.turn_state;
        turn.next_shot_state = croquet_stroke;
        turn.croqueted_ball = 2;
        turn.end_of_go = 0;
        gs.stroke_context.croqueted_at_start = 2;
        place_ball(1, 10, 10);
        place_ball(2, 12, 12);
        place_ball(3, 14, 12);
        place_ball(4, 16, 12);
        record_position(1);
        turn.usca_fault_ball = 3;
        turn.roqueted_ball = roqueted;
        gs.ball_state.ball_x[2] = 13;
        settle();
        EXPECT_EQ(tvln_f1.Text2.text,
                  "   Fault under USCA Law 32\r\n   NB Red not replaced under USCA Law 32(3)\r\n"
                  "Position " +
                      std::to_string(gs.game_record.position_number) +
                      " loaded successfully\r\nBalls replaced under Laws 32 and 52a");
        EXPECT_EQ(gs.ball_state.ball_x[2], 13);
        EXPECT_EQ(turn.usca_fault_ball, 0);
        EXPECT_TRUE(fake.messages.empty());
    }
}

}  // namespace
}  // namespace tavelin
