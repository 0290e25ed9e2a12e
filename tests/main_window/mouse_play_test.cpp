/*
 * Plays placements and strokes through the mouse handlers and checks where the balls go, what is
 * recorded and which clicks are refused. A test first puts gs.turn_state into the situation it
 * needs and fills the text boxes, because the handler decides from these what a click means. The
 * fixture's click moves the pointer and then calls person_mouse_down, which applies the checks
 * meant for a person; the computer and play-back call Form_MouseDown directly. Random numbers,
 * clock, beeps and messages belong to a fake platform, so that results can be computed beforehand.
 */
#include "main_window/mouse_play.h"

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/angles.h"
#include "foundation/texts.h"
#include "main_window/mouse_play_fixture.h"
#include "main_window/stroke_controls.h"
#include "main_window/views.h"
#include "physics/distance_to_speed.h"
#include "physics/split_shot.h"
#include "record/record_slots.h"
#include "record/saved_file.h"

namespace tavelin {
namespace {

using std::numbers::pi;
// Turns degrees into the radians in which bearings are held. A bearing of 0 points up the lawn and
// grows towards larger x, as from_ball takes the sine for x and the cosine for y.
constexpr double degree = pi / 180;

class mouse_play : public testing::mouse_play_test {
  protected:
    // Ball 1 in play at (5, 1), its single-ball stroke due.
    void blue_on_the_lawn() {
        // The turn begins with the ball not yet started, so the state goes from awaiting_ball to
        // new_ball_placed with the left click and to single_ball_stroke with the right click that
        // confirms it. The click at (5, 3) puts the ball on the starting line at y = 1.
        start_turn(1);
        click(5, 3);
        click(0, 0, ui::right_button);
        ASSERT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
    }

    // Blue about to croquet Red from (10, 8), Red lying north of it.
    void blue_to_croquet_red(std::size_t kind) {
        testing::place_ball(1, 10, 8);
        // Two contact radii between the centres make the balls touch, as a croquet stroke
        // requires.
        testing::place_ball(2, 10, 8 + 2 * gs.equipment_dimensions.ball_contact_radius);
        start_turn(1);
        // Set after start_turn, which writes next_shot_state itself and would replace the croquet
        // stroke with a single-ball one.
        gs.turn_state.next_shot_state = croquet_stroke;
        gs.turn_state.croqueted_ball = 2;
        gs.turn_state.end_of_go = 0;
        ui::select_option(tvln_f1.Option2, kind);
        tvln_f1.Text1[0].set_text("20");
    }

    // What a refused click must leave as it was.
    static std::vector<double> game_snapshot() {
        // Ten numbers: two coordinates for each of the four balls, the state and the position
        // number. Snapshots are compared exactly, so even a tiny movement counts as a change.
        std::vector<double> snapshot;
        for (int b = 1; b <= 4; ++b) {
            snapshot.push_back(x_of(b));
            snapshot.push_back(y_of(b));
        }
        snapshot.push_back(gs.turn_state.next_shot_state);
        snapshot.push_back(gs.game_record.position_number);
        return snapshot;
    }
};

TEST_F(mouse_play, a_stroke_is_simulated_and_the_position_recorded_before_and_after_it) {
    blue_on_the_lawn();
    const int before = gs.game_record.position_number;
    tvln_f1.Text1[0].set_text("10");
    // The click gives the direction alone; the distance comes from the strength box. From y = 1 a
    // strength of 10 takes the ball to y = 11, although the click was at y = 20, and the record
    // keeps both the click and the strength.
    click(5, 20);
    EXPECT_NEAR(x_of(1), 5, 1e-9);
    EXPECT_NEAR(y_of(1), 11, 1e-6);
    EXPECT_GT(gs.motion_record_store.last_motion_record[1], 0);
    EXPECT_EQ(gs.game_record.position_number, before + 1);
    EXPECT_EQ(gs.game_record.last_position, before + 1);
    // The position the stroke was played from now holds the stroke.
    const recorded_operation from = testing::mouse_play_test::operation_of(before);
    EXPECT_EQ(from.mouse_button, 1);
    EXPECT_NEAR(from.mouse_x, 5, 1e-9);
    EXPECT_NEAR(from.mouse_y, 20, 1e-9);
    EXPECT_NEAR(from.stroke_direction, 0, 1e-12);
    EXPECT_NEAR(from.strength, 10, 1e-12);
    EXPECT_EQ(testing::mouse_play_test::operation_of(before + 1).mouse_button, 9);
    EXPECT_NE(tvln_f1.Text2.text.find("Position  " + std::to_string(before + 1) + " recorded"),
              std::string::npos);
    EXPECT_EQ(gs.turn_state.end_of_go, 1);
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(mouse_play, a_human_stroke_goes_off_line_and_off_strength_by_the_drawn_errors) {
    blue_on_the_lawn();
    gs.display_settings.perfect_shooting = 0;
    gs.player_entry.handicaps[1][full_game_basis] = 24;
    // Multiplied by 999 the two numbers give 974.5 and 158.5, midway between whole numbers, so
    // floating-point rounding cannot tip a draw into its neighbour. The first is used for the
    // strength and the second for the direction.
    const double u_long = (975 - 0.5) / 999;
    const double u_left = (159 - 0.5) / 999;
    fake.random_numbers = {u_long, u_left};
    tvln_f1.Text1[0].set_text("10");
    click(5, 20);
    EXPECT_TRUE(fake.random_numbers.empty());
    const auto& errors = gs.shooting_errors;
    EXPECT_GT(errors.strength_error, 50);
    EXPECT_LT(errors.direction_error, -4);
    const double travel = std::hypot(x_of(1) - 5, y_of(1) - 1);
    // The strength error is a percentage: an error of 50 would turn the 10 yards into 15.
    EXPECT_NEAR(travel, 10 * (1 + errors.strength_error / 100), 1e-6);
    EXPECT_NEAR(angle_difference(0, bearing_angle(5, 1, x_of(1), y_of(1))),
                errors.direction_error * degree, 1e-9);
    // The record holds the strength and direction after the errors, not the 10 that was typed, so
    // that playing it back needs no new draw. The direction error is negative here, and the
    // bearing is kept positive by adding a full circle: -5 degrees would be stored as 355.
    const recorded_operation from = operation_of(gs.game_record.position_number - 1);
    EXPECT_NEAR(from.strength, travel, 1e-6);
    EXPECT_NEAR(from.stroke_direction, 2 * pi + errors.direction_error * degree, 1e-9);
}

// A single-ball stroke of the first turn starts the game's clock unless it is running; a running
// clock goes on, so that a continuation does not take it back.
TEST_F(mouse_play, the_first_turn_starts_a_stopped_clock_and_a_continuation_is_marked) {
    constexpr long stopped = -1;
    struct clock_case {
        long turns;
        int continuation_before, continuation_after;
        long clock_before;
        bool clock_starts;
    };
    // In the first turn a continuation mark of 1 becomes 2 when its stroke is played, while 2 goes
    // to 0 and 0 stays. The last row shows that a stopped clock is left stopped once the first
    // turn is over.
    const clock_case cases[] = {{1, 0, 0, stopped, true},
                                {1, 1, 2, 7, false},
                                {1, 2, 0, 7, false},
                                {2, 0, 0, 7, false},
                                {2, 0, 0, stopped, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.turns) + " " + std::to_string(c.clock_before));
        // The stroke of the previous case moved the ball, so it is put back. This comes before
        // start_turn, which reads the ball's status to choose the state.
        testing::place_ball(1, 5, 1);
        start_turn(1);
        gs.turn_state.number_of_turns = c.turns;
        gs.turn_state.continuation_bisque = c.continuation_before;
        gs.run_control.game_start_ticks = c.clock_before;
        fake.clock_ms = 5000;
        tvln_f1.Text1[0].set_text("3");
        const int before = gs.game_record.position_number;
        click(5, 20);
        // The position the stroke is played from holds the mark; the end of the turn clears it.
        EXPECT_EQ(recorded_state(before)->turn_state.continuation_bisque, c.continuation_after);
        if (c.clock_starts) {
            EXPECT_GE(gs.run_control.game_start_ticks, 5000);
        } else {
            EXPECT_EQ(gs.run_control.game_start_ticks, c.clock_before);
        }
    }
}

TEST_F(mouse_play, a_jump_stroke_leaves_the_lawn_with_forward_spin_and_less_speed) {
    blue_on_the_lawn();
    tvln_f1.Text1[0].set_text("10");
    tvln_f1.Text1[1].set_text("20");
    click(5, 20);
    const auto& r = gs.motion_record_store.motion_records[1][0];
    // A jump stroke keeps three quarters of the speed a level stroke of the same strength would
    // have. At 20 degrees about 0.34 of that goes into the upward part and 0.94 into the forward
    // part.
    const double speed = distance_to_speed(10) * 0.75;
    EXPECT_EQ(r.motion_status(), airborne);
    EXPECT_NEAR(r.speed, speed, 1e-12);
    EXPECT_NEAR(r.vz, std::sin(20 * degree) * speed, 1e-12);
    EXPECT_NEAR(r.vy, std::cos(20 * degree) * speed, 1e-12);
    // A ball rolling up the lawn without slipping turns at -vy / R about the x axis, so this is
    // forward spin at half the rolling rate.
    EXPECT_NEAR(r.wx, -0.5 * r.vy / R(), 1e-12);
    EXPECT_EQ(r.az, -gs.physics_constants.gravity);
    EXPECT_EQ(operation_of(gs.game_record.position_number - 1).jump_angle, 20);
}

TEST_F(mouse_play, every_kind_of_croquet_stroke_sends_both_balls_where_the_model_says) {
    const double swings[] = {0, 20, -20};
    // Starts at 1 because ratio 0 is the one typed into Text3; the fixed kinds of stroke are 1 to
    // 4. Swinging to both sides of the line and straight along it gives twelve strokes.
    for (std::size_t kind = 1; kind <= 4; ++kind) {
        for (double swing : swings) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(swing));
            blue_to_croquet_red(kind);
            // The starting places are copied before the click, since the click moves both balls
            // and the forecast is measured from where they stood.
            const double sx = x_of(1), sy = y_of(1), cx = x_of(2), cy = y_of(2);
            const double line = bearing_angle(sx, sy, cx, cy);
            const auto [ax, ay] = from_ball(1, line + swing * degree, 5);
            double ds = 0, as = 0, dc = 0, ac = 0;
            // The same model the stroke uses gives a distance and a bearing for each ball, ds and
            // as for the striker, dc and ac for the croqueted ball. The strength of 20 is the one
            // blue_to_croquet_red wrote into the box.
            split_shot_forward(20, gs.croquet_ratios[kind], swing * degree, line, ds, as, dc, ac);
            click(ax, ay);
            EXPECT_NEAR(x_of(1), sx + ds * std::sin(as), 1e-6);
            EXPECT_NEAR(y_of(1), sy + ds * std::cos(as), 1e-6);
            EXPECT_NEAR(x_of(2), cx + dc * std::sin(ac), 1e-6);
            EXPECT_NEAR(y_of(2), cy + dc * std::cos(ac), 1e-6);
            // The croquet stroke earned a continuation.
            EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
            EXPECT_EQ(gs.turn_state.continuation_bisque, 1);
            EXPECT_EQ(tvln_f1.Label7.caption, "Blue to play continuation shot");
            EXPECT_FALSE(tvln_f1.Text3.visible);
            EXPECT_FALSE(tvln_f1.Option2[kind].visible);
            EXPECT_EQ(operation_of(gs.game_record.position_number - 1).croquet_ratio,
                      gs.croquet_ratios[kind]);
        }
    }
}

TEST_F(mouse_play, a_human_croquet_stroke_errs_on_the_line_of_the_balls_not_on_the_aim) {
    blue_to_croquet_red(2);
    gs.display_settings.perfect_shooting = 0;
    gs.player_entry.handicaps[1][full_game_basis] = 24;
    fake.random_numbers = {(500 - 0.5) / 999, (900 - 0.5) / 999};
    const double line = bearing_angle(x_of(1), y_of(1), x_of(2), y_of(2));
    const auto [ax, ay] = from_ball(1, 10 * degree, 5);
    const double cx = x_of(2), cy = y_of(2);
    click(ax, ay);
    const double error = gs.shooting_errors.direction_error * degree;
    EXPECT_GT(error, 0);
    // Red leaves along the line of the centres turned by the error, whatever the aim was. The aim
    // of 10 degrees is recorded unchanged, and because the line itself points to bearing 0, the
    // recorded direction of Red equals the error.
    EXPECT_NEAR(angle_difference(line, bearing_angle(cx, cy, x_of(2), y_of(2))), error, 1e-9);
    const recorded_operation from = operation_of(gs.game_record.position_number - 1);
    EXPECT_NEAR(from.stroke_direction, 10 * degree, 1e-12);
    EXPECT_NEAR(from.croqueted_direction, error, 1e-12);
    EXPECT_EQ(from.jump_angle, 0);
}

TEST_F(mouse_play, strokes_the_controls_cannot_give_are_refused_with_their_messages) {
    struct refusal_case {
        int state;
        const char* strength;
        const char* jump;
        const char* ratio;
        const char* message;  // empty: none
        int beeps;
        const char* strength_after;
        const char* jump_after;
    };
    // A jump angle of 41 is the one entry that gets corrected, to the limit of 40; other refused
    // texts stay as typed. An empty ratio is refused without beep or message, whereas an empty
    // strength or jump angle gives the beep alone.
    const refusal_case cases[] = {
        {single_ball_stroke, "95", "0", "4",
         "The maximum distance that you can hit a ball on this lawn is 94 yards.", 1, "95", "0"},
        {single_ball_stroke, "15", "41", "4",
         "The maximum jump angle you can hit a ball is 40 degrees above the horizontal.", 1, "15",
         "40"},
        {single_ball_stroke, "", "0", "4", "", 1, "", "0"},
        {single_ball_stroke, "0", "0", "4", "", 1, "0", "0"},
        {single_ball_stroke, "15", "", "4", "", 1, "15", ""},
        {croquet_stroke, "15", "0", "11", "The ratio must be between 1 and 10.", 1, "15", "0"},
        {croquet_stroke, "15", "0", "0.5", "The ratio must be between 1 and 10.", 1, "15", "0"},
        {croquet_stroke, "15", "0", "", "", 0, "15", "0"},
        {croquet_stroke, "95", "0", "4",
         "The maximum distance that you can hit a ball on this lawn is 94 yards.", 1, "95", "0"},
    };
    auto& w = tvln_f1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.strength) + " " + c.jump + " " + c.ratio);
        blue_to_croquet_red(2);
        // Replaces the croquet stroke that the helper set up, so that the same position serves for
        // both kinds of stroke.
        gs.turn_state.next_shot_state = c.state;
        w.Text1[0].set_text(c.strength);
        w.Text1[1].text = c.jump;
        w.Text3.text = c.ratio;
        // Serves as a tell-tale: a click that is accepted disables this button, so it must still
        // be enabled after a refusal.
        w.Command3D2.enabled = true;
        const auto before = game_snapshot();
        const recorded_operation operation = gs.recorded_operation;
        // The pointer is moved before the counters are cleared, so that what is counted comes from
        // the click alone.
        point_at(10, 20);
        fake.beeps = 0;
        fake.messages.clear();
        person_mouse_down(ui::left_button, 0, 10, 20);
        EXPECT_EQ(game_snapshot(), before);
        EXPECT_EQ(fake.beeps, c.beeps);
        if (*c.message == '\0') {
            EXPECT_TRUE(fake.messages.empty());
        } else {
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].text, c.message);
            EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
        }
        EXPECT_EQ(w.Text1[0].text, c.strength_after);
        EXPECT_EQ(w.Text1[1].text, c.jump_after);
        EXPECT_EQ(w.Text3.text, c.ratio);
        EXPECT_TRUE(w.Command3D2.enabled);
        // The refusal must come before the click is written into the operation, or the record
        // would show a stroke that was not played.
        EXPECT_EQ(gs.recorded_operation.mouse_x, operation.mouse_x);
    }
}

// The limits themselves belong to the allowed range: 94 yards, 40 degrees and the ratios 1 and 10
// are played, where 95, 41, 0.5 and 11 are refused.
TEST_F(mouse_play, the_largest_values_the_controls_allow_are_played) {
    auto& w = tvln_f1;
    blue_on_the_lawn();
    w.Text1[0].set_text("94");
    w.Text1[1].set_text("40");
    click(5, 20);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(gs.motion_record_store.motion_records[1][0].motion_status(), airborne);
    for (const char* ratio : {"1", "10"}) {
        blue_to_croquet_red(2);
        w.Text3.text = ratio;
        const double x = x_of(2);
        click(10.5, 20);
        EXPECT_GT(std::fabs(x_of(2) - x) + std::fabs(y_of(2) - 8.5), 1) << ratio;
        EXPECT_EQ(gs.croquet_ratios[0], std::stod(ratio));
    }
}

// A recorded stroke played again keeps the strength its shooting error gave it, past the lawn's
// maximum too: the ball starts with the speed of that strength, and the gauge stands full.
TEST_F(mouse_play, a_recorded_strength_past_the_maximum_is_played_again_with_the_gauge_full) {
    auto& w = tvln_f1;
    blue_on_the_lawn();
    const double strength = gs.lawn_friction.max_hit_distance + 20;
    auto& operation = gs.recorded_operation;
    operation.stroke_direction = 0;
    operation.strength = strength;
    operation.jump_angle = 0;
    // The position shown writes the recorded values into the boxes.
    write_exact_strength(strength);
    w.Text1[1].set_text("0");
    // The flag marks the click as play-back, which lifts the strength limit that a person's click
    // would meet. It is cleared straight afterwards so that later clicks are treated normally.
    gs.game_record.replaying_stroke = 1;
    Form_MouseDown(ui::left_button, 0, 5, 20);
    gs.game_record.replaying_stroke = 0;
    // The text after << is evaluated only when the check fails, that is when there is a message to
    // read, so indexing the list is in order.
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.motion_record_store.motion_records[1][0].speed, distance_to_speed(strength));
    EXPECT_EQ(w.Gauge1[0].value, w.Gauge1[0].max);
}

TEST_F(mouse_play, a_croquet_stroke_square_to_the_line_is_refused_with_the_beep_alone) {
    blue_to_croquet_red(2);
    const auto before = game_snapshot();
    click(15, 8);  // due east, the line due north
    EXPECT_EQ(game_snapshot(), before);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.messages.empty());
    // Just inside the right angle, at 89.9 degrees, the stroke is played. The beep count stays at
    // 1 from the refusal before it.
    const auto [ax, ay] = from_ball(1, 89.9 * degree, 5);
    click(ax, ay);
    EXPECT_NE(game_snapshot(), before);
    EXPECT_EQ(fake.beeps, 1);
}

TEST_F(mouse_play, a_right_click_on_a_due_stroke_takes_the_strength_from_the_pointer) {
    blue_on_the_lawn();
    auto& w = tvln_f1;
    w.Command3D2.enabled = true;
    w.Command3D5.enabled = true;
    const auto before = game_snapshot();
    // The pointer is 13.5 - 1 = 12.5 yards from the ball, which becomes the strength. The gauge
    // holds whole yards and shows 12. Nothing is played or recorded as a position, yet the click
    // itself is kept as the current operation.
    click(5, 13.5, ui::right_button);
    EXPECT_EQ(game_snapshot(), before);
    EXPECT_EQ(w.Text1[0].text, "12.5");
    EXPECT_EQ(w.Gauge1[0].value, 12);
    EXPECT_FALSE(w.Command3D2.enabled);
    EXPECT_FALSE(w.Command3D5.enabled);
    EXPECT_EQ(gs.recorded_operation.mouse_button, 2);
    EXPECT_EQ(gs.recorded_operation.mouse_y, 13.5);
}

TEST_F(mouse_play, a_click_needs_the_lawn_a_striker_and_a_pointer_that_allows_it) {
    auto& w = tvln_f1;
    start_turn(1);
    // The window opens with the no-drop pointer: a click before the pointer moved is refused.
    person_mouse_down(ui::left_button, 0, 5, 3);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);

    point_at(5, 3);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    struct area_case {
        double x, y;
        bool refused;
    };
    // Clicks are accepted up to and including one yard outside the lawn on each side; a billionth
    // of a yard further they are refused with a beep. The button's state confirms which way each
    // click went.
    const area_case cases[] = {{-1, 5, false},       {W + 1, 5, false},
                               {5, -1, false},       {5, L + 1, false},
                               {-1 - 1e-9, 5, true}, {W + 1 + 1e-9, 5, true},
                               {5, -1 - 1e-9, true}, {5, L + 1 + 1e-9, true}};
    for (const auto& c : cases) {
        fake.beeps = 0;
        w.Command3D2.enabled = true;
        person_mouse_down(ui::left_button, 0, c.x, c.y);
        EXPECT_EQ(fake.beeps, c.refused ? 1 : 0) << c.x << " " << c.y;
        EXPECT_EQ(w.Command3D2.enabled, c.refused) << c.x << " " << c.y;
    }
    // Without a striker there is nobody to play for, so even a point on the lawn is refused.
    gs.turn_state.striker = 0;
    fake.beeps = 0;
    person_mouse_down(ui::left_button, 0, 5, 3);
    EXPECT_EQ(fake.beeps, 1);
    // Without sound the refusals are silent.
    gs.display_settings.sound = 0;
    person_mouse_down(ui::left_button, 0, 5, 3);
    EXPECT_EQ(fake.beeps, 1);
}

TEST_F(mouse_play, the_computer_and_play_back_click_through_a_no_drop_pointer) {
    auto& w = tvln_f1;
    start_turn(1);
    w.mouse_pointer = ui::no_drop_pointer;
    gs.player_entry.player_auto[1] = -1;
    Form_MouseDown(ui::left_button, 1, 5, 3);
    EXPECT_EQ(w.computer_at_play, -1);
    EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
    EXPECT_EQ(fake.beeps, 0);

    gs.player_entry.player_auto[1] = 0;
    // Cleared together with the automatic player, so that play-back alone can be what lets the
    // next click through.
    w.computer_at_play = 0;
    gs.game_record.replaying_stroke = 1;
    Form_MouseDown(ui::left_button, 1, 20, 3);
    EXPECT_DOUBLE_EQ(x_of(1), 20);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(mouse_play, a_persons_click_waits_for_automatic_play_and_for_the_click_being_played) {
    auto& w = tvln_f1;
    start_turn(1);
    point_at(5, 3);
    // Either flag on its own must hold back a person's click. Each is set for one round and
    // cleared at its end, so the two are tried separately.
    for (int* busy : {&gs.run_control.sequence_running, &w.lawn_click_running}) {
        *busy = -1;
        fake.beeps = 0;
        person_mouse_down(ui::left_button, 0, 5, 3);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);
        *busy = 0;
    }
    // The computer's own clicks go on meanwhile.
    gs.run_control.sequence_running = -1;
    Form_MouseDown(ui::left_button, 1, 5, 3);
    EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
    // The handler clears its own running mark when it finishes; if it stayed set, later clicks by
    // a person would be refused.
    EXPECT_EQ(w.lawn_click_running, 0);
}

TEST_F(mouse_play, a_click_after_the_game_is_over_only_asks_what_is_meant) {
    auto& w = tvln_f1;
    start_turn(1);
    // The pointer is moved while a ball is still awaited, so the click arrives with the cross
    // pointer, and the no-drop pointer found below is the work of the click.
    point_at(5, 3);
    gs.turn_state.next_shot_state = game_over;
    person_mouse_down(ui::left_button, 0, 5, 3);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "????");
    EXPECT_EQ(fake.messages[0].caption, program_title);
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);
    EXPECT_EQ(gs.turn_state.next_shot_state, game_over);
}

TEST_F(mouse_play, the_set_up_frame_and_the_movement_editor_take_the_lawns_clicks) {
    auto& w = tvln_f1;
    start_turn(1);
    point_at(5, 3);
    // While either frame is visible, a click leaves the turn alone and makes no beep: it is passed
    // over, not refused.
    for (auto* frame : {&w.Frame6, &w.Frame7}) {
        frame->visible = true;
        w.Command3D2.enabled = true;
        person_mouse_down(ui::left_button, 0, 5, 3);
        EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);
        EXPECT_TRUE(w.Command3D2.enabled);
        frame->visible = false;
    }
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(mouse_play, a_persons_click_in_the_three_quarter_view_is_taken_to_the_lawn) {
    tvln_f1.menu_view_three_quarter.click();
    start_turn(1);
    // The lawn point (5, 3) is drawn at (6.5, 0.9).
    point_at(6.5, 0.9);
    person_mouse_down(ui::left_button, 0, 6.5, 0.9);
    // The click is converted from the drawn point to the lawn point before it is used or recorded,
    // so the ball and the record get x = 5 and not 6.5. Form_MouseDown takes its point as it is,
    // which would put the ball elsewhere if drawn coordinates were passed to it.
    EXPECT_DOUBLE_EQ(x_of(1), 5);
    EXPECT_DOUBLE_EQ(y_of(1), 1);
    EXPECT_EQ(gs.recorded_operation.mouse_x, 5);
    // The computer's clicks are lawn yards in every view.
    Form_MouseDown(ui::left_button, 1, 9, 3);
    EXPECT_DOUBLE_EQ(x_of(1), 9);
}

TEST_F(mouse_play, play_back_replays_the_recorded_stroke_and_stops_after_the_animation) {
    blue_on_the_lawn();
    gs.display_settings.perfect_shooting = 0;
    fake.random_numbers = {(900 - 0.5) / 999, (100 - 0.5) / 999};
    tvln_f1.Text1[0].set_text("12");
    click(9, 15);
    const double x = x_of(1), y = y_of(1);
    const int after = gs.game_record.position_number;
    // Errors and operation are copied now, because loading the earlier position and playing the
    // stroke again write to the same shared state.
    const auto errors = gs.shooting_errors;
    const recorded_operation operation = operation_of(after - 1);

    ASSERT_TRUE(reload_recorded_position(after - 1));
    EXPECT_DOUBLE_EQ(y_of(1), 1);
    // Taken after the earlier position is loaded and compared after the replay: play-back moves on
    // to the next position number but must leave the stored records as they are.
    const auto record = record_slots();
    gs.game_record.replaying_stroke = 1;
    Form_MouseDown(operation.mouse_button, 1, operation.mouse_x, operation.mouse_y);
    gs.game_record.replaying_stroke = 0;
    EXPECT_DOUBLE_EQ(x_of(1), x);
    EXPECT_DOUBLE_EQ(y_of(1), y);
    EXPECT_EQ(gs.shooting_errors.direction_error, errors.direction_error);
    EXPECT_EQ(gs.game_record.position_number, after);
    EXPECT_EQ(record_slots(), record);

    // A recorded confirmation is not replayed.
    gs.turn_state.next_shot_state = new_ball_placed;
    gs.turn_state.placed = 1;
    gs.game_record.replaying_stroke = 1;
    // In the record a right click stands for a confirmation. During play-back it does nothing, so
    // the placed ball stays unconfirmed.
    Form_MouseDown(ui::right_button, 1, 0, 0);
    gs.game_record.replaying_stroke = 0;
    EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
}

TEST_F(mouse_play, a_roquet_leads_to_placing_the_striker_for_the_croquet_stroke) {
    auto& w = tvln_f1;
    testing::place_ball(2, 10, 14);
    testing::place_ball(1, 10, 10);
    start_turn(1);
    gs.turn_state.end_of_go = 0;
    w.Text1[0].set_text("10");
    // Red stands 4 yards ahead and the strength is 10, so Blue reaches it. The roquet takes Blue
    // in hand and names Red as the ball to croquet, and the next click means a placement, not a
    // stroke.
    click(10, 20);
    EXPECT_EQ(gs.turn_state.next_shot_state, place_for_croquet);
    EXPECT_EQ(gs.turn_state.croqueted_ball, 2);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_hand);
    EXPECT_EQ(w.Label7.caption, "Place Blue next to Red");

    // Blue goes against Red on the side of the click, and the croquet stroke is due.
    const double rx = x_of(2), ry = y_of(2);
    // The click is 3 yards from Red but fixes just the side: Blue is put on the line towards it at
    // two contact radii, so that the balls touch.
    click(rx - 3, ry);
    const double C = gs.equipment_dimensions.ball_contact_radius;
    EXPECT_NEAR(x_of(1), rx - 2 * C, 1e-12);
    EXPECT_NEAR(y_of(1), ry, 1e-12);
    const int placed_at = gs.game_record.position_number;
    // Until this confirmation the placement can still be changed. Confirming it puts Blue back in
    // play, brings up the controls for the ratio in place of the second gauge, and records one
    // more position.
    click(0, 0, ui::right_button);
    EXPECT_EQ(gs.turn_state.next_shot_state, croquet_stroke);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
    EXPECT_EQ(w.Label7.caption, "Blue to croquet Red");
    EXPECT_TRUE(w.Option2[2].value);
    EXPECT_EQ(w.Text3.text, "4");
    EXPECT_EQ(gs.croquet_ratios[0], 4);
    for (auto* shown :
         std::initializer_list<ui::control*>{&w.Option2[1], &w.Option2[4], &w.Panel3D7, &w.Text3})
        EXPECT_TRUE(shown->visible);
    EXPECT_FALSE(w.Gauge1[1].visible);
    EXPECT_EQ(gs.game_record.position_number, placed_at + 1);

    // A croquet stroke that roquets nothing earns the continuation stroke.
    w.Text1[0].set_text("8");
    // The stroke is aimed away from other balls. Once it is over the croqueted ball is forgotten
    // and the controls change back for a single-ball stroke.
    click(rx + 10, ry);
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
    EXPECT_FALSE(w.Text3.visible);
    EXPECT_TRUE(w.Gauge1[1].visible);
    EXPECT_EQ(gs.turn_state.croqueted_ball, 0);
}

}  // namespace
}  // namespace tavelin
