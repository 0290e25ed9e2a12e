#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/course_table.h"
#include "laws/deadness.h"
#include "main_window/views.h"
#include "main_window/whole_game_fixture.h"
#include "physics/event_records.h"
#include "physics/split_shot.h"
#include "support/offside_script.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class whole_game : public testing::whole_game_test {
  protected:
    static double two_C() { return 2 * gs.equipment_dimensions.ball_contact_radius; }

    // Places the chosen ball on (7, 1) and runs hoop 1 northwards with its first stroke.
    static void start_and_run_hoop_1(int b) {
        choose(b);
        place_at(7, 1);
        hit(7, 20, 8);
        const std::string name = gs.ball_state.ball_colour_names[static_cast<std::size_t>(b)];
        EXPECT_TRUE(logged(name + " completes running of " + gs.course.point_names[1])) << log();
        EXPECT_EQ(instruction(), name + " to play continuation shot");
    }

    void play_association_four_point(int players);

    // The striker, for the peg, strikes it from where it lies.
    static void peg_out() {
        const int s = gs.turn_state.striker;
        const double dx = 14 - x_of(s), dy = 17.5 - y_of(s);
        hit(14, 17.5, std::hypot(dx, dy) + 0.5);
        EXPECT_EQ(gs.ball_state.ball_status[static_cast<std::size_t>(s)], pegged_out) << log();
    }
};

// The same game in singles and in doubles, where each ball has a player of its own.
TEST_F(whole_game, association_singles_and_doubles_to_a_result) {
    for (const int players : {2, 4}) {
        SCOPED_TRACE(players);
        play_association_four_point(players);
    }
}

void whole_game::play_association_four_point(int players) {
    testing::scripted_choices choices(fake);
    new_game(association_laws, four_point, players);
    const std::string result = players == 2 ? "Ann wins (4 - 3)." : "Ann/Cy win (4 - 3).";
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1, 3}));
    choose(1);
    EXPECT_EQ(instruction(), "Place Blue on A or B baulk line");
    place_at(7, 1);
    EXPECT_EQ(instruction(), "Blue to play first shot");
    hit(7, 20, 8);
    EXPECT_TRUE(logged("Blue completes running of Hoop 1")) << log();
    // Off the lawn across the south-west corner: back on the corner spot, ending the turn.
    hit(0, 0.5, 13);
    EXPECT_EQ(x_of(1), 1);
    EXPECT_EQ(y_of(1), 1);
    EXPECT_EQ(gs.ball_state.ball_corner[1], -1);
    EXPECT_TRUE(logged("Blue replaced on yard-line")) << log();
    EXPECT_EQ(instruction(), "End of Blue's go");
    EXPECT_EQ(tvln_f1.Label1.caption, "2");
    EXPECT_EQ(enabled_balls(), (std::vector<int>{2, 4}));

    // Red goes off beside Blue: its spot is taken and the players choose one touching Blue.
    start_and_run_hoop_1(2);
    choices.answers = {2};
    hit(0, 1.3, 12);
    ASSERT_EQ(choices.asked.size(), 1u) << log();
    EXPECT_EQ(choices.asked[0].caption, "Replacement of Yard-Line Balls");
    EXPECT_EQ(choices.asked[0].question, "Where would you like to replace Red?");
    EXPECT_EQ(choices.asked[0].options,
              (std::vector<std::string>{" South yard-line East of Blue",
                                        " West yard-line North of Blue"}));
    EXPECT_EQ(x_of(2), 1);
    EXPECT_NEAR(y_of(2), 1 + two_C(), 1e-12);
    EXPECT_EQ(gs.ball_state.contact_matrix[1][2], 1);
    // Black has still to come into the game, so it plays before Blue.
    EXPECT_EQ(enabled_balls(), (std::vector<int>{3}));

    start_and_run_hoop_1(3);
    EXPECT_EQ(tvln_f1.Label4.caption, players == 2 ? "Ann (2)" : "Cy (6)");
    peg_out();
    EXPECT_EQ(enabled_balls(), (std::vector<int>{4}));
    start_and_run_hoop_1(4);
    peg_out();
    EXPECT_EQ(tvln_f1.Panel3D4[1].caption, "3");
    EXPECT_EQ(tvln_f1.Panel3D4[2].caption, "3");
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1}));

    // Blue starts its turn touching Red, so it takes croquet from Red.
    choose(1);
    EXPECT_EQ(state(), place_for_croquet);
    EXPECT_EQ(instruction(), "Place Blue next to Red");
    place_at(1, 0);
    EXPECT_EQ(instruction(), "Blue to croquet Red");
    croquet(14, 17.5, 8, 2);
    EXPECT_EQ(instruction(), "Blue to play continuation shot");
    EXPECT_EQ(gs.turn_state.continuation_bisque, 1);
    fake.messages.clear();
    peg_out();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{result});
    EXPECT_EQ(state(), game_over);
    EXPECT_EQ(instruction(), "Game over");
    EXPECT_EQ(tvln_f1.Label1.caption, "5");
    EXPECT_TRUE(enabled_balls().empty());
    // The game stays over: no ball can be chosen, the lawn refuses clicks and a redraw shows
    // nothing more.
    tvln_f1.Ball[2].click();
    const int beeps = fake.beeps;
    click(10, 10);
    EXPECT_EQ(fake.beeps, beeps + 1);
    redraw_lawn();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{result});
    EXPECT_EQ(state(), game_over);
    EXPECT_EQ(tvln_f1.Label1.caption, "5");
}

TEST_F(whole_game, american_singles_with_deadness_shown) {
    new_game(usca_laws, four_point);
    EXPECT_TRUE(tvln_f1.Frame5.visible);
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1}));
    choose(1);
    EXPECT_EQ(instruction(), "Place Blue in the starting area");
    place_at(7, 3);
    hit(7, 20, 4);
    EXPECT_TRUE(logged("Blue completes running of Wicket 1")) << log();
    hit(0, y_of(1), 8);
    EXPECT_TRUE(logged("Blue replaced on nine inch line")) << log();
    const double line = gs.lawn_geometry.yard_line_distance;
    EXPECT_EQ(x_of(1), line);
    EXPECT_EQ(enabled_balls(), (std::vector<int>{2}));

    // Red roquets Blue and is dead on it.
    choose(2);
    place_at(7, 3);
    hit(7, 20, 4);
    const double gap = x_of(2) - x_of(1) - 2 * R();
    hit(0, y_of(2), gap + 0.1);
    EXPECT_TRUE(logged("Red roquets Blue")) << log();
    EXPECT_EQ(gs.ball_state.deadness[2][1], 1);
    // The board shows it: Red's marker for Blue is slid off its square.
    EXPECT_EQ(tvln_f1.Shape4[static_cast<std::size_t>(deadness_marker_index(2, 1))].left, 2100);
    EXPECT_EQ(instruction(), "Place Red next to Blue");
    place_at(line, 12);
    EXPECT_EQ(instruction(), "Red to croquet Blue");
    croquet(7, 2, 6, 2);
    EXPECT_EQ(instruction(), "Red to play continuation shot");
    peg_out();
    EXPECT_EQ(enabled_balls(), (std::vector<int>{3}));

    start_and_run_hoop_1(3);
    peg_out();
    EXPECT_EQ(enabled_balls(), (std::vector<int>{4}));

    // Yellow goes off where Blue stands on the nine-inch line: the player puts it on the line
    // near Blue, and the turn ends as the stroke had ended it.
    start_and_run_hoop_1(4);
    const int before = gs.game_record.position_number;
    // It crosses the boundary clear of Blue but close enough for Blue to take its spot.
    const double crossing = y_of(1) + 0.45;
    hit(0, crossing, std::hypot(x_of(4), y_of(4) - crossing) + 1);
    EXPECT_EQ(state(), replace_on_line) << log();
    // The nine inches grow with the balls, to 45 inches at x5, and the placement allows them.
    ASSERT_EQ(gs.display_settings.magnification, 5);
    EXPECT_EQ(instruction(), "Place Yellow up to 45 inches from Blue");
    EXPECT_EQ(gs.game_record.position_number, before);
    fake.messages.clear();
    click(line, y_of(1) + 1.5 * R());
    EXPECT_EQ(gs.turn_state.placed, 0);
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"Yellow cannot be placed there: it would overlap Blue."});
    click(line, y_of(1) + 5);
    EXPECT_NEAR(y_of(4) - y_of(1) - 2 * R(), 45.0 / 36, 1e-9);
    place_at(line, y_of(1) + 1);
    EXPECT_EQ(x_of(4), line);
    EXPECT_TRUE(logged("Yellow replaced on 9 inch line near Blue")) << log();
    EXPECT_EQ(state(), awaiting_ball);
    EXPECT_EQ(gs.game_record.position_number, before + 1);
    EXPECT_EQ(enabled_balls(), (std::vector<int>{1}));

    fake.messages.clear();
    choose(1);
    peg_out();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Ann wins (4 - 3)."});
    EXPECT_EQ(state(), game_over);
    // Red stays dead on Blue on the board.
    EXPECT_EQ(tvln_f1.Shape4[static_cast<std::size_t>(deadness_marker_index(2, 1))].left, 2100);
}

// Golf: one stroke a turn in the order 1, 2, 3, 4; every ball contests the same hoop.  Blue and
// Black play for the hoops, Red and Yellow only tap their balls along the south-east.
TEST_F(whole_game, golf_croquet_to_its_result) {
    // The adversaries leave every offside ball where it lies.
    testing::scripted_offside offside(fake);
    offside.return_balls = false;
    new_game(wcf_golf_laws, golf_7);
    struct stroke {
        int ball;
        double x, y, strength;  // 0 strength: to the point exactly
        int hoops_for_blue_and_black;
    };
    const stroke strokes[] = {
        {1, 7, 4, 0, 0},   {2, 25, 0.5, 0, 0}, {3, 26, 20, 0, 0}, {4, 27.5, 3, 0, 0},
        {1, 7, 10, 5, 1},  {2, 24, 0.5, 0, 1}, {3, 21, 31, 0, 1}, {4, 27.5, 4, 0, 1},
        {1, 7, 28, 21, 2}, {2, 23, 0.5, 0, 2}, {3, 21, 28, 5, 3}, {4, 27.5, 5, 0, 3},
        {1, 21, 10, 0, 3}, {2, 22, 0.5, 0, 3}, {3, 24, 26, 0, 3}, {4, 27.5, 6, 0, 3},
    };
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.ball);
        ASSERT_EQ(enabled_balls(), std::vector<int>{s.ball}) << log();
        choose(s.ball);
        if (gs.ball_state.ball_status[static_cast<std::size_t>(s.ball)] == not_started) {
            EXPECT_EQ(instruction(),
                      "Place " + gs.ball_state.ball_colour_names[static_cast<std::size_t>(s.ball)] +
                          " within 1 yard of corner IV");
            place_at(27.5, 0.5);
        }
        const double to_point = std::hypot(s.x - x_of(s.ball), s.y - y_of(s.ball));
        hit(s.x, s.y, s.strength > 0 ? s.strength : to_point);
        EXPECT_EQ(tvln_f1.Panel3D4[1].caption, std::to_string(s.hoops_for_blue_and_black)) << log();
    }
    fake.messages.clear();
    choose(1);
    hit(21, 7, 5);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Ann wins (4 - 0)."}) << log();
    EXPECT_EQ(state(), game_over);
    EXPECT_EQ(tvln_f1.Label1.caption, "17");
}

// Blue roquets Red off the lawn beside Black on the yard-line: Red is replaced touching Black,
// and the croqueted ball's group is taken in hand to be placed for the croquet stroke.
TEST_F(whole_game, group_in_hand_after_a_croquet_ball_goes_off) {
    testing::scripted_choices choices(fake);
    new_game(association_laws, standard_26);
    testing::place_ball(1, 13.45, 3.0);
    testing::place_ball(2, 11.95, 1.5);
    testing::place_ball(3, 10, 1);
    choose(1);
    choices.answers = {2};
    hit(10.45, 0, 9);
    EXPECT_TRUE(logged("Blue roquets Red")) << log();
    ASSERT_EQ(choices.asked.size(), 1u) << log();
    EXPECT_EQ(choices.asked[0].options,
              (std::vector<std::string>{" South yard-line West of Black",
                                        " South yard-line East of Black"}));
    EXPECT_NEAR(x_of(2), 10 + two_C(), 1e-12);
    EXPECT_EQ(state(), place_group_3);
    EXPECT_EQ(gs.ball_state.contact_group, (per_ball<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(gs.ball_state.ball_status[3], in_hand);

    place_at(x_of(2), 3);  // Blue north of Red
    EXPECT_NEAR(y_of(1), 1 + two_C(), 1e-12);
    EXPECT_EQ(instruction(), "Place Black next to Red");
    place_at(x_of(2) + 2, 1.2);  // Black east of it
    EXPECT_EQ(state(), croquet_stroke);
    EXPECT_EQ(instruction(), "Blue to croquet Red");
    EXPECT_EQ(gs.ball_state.ball_status[3], in_play);
}

// An advanced game: Blue runs 1-back to 4-back in one turn while Black is still for hoop 1, so
// the opponents may take a lift or a contact; Yellow, not yet in the game, must play.
TEST_F(whole_game, a_lift_or_contact_of_advanced_play) {
    new_game(association_laws, standard_26, 2, advanced);
    auto& balls = gs.ball_state;
    balls.next_point[1] = 7;
    testing::place_ball(1, 7, 31);
    testing::place_ball(2, 12, 5);
    testing::place_ball(3, 2, 20);
    choose(1);
    hit(7, 0, 26);
    EXPECT_EQ(balls.next_point[1], 9) << log();
    const double gap = x_of(2) - x_of(1) - 2 * R();
    hit(x_of(2), y_of(2), gap + 0.2);
    ASSERT_EQ(state(), place_for_croquet) << log();
    // Blue south-west of Red: the croquet stroke sends Red north-east and Blue below hoop 4.
    const double back = 2 * gs.equipment_dimensions.ball_contact_radius / std::sqrt(2.0);
    place_at(x_of(2) - 1, y_of(2) - 1);
    const double bx = x_of(2) - back, by = y_of(2) - back;
    const double to_x = 21 - bx, to_y = 3.5 - by;
    double strength = 0, swing = 0, ratio = 0;
    bool feasible = false;
    split_shot_reverse(std::hypot(to_x, to_y), 9, std::atan2(to_x, to_y), pi / 4, strength, swing,
                       ratio, feasible);
    ASSERT_TRUE(feasible);
    croquet(bx + 5 * std::sin(swing), by + 5 * std::cos(swing), strength, ratio);
    ASSERT_EQ(instruction(), "Blue to play continuation shot") << log();
    hit(21, 7, std::hypot(21 - x_of(1), 7 - y_of(1)) + 2.5);
    hit(21, 28, std::hypot(21 - x_of(1), 28 - y_of(1)) + 2);
    EXPECT_EQ(balls.next_point[1], 11) << log();
    hit(x_of(1) + 1, y_of(1), 1);
    EXPECT_EQ(instruction(), "End of Blue's go");
    EXPECT_EQ(gs.turn_state.lift_entitlement, lift_or_contact);
    EXPECT_EQ(enabled_balls(), std::vector<int>{4});
}

// Golf: Blue stops on the spot of Red, which was taken off as an obstacle, after sending Yellow
// off the lawn.  Once Blue is placed near Red, Yellow is still put back, the turn ends as the
// stroke ended it and the position is recorded.
TEST_F(whole_game, a_lifted_striker_is_placed_and_the_rest_is_replaced) {
    new_game(wcf_golf_laws, golf_7);
    auto& balls = gs.ball_state;
    testing::place_ball(1, 14, 6.5);
    testing::place_ball(2, 14, 4);
    testing::place_ball(4, 14, 4.51);
    choose(1);
    balls.ball_status[2] = temporarily_removed;
    balls.removed_balls = {1, 0, 1, 0, 0};
    const int before = gs.game_record.position_number;
    hit(14, 0, 12);
    ASSERT_EQ(state(), replace_near_ball) << log();
    EXPECT_EQ(instruction(), "Place Blue within 45 inches of Red");
    EXPECT_TRUE(logged("Red replaced in its original position")) << log();
    EXPECT_TRUE(logged("Striker ball (Blue) has to be lifted"));
    EXPECT_LT(y_of(4), 0);
    place_at(15, 4);
    EXPECT_TRUE(logged("Blue replaced within 45 inches of Red")) << log();
    EXPECT_EQ(balls.ball_status[1], in_play);
    EXPECT_EQ(y_of(4), 0);
    EXPECT_TRUE(logged("Yellow replaced on boundary line")) << log();
    EXPECT_EQ(state(), awaiting_ball);
    EXPECT_EQ(enabled_balls(), std::vector<int>{2});
    EXPECT_EQ(gs.game_record.position_number, before + 1);
}

// American time limit: the final round ends with the turn of the ball marked last, not at the
// next redraw; a tie then plays on until a point is scored.
TEST_F(whole_game, american_time_ends_the_game_after_the_final_round) {
    new_game(usca_laws, four_point);
    // Turn n of the final round that scores nothing: the ball placed if need be and sent to the
    // point.
    const auto short_turn = [](int b, double x, double y, int n) {
        choose(b);
        EXPECT_EQ(log(), "Turn " + std::to_string(n) + " of last round");
        if (gs.ball_state.ball_status[static_cast<std::size_t>(b)] == not_started) place_at(7, 3);
        hit(x, y, std::hypot(x - x_of(b), y - y_of(b)));
        EXPECT_EQ(instruction(), "End of " + ball_name(b) + "'s go") << log();
    };
    choose(1);
    place_at(7, 3);
    hit(7, 20, 4);
    hit(14, 14, std::hypot(14 - x_of(1), 14 - y_of(1)));
    gs.turn_state.time_called = called;  // as the game clock calls it between turns
    choose(2);
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"Blue will be the last ball to play in the final round."});
    EXPECT_EQ(log(), "Turn 1 of last round");
    place_at(7, 3);
    hit(7, 20, 4);
    ASSERT_TRUE(logged("Red completes running of Wicket 1")) << log();
    EXPECT_NE(state(), game_over);
    hit(x_of(2) + 1, y_of(2), 0.5);
    EXPECT_NE(state(), game_over);
    short_turn(3, 4, 4, 2);
    short_turn(4, 10, 4, 3);
    short_turn(1, 16, 14, 4);
    // The final round is over at one point all: play goes on until a point is scored.
    EXPECT_NE(state(), game_over);
    EXPECT_EQ(enabled_balls(), std::vector<int>{2});
    fake.messages.clear();
    choose(2);
    peg_out();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Bob wins (2 - 1 on time)."});
    EXPECT_EQ(state(), game_over);
}

// A weak player on a fast lawn can draw a strength error short by more than the whole stroke: the
// ball is still struck, if barely, and the turn ends as after any weak stroke.
TEST_F(whole_game, a_stroke_short_by_more_than_its_strength_still_moves_the_ball) {
    new_game(association_laws, four_point);
    choose(1);
    place_at(7, 1);
    gs.display_settings.perfect_shooting = 0;
    gs.lawn_friction.lawn_speed = 14;
    gs.player_entry.handicaps[1][gs.game_options.handicap_basis] = 24;
    // The strength error is about 170% short, and no error of direction.
    fake.random_numbers = {0.001, 0.5};
    hit(7, 20, 5);
    EXPECT_LT(gs.shooting_errors.strength_error, -100);
    EXPECT_GT(gs.recorded_operation.strength, 0);
    EXPECT_GT(y_of(1), 1);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{}) << log();
    EXPECT_EQ(enabled_balls(), (std::vector<int>{2, 4})) << log();
}

}  // namespace
}  // namespace tavelin
