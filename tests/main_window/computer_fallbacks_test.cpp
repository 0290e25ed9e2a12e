#include "main_window/computer_fallbacks.h"

#include <cmath>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "foundation/number_text.h"
#include "main_window/computer_position_fixture.h"
#include "main_window/stroke_controls.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

class computer_fallbacks : public testing::computer_position_test {
  protected:
    // Black has roqueted blue into a cluster with red and yellow, and is to take croquet.
    void lay_out_cluster() {
        lay_out(usca_laws, standard_26,
                {{7.908, 6.663, 8}, {8.180, 7.282, 5}, {-1, 19.388, 4, in_hand}, {8.339, 6.364, 1}},
                {0, 10, 4}, 1, 55);
        auto& turn = gs.turn_state;
        turn.striker = 3;
        turn.croqueted_ball = 1;
        turn.roqueted_ball = 1;
        turn.next_shot_state = place_for_croquet;
        gs.ball_state.roqueted_this_turn[1] = 1;
        gs.ball_state.deadness[3][1] = 1;
    }
};

// Blue lies in the jaws of the hoop that red and black both need, red in front of it: each side
// can only leave, and leaves.  Once nobody has scored for ten turns, red is played through its
// hoop instead, and roquets blue out of it.
TEST_F(computer_fallbacks, a_stalemate_is_broken_by_going_for_the_hoop) {
    const std::vector<ball_at> seed_7 = {
        {21.003, 6.992, 1}, {21, 8, 4}, {1, 1, 4}, {-1, 2.277, 14, pegged_out}};
    lay_out(association_laws, standard_26, seed_7, {0, 3, 16}, 2, 30);
    play();
    EXPECT_FALSE(logged("Computer plays towards its next hoop.")) << log();
    EXPECT_FALSE(in_stalemate());

    lay_out(association_laws, standard_26, seed_7, {0, 3, 16}, 2, 40);
    EXPECT_TRUE(in_stalemate());
    play();
    EXPECT_TRUE(logged("Computer plays towards its next hoop.")) << log();
    EXPECT_TRUE(logged("Red roquets Blue")) << log();

    // A point scored starts the count again.
    lay_out(association_laws, standard_26, seed_7, {0, 4, 16}, 2, 41);
    EXPECT_FALSE(in_stalemate());
}

// On a lawn whose longest stroke is a yard, blue lies a little west of the line of its hoop 2, a
// yard short of it, in a stalemate.  It was played through the hoop from there, found the way
// blocked by the upright and went a yard to the side, then back past the point in front, turn
// after turn.  Now it stops half a yard in front of the hoop, on the line, and runs it next.
TEST_F(computer_fallbacks, on_a_lawn_of_short_strokes_the_ball_lines_up_and_runs_its_hoop) {
    gs.lawn_friction = testing::friction_of(*testing::lawn_named("slowest-ratio-1.5685"));
    const std::vector<ball_at> balls = {
        {6.817, 26.846, 2}, {25, 3, 1}, {-1, 5, 14, pegged_out}, {25, 5, 1}};
    lay_out(association_laws, standard_26, balls, {0, 14, 0}, 1, 30);
    in_stalemate();
    lay_out(association_laws, standard_26, balls, {0, 14, 0}, 1, 40);
    for (int action = 0; action < 3 && gs.ball_state.next_point[1] == 2; ++action) play();
    EXPECT_EQ(gs.ball_state.next_point[1], 3) << log();
}

// Handicap play on the 3/4 lawn of least friction: red, a rover that may not peg itself out, lies
// in the jaws of hoop 4, which black and yellow both need.  In the stalemate black went to the
// front of the hoop, yellow roqueted it back and went off to the corner, and so on for good, red
// never played.  A ball drawn from the side's moves red too, and a point comes.
TEST_F(computer_fallbacks, a_stalemate_tries_every_ball_of_the_side) {
    gs.lawn_friction = testing::friction_of(*testing::lawn_named("fastest"));
    gs.game_options.lawn_size = three_quarter_size;
    const std::vector<ball_at> balls = {
        {15.750, 16.027, 13}, {15.766, 5.394, 13}, {16.205, 6.108, 4}, {7.949, 2.287, 4}};
    for (const long turn : {30, 40}) {
        lay_out(association_laws, standard_26, balls, {0, 15, 15}, 1, turn);
        gs.game_options.handicap_format = handicap_play;
        in_stalemate();
    }
    for (int action = 0; action < 40 && gs.turn_state.points[1] + gs.turn_state.points[2] == 30;
         ++action) {
        play();
    }
    EXPECT_GT(gs.turn_state.points[1] + gs.turn_state.points[2], 30) << log();
}

// Black lies in the jaws of a wicket, dead on red in front of it, and the planner has nothing:
// after its message the computer chooses black and plays it out of the jaws the way that is
// open, not into red.
TEST_F(computer_fallbacks, with_no_plan_the_ball_goes_the_open_way_towards_its_hoop) {
    lay_out(usca_laws, start_hoop5_18,
            {{-1, 3.938, 10, pegged_out},
             {13.994, 23.762, 2},
             {13.993, 24.517, 5},
             {14.527, 23.254, 2}},
            {0, 9, 2}, 1, 80);
    gs.ball_state.deadness[3][2] = 1;
    gs.ball_state.deadness[3][4] = 1;
    play();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Computer can't think what to do."});
    EXPECT_TRUE(logged("Computer plays towards its next hoop.")) << log();
    EXPECT_FALSE(logged("Fault under USCA Law 32")) << log();
    EXPECT_FALSE(logged("hits Red")) << log();
}

// Black has roqueted blue into a cluster with red and yellow, and every take-off the planner
// knows is blocked: the computer still takes croquet, driving blue towards black's wicket.
TEST_F(computer_fallbacks, a_croquet_stroke_with_no_plan_is_driven_towards_the_hoop) {
    lay_out_cluster();
    const long strokes = tvln_f1.strokes_played;
    play();
    EXPECT_TRUE(logged("Computer drives towards its next hoop.")) << log();
    EXPECT_EQ(tvln_f1.strokes_played, strokes + 1);
    EXPECT_NE(gs.turn_state.next_shot_state, croquet_stroke);
    EXPECT_NE(gs.turn_state.next_shot_state, place_for_croquet);
}

// The strength and ratio of the computer's stroke show in their boxes as a person would type
// them, while the stroke, and the record a replay plays it from, take them exactly.
TEST_F(computer_fallbacks, the_boxes_show_the_computers_values_in_their_format) {
    lay_out_cluster();
    play();
    const auto& w = tvln_f1;
    const double strength = w.strength_written.exact;
    const double ratio = w.ratio_written.exact;
    EXPECT_EQ(w.Text1[0].text, stroke_box_text(strength));
    EXPECT_EQ(w.Text3.text, stroke_box_text(ratio));
    EXPECT_LE(w.Text1[0].text.size(), 4u);
    EXPECT_LE(w.Text3.text.size(), 4u);
    ASSERT_NE(numeric_value(w.Text1[0].text), strength) << "a value the box rounds";
    const recorded_operation& played = gs.recorded_operation;
    EXPECT_EQ(played.strength, strength);
    EXPECT_EQ(played.croquet_ratio, ratio);
}

// American golf: red rests on the start line by the middle of the north boundary, where the
// window puts a ball that comes into play, a little nearer the boundary than the spot the
// computer finds free a yard inside it.  Blue comes into play beside red on the line, where it
// used to be refused and the game stopped.
TEST_F(computer_fallbacks, a_golf_ball_whose_start_spot_is_taken_starts_further_along_the_line) {
    lay_out(
        usca_laws, golf_7,
        {{-1, 2, 1, not_started}, {14, 30, 1}, {-1, 3, 1, not_started}, {-1, 4, 1, not_started}},
        {0, 0, 0}, 1, 3);
    const double line = gs.lawn_geometry.lawn_length - gs.lawn_geometry.yard_line_distance;
    testing::place_ball(2, 14, line);
    tvln_f1.Ball[1].enabled = true;
    play();
    const auto& balls = gs.ball_state;
    EXPECT_EQ(balls.ball_status[1], in_play);
    EXPECT_EQ(balls.ball_y[1], line);
    EXPECT_GE(balls.ball_x[1] - balls.ball_x[2], 2 * R());
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
}

// Blue roqueted black, and both went off by the north-west corner, where red and yellow lay: the
// four balls are a group.  Blue and yellow stand against black, and red, the last, is to go against
// yellow, where every spot the computer plans is taken.  The computer puts red down against yellow
// where the window allows it, and the croquet stroke is due.
TEST_F(computer_fallbacks, a_group_ball_whose_planned_spots_are_all_taken_goes_where_it_fits) {
    lay_out(association_laws, standard_26,
            {{1.317529, 33.105806, 1, in_hand},
             {-1, in_hand_y(2), 1},
             {1, 33.496526, 1},
             {0.609281, 33.178996, 1}},
            {0, 0, 0}, 1, 5);
    auto& turn = gs.turn_state;
    turn.striker = 1;
    turn.croqueted_ball = 3;
    turn.next_shot_state = place_group_4;
    turn.number_in_group = 2;
    turn.b3 = 4;
    turn.bs = 4;
    turn.bm = 2;
    gs.ball_state.roqueted_this_turn[3] = 1;
    play();
    EXPECT_EQ(gs.turn_state.next_shot_state, croquet_stroke);
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    const auto& balls = gs.ball_state;
    const auto apart = [&](int a, int b) {
        return std::hypot(balls.ball_x[a] - balls.ball_x[b], balls.ball_y[a] - balls.ball_y[b]);
    };
    EXPECT_NEAR(apart(2, 4), 2 * R(), 1e-5);
    EXPECT_GE(apart(2, 1), 2 * R() - 1e-9);
    EXPECT_GE(apart(2, 3), 2 * R() - 1e-9);
    EXPECT_GE(balls.ball_x[2], 0);
    EXPECT_LE(balls.ball_y[2], gs.lawn_geometry.lawn_length);
}

}  // namespace
}  // namespace tavelin
