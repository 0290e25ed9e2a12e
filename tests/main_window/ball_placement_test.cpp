#include "main_window/ball_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "laws/starting_area.h"
#include "main_window/lawn_setup.h"
#include "main_window/mouse_play_fixture.h"
#include "main_window/recording_canvas.h"
#include "physics/event_records.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class ball_placement : public testing::mouse_play_test {
  protected:
    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static double C() { return gs.equipment_dimensions.ball_contact_radius; }
    static void use_laws(int laws, int golf) {
        gs.game_options.laws = laws;
        gs.game_options.is_golf_game = golf;
    }
    // The striker in hand, to be placed against the croqueted ball lying at (x, y).
    static void croquet_placement(double x, double y, int striker = 1, int croqueted = 2) {
        testing::place_ball(croqueted, x, y);
        start_turn(striker);
        take_ball_in_hand(striker);
        gs.ball_state.ball_status[striker] = in_hand;
        gs.turn_state.croqueted_ball = croqueted;
        gs.turn_state.next_shot_state = place_for_croquet;
    }
    // Blue has roqueted Red, lying at (x, y), into Black and Yellow: all three are in hand, Blue
    // to be placed first.
    static void group_of_four(double x, double y) {
        testing::place_ball(2, x, y);
        for (int b : {1, 3, 4}) {
            testing::place_ball(b, 20, 20 + b);
            take_ball_in_hand(b);
            gs.ball_state.ball_status[b] = in_hand;
        }
        for (int b = 1; b <= 4; ++b) gs.ball_state.contact_group[b] = 1;
        gs.ball_state.contact_group[2] = 2;
        start_turn(1);
        gs.turn_state.croqueted_ball = 2;
        gs.turn_state.next_shot_state = place_group_4;
        gs.turn_state.number_in_group = 4;
    }
};

TEST_F(ball_placement, a_new_ball_goes_on_its_starting_line_under_each_code_and_is_confirmed) {
    struct start_case {
        int laws, golf;
        double click_x, click_y;
        double x, y;
    };
    const double d = gs.lawn_geometry.yard_line_distance;
    const double h = gs.equipment_dimensions.true_ball_radius + 4.5 / 36;
    const start_case cases[] = {
        {association_laws, 0, 5, 3, 5, 1},
        {association_laws, 0, 14, 30, 14, 1},  // x = W/2 is on the A baulk line
        {association_laws, 0, 14.001, 3, 14.001, 34},
        {association_laws, 0, 0.3, 20, 1, 1},
        {association_laws, 0, 28.5, 3, 27, 34},
        {usca_laws, 0, 1, 20, 7 - h, starting_line_y()},
        {usca_laws, 0, 7.1, 2, 7.1, starting_line_y()},
        {wcf_golf_laws, -1, 27.2, 0, 27.2, 0},       // within a yard of corner IV: where clicked
        {wcf_golf_laws, -1, 28.48, 0.64, 28, 0.64},  // beyond the boundary: onto it
        {wcf_golf_laws, -1, 25, 4, 28 - 0.6, 0.8},   // else a yard from it, towards the click
        {association_laws, -1, 3, 10, 14, 35 - d},   // golf under other laws
        {usca_laws, -1, 28.5, 10, 28 - d, 35 - d},
    };
    auto& w = tvln_f1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.laws) + " " + std::to_string(c.click_x));
        use_laws(c.laws, c.golf);
        gs.ball_state.ball_status[1] = not_started;
        park_ball(1);
        start_turn(1);
        w.Command3D5.enabled = false;
        click(c.click_x, c.click_y);
        EXPECT_NEAR(x_of(1), c.x, 1e-12);
        EXPECT_NEAR(y_of(1), c.y, 1e-12);
        EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
        EXPECT_EQ(gs.turn_state.placed, 1);
        EXPECT_EQ(gs.ball_state.ball_status[1], not_started);

        const int position = gs.game_record.position_number;
        click(0, 0, ui::right_button);
        EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
        EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
        EXPECT_EQ(w.Label7.caption, "Blue to play first shot");
        EXPECT_EQ(w.Text2.text, "Position  " + std::to_string(position + 1) + " recorded");
        EXPECT_EQ(w.Command3D5.enabled, c.laws != association_laws);
        EXPECT_TRUE(w.Gauge1[1].visible);
    }
    EXPECT_EQ(fake.beeps, 0);
}

// Under the golf rules a click beyond the boundary near corner IV puts the new ball on the lawn,
// at the point within the yard nearest the click, on every size of lawn.
TEST_F(ball_placement, a_golf_start_clicked_beyond_the_boundary_stands_on_the_lawn) {
    struct beyond_case {
        const char* where;
        double click_x, click_y;  // from corner IV
        double x, y;              // where the ball goes, from corner IV
    };
    const beyond_case cases[] = {
        {"south", -0.99, -0.16, -0.99, 0}, {"south, more than a yard along", -1.5, -0.4, -1, 0},
        {"east", 0.4, 0.5, 0, 0.5},        {"east, more than a yard up", 0.6, 1.3, 0, 1},
        {"beyond both", 0.3, -0.2, 0, 0},  {"beyond both, more than a yard out", 0.9, -0.9, 0, 0},
    };
    for (const int size : {full_size, three_quarter_size, half_size, quarter_size}) {
        gs.game_options.lawn_size = size;
        gs.game_options.laws = wcf_golf_laws;
        gs.game_options.game_type = golf_13;
        apply_game_options();
        for (const auto& c : cases) {
            SCOPED_TRACE("lawn size " + std::to_string(size) + ", " + c.where);
            gs.ball_state.ball_status[1] = not_started;
            park_ball(1);
            start_turn(1);
            click(W() + c.click_x, c.click_y);
            EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
            EXPECT_NEAR(x_of(1), W() + c.x, 1e-12);
            EXPECT_NEAR(y_of(1), c.y, 1e-12);
            EXPECT_LE(x_of(1), W());
            EXPECT_GE(y_of(1), 0);
        }
    }
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(ball_placement, a_start_on_a_taken_spot_or_a_confirmation_before_it_does_nothing) {
    start_turn(1);
    const int position = gs.game_record.position_number;
    click(0, 0, ui::right_button);
    EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);
    testing::place_ball(2, 5.2, 1);
    click(5, 3);
    EXPECT_EQ(x_of(1), -1);
    EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);
    EXPECT_EQ(gs.game_record.position_number, position);
    EXPECT_EQ(fake.beeps, 0);
}

// A lifted ball, or a ball that waited in hand with no ball to croquet, goes on a baulk line
// and is in play there once confirmed.
TEST_F(ball_placement, a_lifted_ball_or_a_ball_from_hand_goes_on_a_baulk_line) {
    for (const bool from_hand : {false, true}) {
        SCOPED_TRACE(from_hand ? "from hand" : "lifted");
        testing::place_ball(1, 20, 20);
        start_turn(1);
        if (from_hand) {
            take_ball_in_hand(1);
            gs.ball_state.ball_status[1] = in_hand;
        }
        gs.turn_state.next_shot_state = lift_placement;
        click(20, 30);
        EXPECT_EQ(y_of(1), 34);
        click(8, 3);
        EXPECT_EQ(y_of(1), 1);
        EXPECT_EQ(gs.turn_state.next_shot_state, lift_placement);
        click(0, 0, ui::right_button);
        EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
        EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
        EXPECT_EQ(tvln_f1.Label7.caption, from_hand ? "Blue to play" : "Blue to play lift shot");
    }
}

TEST_F(ball_placement, the_striker_is_put_against_the_croqueted_ball_on_the_side_of_the_click) {
    croquet_placement(10, 10);
    click(10, 5);  // south of Red
    EXPECT_NEAR(x_of(1), 10, 1e-12);
    EXPECT_NEAR(y_of(1), 10 - 2 * C(), 1e-12);
    EXPECT_EQ(gs.turn_state.bm, 1);
    EXPECT_EQ(gs.turn_state.bs, 2);
    // Reverse alignment puts it on the far side.
    gs.display_settings.reverse_alignment = 1;
    click(10, 5);
    EXPECT_NEAR(y_of(1), 10 + 2 * C(), 1e-12);
    EXPECT_EQ(fake.beeps, 0);

    // Off the lawn or overlapping another ball: refused with the beep.
    gs.display_settings.reverse_alignment = 0;
    croquet_placement(0.1, 10);
    const double x = x_of(1);
    click(-3, 10);
    EXPECT_EQ(x_of(1), x);
    EXPECT_EQ(fake.beeps, 1);
    testing::place_ball(3, 0.1 + 2 * C(), 12.5);
    croquet_placement(0.1, 12);
    click(5, 12.5);
    EXPECT_EQ(x_of(1), x);
    EXPECT_EQ(fake.beeps, 2);
}

TEST_F(ball_placement, a_ball_placed_beyond_the_near_plane_of_its_hoop_runs_it_the_wrong_way) {
    struct jaws_case {
        int next_point;  // 1: hoop 1 (7, 7) northward; 3: hoop 3 (21, 28) southward
        double red_x, red_y;
        double click_y;
        int mark;
    };
    const jaws_case cases[] = {
        {1, 7, 7.3, 0, wrong_way}, {1, 7, 7.3, 20, wrong_way},   {1, 7, 6.9, 0, 0},
        {3, 21, 28.4, 34, 0},      {3, 21, 28.4, 20, wrong_way}, {3, 21, 27.6, 34, wrong_way},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.next_point) + " " + std::to_string(c.click_y));
        croquet_placement(c.red_x, c.red_y);
        gs.ball_state.next_point[1] = c.next_point;
        gs.ball_state.hoop_run_state[1] = in_jaws;
        click(c.red_x, c.click_y);
        EXPECT_NEAR(y_of(1), c.red_y + (c.click_y > c.red_y ? 2 : -2) * C(), 1e-12);
        EXPECT_EQ(gs.ball_state.hoop_run_state[1], c.mark);
    }
}

TEST_F(ball_placement, a_group_of_four_is_put_down_ball_by_ball_against_the_croqueted_ball) {
    testing::scripted_choices choices(fake);
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    group_of_four(10, 10);

    click(10, 5);
    EXPECT_NEAR(y_of(1), 10 - 2 * C(), 1e-12);
    click(0, 0, ui::right_button);
    // The players chose the first ball offered, Black.
    EXPECT_EQ(turn.bm, 3);
    EXPECT_EQ(turn.b3, 3);
    EXPECT_EQ(turn.number_in_group, 3);
    EXPECT_EQ(turn.placed, 0);
    EXPECT_EQ(w.Label7.caption, "Place Black next to Red");
    click(0, 0, ui::right_button);  // nothing put down yet
    EXPECT_EQ(turn.number_in_group, 3);

    click(15, 10);
    EXPECT_NEAR(x_of(3), 10 + 2 * C(), 1e-12);
    click(0, 0, ui::right_button);
    EXPECT_EQ(turn.bm, 4);
    EXPECT_EQ(turn.bs, 2);
    EXPECT_EQ(w.Label7.caption, "Place Yellow next to Red");
    click(10, 15);
    EXPECT_NEAR(y_of(4), 10 + 2 * C(), 1e-12);
    click(0, 0, ui::right_button);
    EXPECT_EQ(turn.next_shot_state, croquet_stroke);
    EXPECT_EQ(w.Label7.caption, "Blue to croquet Red");
    EXPECT_EQ(fake.beeps, 0);
    ASSERT_EQ(choices.asked.size(), 2u);
    EXPECT_EQ(choices.asked[0].question, "Which ball would you like to place third?");
    EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{"Black ", "Yellow "}));
    EXPECT_EQ(choices.asked[1].question, "Which ball would you like to place Yellow next to?");
    EXPECT_EQ(choices.asked[1].options,
              (std::vector<std::string>{"Red ", "Black ", " Both Red and Black"}));
}

// Red lies by the north boundary with Blue against it to the south and Black to the east: of the
// two spots touching both Red and Black, one is off the lawn and Blue takes the other, so Yellow
// is offered only Red or Black to go against (the soak's seed 9100130 met this by hoop 1, where a
// computer player or a person who chose both could never put Yellow down).
TEST_F(ball_placement, the_last_ball_of_a_group_is_offered_both_only_where_it_fits_against_both) {
    testing::scripted_choices choices(fake);
    group_of_four(10, L() - C());
    click(10, 5);
    click(0, 0, ui::right_button);
    click(15, L() - C());
    EXPECT_NEAR(x_of(3), 10 + 2 * C(), 1e-12);
    click(0, 0, ui::right_button);
    ASSERT_EQ(choices.asked.size(), 2u);
    EXPECT_EQ(choices.asked[1].options, (std::vector<std::string>{"Red ", "Black "}));
    EXPECT_EQ(tvln_f1.Label7.caption, "Place Yellow next to Red");
    click(5, L() - C());
    click(0, 0, ui::right_button);
    EXPECT_EQ(gs.turn_state.next_shot_state, croquet_stroke);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(ball_placement, the_last_ball_of_a_group_can_touch_both_balls_at_sixty_degrees) {
    auto& turn = gs.turn_state;
    testing::place_ball(2, 10, 10);
    testing::place_ball(3, 10 + 2 * C(), 10);
    take_ball_in_hand(4);
    gs.ball_state.ball_status[4] = in_play;
    start_turn(1);
    testing::place_ball(1, 10, 10 - 2 * C());
    turn.croqueted_ball = 2;
    turn.next_shot_state = place_group_4;
    turn.number_in_group = 2;
    turn.bm = 4;
    turn.bs = 5;
    turn.bs1 = 2;
    turn.bs2 = 3;
    click(11, 13);  // north of the pair
    EXPECT_NEAR(x_of(4), 10 + C(), 1e-12);
    EXPECT_NEAR(y_of(4), 10 + std::sqrt(3.0) * C(), 1e-12);
    EXPECT_EQ(turn.bs, 2);
    click(0, 0, ui::right_button);
    EXPECT_EQ(turn.next_shot_state, croquet_stroke);
    EXPECT_EQ(turn.bs1, 0);
    EXPECT_EQ(turn.bs2, 0);
}

TEST_F(ball_placement, a_ball_replaced_on_the_line_stays_near_the_ball_in_its_way) {
    auto& turn = gs.turn_state;
    const double K = (2 * gs.equipment_dimensions.true_ball_radius + 9.0 / 36) * 5;
    struct line_case {
        double bx, by;  // the ball in the way
        double click_x, click_y;
        double x, y;
    };
    const line_case cases[] = {
        {1.2, 1.5, 1.3, 3, 1, 3},   // corner I, nearer the west line
        {1.5, 1.2, 3, 1.3, 3, 1},   // corner I, nearer the south line
        {10, 1, 12, 5, 10 + K, 1},  // the south line, kept within K of the ball
        {27, 20, 20, 21, 27, 21},   // the east line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bx) + " " + std::to_string(c.by));
        testing::place_ball(3, c.bx, c.by);
        testing::place_ball(2, -1, in_hand_y(2));
        testing::place_ball(1, 20, 20);
        start_turn(1);
        turn.next_shot_state = replace_on_line;
        turn.bm = 2;
        turn.bs = 3;
        click(c.click_x, c.click_y);
        EXPECT_NEAR(x_of(2), c.x, 1e-12);
        EXPECT_NEAR(y_of(2), c.y, 1e-12);
    }
    // The stroke had earned a continuation: once the ball is placed, play goes on from there and
    // the position reached is recorded.
    turn.state_before_replacement = single_ball_stroke;
    turn.end_of_go = 0;
    const int before = gs.game_record.position_number;
    tvln_f1.Text2.text.clear();
    click(0, 0, ui::right_button);
    EXPECT_EQ(tvln_f1.Text2.text.rfind("\r\nRed replaced on 9 inch line near Black", 0), 0u);
    EXPECT_EQ(turn.next_shot_state, single_ball_stroke);
    EXPECT_EQ(gs.game_record.position_number, before + 1);
}

TEST_F(ball_placement, a_ball_replaced_within_nine_inches_keeps_clear_of_what_it_may_not_touch) {
    auto& turn = gs.turn_state;
    const auto& sizes = gs.equipment_dimensions;
    start_turn(1);
    gs.ball_state.ball_status[1] = lifted_striker;
    turn.next_shot_state = replace_near_peg;
    click(14, 17.5);  // on the peg
    EXPECT_EQ(turn.placed, 0);
    click(14, 20.5);
    const double limit = (9.0 / 36 + sizes.true_peg_radius + sizes.true_ball_radius) * 5;
    EXPECT_NEAR(x_of(1), 14, 1e-12);
    EXPECT_NEAR(y_of(1), 17.5 + limit, 1e-12);
    tvln_f1.Text2.text = "log";
    click(0, 0, ui::right_button);
    EXPECT_EQ(tvln_f1.Text2.text, "log\r\nBlue replaced within 45 inches of peg");
    EXPECT_EQ(turn.next_shot_state, single_ball_stroke);

    testing::place_ball(3, 5, 1.5);
    start_turn(1);
    gs.ball_state.ball_status[1] = lifted_striker;
    turn.next_shot_state = replace_near_ball;
    turn.bs = 3;
    click(5, 0.5);  // beyond the line rectangle
    EXPECT_EQ(turn.placed, 0);
    click(6, 1.5);
    EXPECT_EQ(turn.placed, 1);
    click(0, 0, ui::right_button);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
    EXPECT_NE(tvln_f1.Text2.text.find("Blue replaced within 45 inches of Black"),
              std::string::npos);

    // Within the 45 inches of a ball beside the peg, but not on the peg.
    testing::place_ball(3, 14, 17.5 - 3 * R());
    start_turn(1);
    gs.ball_state.ball_status[1] = lifted_striker;
    turn.next_shot_state = replace_near_ball;
    turn.placed = 0;
    turn.bs = 3;
    const double y_before = y_of(1);
    click(14, 17.5 - 0.5 * R());
    EXPECT_EQ(turn.placed, 0);
    EXPECT_EQ(y_of(1), y_before);
}

// On a quarter lawn the centre hoops stand 1.75 yd from the peg, within the magnified nine inches
// of it: a striker replaced near the peg is kept out of their uprights (in the game of seed 13527
// Red was put down 0.118 yd inside the east upright of wicket 5, and the next stroke could not
// start).  Where it is clear of them it goes down as before.
TEST_F(ball_placement, a_ball_replaced_near_the_peg_keeps_clear_of_the_centre_hoops) {
    gs.game_options.laws = usca_laws;
    gs.game_options.terminology = wicket_and_stake;
    gs.game_options.lawn_size = quarter_size;
    for (const double magnification : {5.0, 8.0}) {
        SCOPED_TRACE(magnification);
        gs.display_settings.magnification = magnification;
        apply_game_options();
        const double peg_x = W() / 2, peg_y = L() / 2;
        for (int u = 9; u <= 12; ++u) {
            SCOPED_TRACE(u);
            start_turn(1);
            gs.ball_state.ball_status[1] = lifted_striker;
            gs.turn_state.next_shot_state = replace_near_peg;
            fake.messages.clear();
            click(gs.course.upright_x[u], gs.course.upright_y[u]);
            EXPECT_EQ(gs.turn_state.placed, 0);
            const std::string refusal = "Blue cannot be placed there: it would overlap Wicket " +
                                        std::to_string((u + 1) / 2) + ".";
            EXPECT_EQ(fake.message_texts(), std::vector<std::string>{refusal});
        }
        click(peg_x + 1, peg_y);
        EXPECT_EQ(gs.turn_state.placed, 1);
        EXPECT_NEAR(x_of(1), peg_x + 1, 1e-12);
    }
}

// A person's click that a replacement refuses is told what is in the way, with the beep; the
// computer's presses try their spots without a word.
TEST_F(ball_placement, a_refused_replacement_click_says_what_is_in_the_way) {
    auto& turn = gs.turn_state;
    use_laws(usca_laws, 0);
    gs.game_options.terminology = wicket_and_stake;
    gs.lawn_geometry.yard_line_distance = gs.equipment_dimensions.true_ball_radius + 0.25;
    const double d = gs.lawn_geometry.yard_line_distance;
    const double upright_x = gs.course.upright_x[1];
    const double upright_y = gs.course.upright_y[1];
    struct refusal_case {
        int state;
        double black_x, black_y;  // the ball replaced near
        double click_x, click_y;
        const char* message;
    };
    const refusal_case cases[] = {
        {replace_on_line, 10, d, 10 + R(), d,
         "Red cannot be placed there: it would overlap Black."},
        {replace_near_peg, 3, 3, 14, 17.5,
         "Blue cannot be placed there: it would overlap the Stake."},
        {replace_near_ball, 20, 20, 20, 20.1,
         "Blue cannot be placed there: it would overlap Black."},
        {replace_near_ball, 20, 20, 20.9, 20,
         "Blue cannot be placed there: it would overlap Yellow."},
        {replace_near_ball, upright_x, upright_y + 1, upright_x, upright_y,
         "Blue cannot be placed there: it would overlap Wicket 1."},
        {replace_near_ball, 5, 1.5, 5, 0.5,
         "Blue cannot be placed there: it would cross the nine inch line."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        testing::place_ball(3, c.black_x, c.black_y);
        testing::place_ball(4, 21, 20);
        testing::place_ball(2, -1, in_hand_y(2));
        start_turn(1);
        gs.ball_state.ball_status[1] = lifted_striker;
        turn.next_shot_state = c.state;
        turn.bm = 2;
        turn.bs = 3;
        fake.beeps = 0;
        fake.messages.clear();
        click(c.click_x, c.click_y);
        EXPECT_EQ(turn.placed, 0);
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(fake.beeps, 1);

        fake.messages.clear();
        tvln_f1.computer_at_play = -1;
        Form_MouseDown(ui::left_button, 1, c.click_x, c.click_y);
        tvln_f1.computer_at_play = 0;
        EXPECT_EQ(turn.placed, 0);
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(ball_placement, the_plan_view_shows_a_placed_ball_at_once) {
    testing::recording_canvas canvas;
    tvln_f1.attach_canvas(&canvas);
    start_turn(1);
    point_at(5, 3);
    const auto erase_at = canvas.to_pixels(x_of(1), y_of(1));
    canvas.shapes.clear();
    person_mouse_down(ui::left_button, 0, 5, 3);
    const long lawn = gs.drawing_palette.lawn_colour;
    const long blue = gs.ball_state.ball_colours[1];
    const auto erased = canvas.of(testing::drawn_shape::circle, lawn);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].points[0].x, erase_at.x);
    EXPECT_EQ(erased[0].fill, lawn);
    const auto drawn = canvas.of(testing::drawn_shape::circle, blue);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].points[0].x, canvas.to_pixels(5, 1).x);
    EXPECT_EQ(canvas.of(testing::drawn_shape::box, gs.drawing_palette.line_colour).size(), 1u);
    tvln_f1.attach_canvas(nullptr);
}

}  // namespace
}  // namespace tavelin
