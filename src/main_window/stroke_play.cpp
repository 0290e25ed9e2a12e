#include "main_window/stroke_play.h"

#include <cmath>

#include "foundation/angles.h"
#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "laws/end_of_turn.h"
#include "laws/replacement.h"
#include "main_window/main_window.h"
#include "main_window/plan_view.h"
#include "main_window/stroke_animation.h"
#include "main_window/stroke_controls.h"
#include "main_window/views.h"
#include "physics/distance_to_speed.h"
#include "physics/event_records.h"
#include "physics/shooting_errors.h"
#include "physics/simulate_stroke.h"
#include "physics/split_shot.h"
#include "physics/stroke_start.h"
#include "physics/trajectory_sampling.h"
#include "record/record_position.h"

namespace tavelin {

namespace {

bool replaying() {
    return gs.game_record.replaying_stroke == 1;
}

double striker_handicap() {
    const int player = gs.ball_state.ball_player[gs.turn_state.striker];
    return gs.player_entry.handicaps[static_cast<std::size_t>(player)]
                                    [static_cast<std::size_t>(gs.game_options.handicap_basis)];
}

double bearing_from_striker(double x, double y) {
    const int striker = gs.turn_state.striker;
    return bearing_angle(gs.ball_state.ball_x[striker], gs.ball_state.ball_y[striker], x, y);
}

bool laws_ask_for_placement(int state) {
    return state == game_over || state == replace_near_peg ||
           (state >= place_group_2 && state <= place_group_4);
}

// After a croquet stroke: a continuation, the next croquet stroke for a ball roqueted in it, or
// the turn over.  A game that has just ended stays over, and balls the laws have left to be
// placed are placed first.
void croquet_ending() {
    auto& turn = gs.turn_state;
    if (laws_ask_for_placement(turn.next_shot_state)) return;
    if (turn.croqueted_ball == 0 && turn.end_of_go == 0) {
        tvln_f1.Label7.caption = ball_name(turn.striker) + " to play continuation shot";
        turn.continuation_bisque = 1;
        turn.next_shot_state = single_ball_stroke;
    } else if (turn.croqueted_ball > 0 && turn.end_of_go == 0) {
        turn.next_shot_state = place_for_croquet;
    } else {
        turn.croqueted_ball = 0;
        turn.end_of_go = 0;
    }
}

// The replacement has left a ball for the user to place before play can go on.
bool waits_for_placement(bool croquet) {
    const auto& turn = gs.turn_state;
    const int state = turn.next_shot_state;
    return croquet ? state == replace_on_line && turn.bs > 0
                   : state == replace_on_line || state == replace_near_ball;
}

// Once the balls are back: the end of the turn, the redraw, what a croquet stroke leads to, and
// the position reached.  The law buttons, hidden while the croquet stroke was due, are shown
// again for whatever comes next, the bisque at the end of the turn among them.
void finish_stroke_sequence(bool croquet) {
    process_end_of_go();
    redraw_lawn();
    if (croquet) croquet_ending();
    button_set();
    record_position(1);
}

// What follows every stroke: the simulation, its samples and animation, then (unless a recorded
// stroke is replayed) the laws, the redraw and the new position.  It stops early when the laws
// leave a ball for the user to place; the click that confirms it runs the rest.  False when it
// stopped early.
bool run_stroke_sequence(bool croquet) {
    ++tvln_f1.strokes_played;
    simulate_stroke();
    createpb();
    animate_stroke();
    if (replaying()) return false;
    return settle_played_stroke(croquet);
}

// The position the stroke is played from, recorded again as it stands, its claim and removal
// buttons included, which the stroke then shuts.
void record_position_played_from() {
    record_position(0);
    shut_claim_and_removal();
}

}  // namespace

void shut_claim_and_removal() {
    tvln_f1.Command3D2.enabled = false;
    tvln_f1.Command3D5.enabled = false;
}

bool settle_played_stroke(bool croquet) {
    tvln_f1.instruction_after_stroke = tvln_f1.Label7.caption;
    replace_balls_after_stroke();
    if (waits_for_placement(croquet)) {
        tvln_f1.croquet_sequence_waiting = croquet ? -1 : 0;
        return false;
    }
    finish_stroke_sequence(croquet);
    return true;
}

void clear_stroke_records() {
    auto& store = gs.motion_record_store;
    for (auto& history : store.motion_records) history.fill(motion_record{});
    store.last_motion_record.fill(0);
    clear_sampled_trajectory();
}

bool resume_stroke_sequence() {
    auto& turn = gs.turn_state;
    turn.next_shot_state = turn.state_before_replacement;
    // What was put down was the replaced ball: of the placement the stroke left (the striker in
    // hand for its croquet) nothing is down yet.
    turn.placed = 0;
    // The placement's prompt gives way to what the stroke had left to do; the rest of the
    // replacement and the end of the turn may say otherwise.
    tvln_f1.Label7.caption = tvln_f1.instruction_after_stroke;
    replace_balls_after_stroke();
    const bool croquet = tvln_f1.croquet_sequence_waiting != 0;
    if (waits_for_placement(croquet)) return false;
    finish_stroke_sequence(croquet);
    return true;
}

bool play_single_ball_stroke(double x, double y) {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    auto& operation = gs.recorded_operation;

    double direction = operation.stroke_direction;
    double strength = operation.strength;
    double jump = operation.jump_angle;
    if (!replaying()) {
        direction = bearing_from_striker(x, y);
        strength = strength_in_box();
        jump = numeric_value(w.Text1[1].text);
        apply_shooting_errors(strength, direction, striker_handicap());
        operation.stroke_direction = direction;
        operation.strength = strength;
        operation.jump_angle = jump;
    }
    double speed = distance_to_speed(strength);
    turn.continuation_bisque = turn.continuation_bisque == 1 ? 2 : 0;
    record_position_played_from();
    // The game clock starts with the first turn's first single-ball stroke, or with the first
    // one after the record was stepped back to a position before the clock started; a later
    // stroke of that turn (a continuation, or one after Set Up Position) leaves it running.  The
    // position the stroke is played from keeps the time its clock showed, and a stroke played
    // again from the record leaves the clock to the recorded positions.
    if (turn.number_of_turns == 1 && !replaying()) start_game_clock();
    // The laws of the stroke clear it when the stroke earns another.
    turn.end_of_go = 1;

    const double maximum_jump = w.Gauge1[1].max;
    speed *= 1 - jump / maximum_jump / 2;
    write_resting_records();
    start_single_ball(turn.striker, speed, direction, jump, maximum_jump);
    if (current_view() == view_mode::plan) draw_mallet_swing(direction);
    return run_stroke_sequence(false);
}

bool play_croquet_stroke(double x, double y) {
    auto& turn = gs.turn_state;
    auto& operation = gs.recorded_operation;
    const double pi = gs.physics_constants.pi;

    double aim = operation.stroke_direction;
    double line = operation.croqueted_direction;
    double strength = operation.strength;
    if (!replaying()) {
        const int croqueted = turn.croqueted_ball;
        aim = bearing_from_striker(x, y);
        line =
            bearing_from_striker(gs.ball_state.ball_x[croqueted], gs.ball_state.ball_y[croqueted]);
        strength = strength_in_box();
        // The error falls on the line of the two balls and on the strength, never on the aim.
        apply_shooting_errors(strength, line, striker_handicap());
        operation.stroke_direction = aim;
        operation.croqueted_direction = line;
        operation.strength = strength;
        operation.jump_angle = 0;
    }
    double angle = aim - line;
    if (angle > pi) angle -= 2 * pi;
    if (angle <= -pi) angle += 2 * pi;
    if (std::fabs(angle) > pi / 2 - 1e-12) {
        shut_claim_and_removal();
        beep_if_sound();
        return true;
    }

    record_position_played_from();
    show_croquet_controls(false);
    button_set();
    write_resting_records();
    double striker_distance = 0, striker_bearing = 0, croqueted_distance = 0, croqueted_bearing = 0;
    split_shot_forward(strength, gs.croquet_ratios[0], angle, line, striker_distance,
                       striker_bearing, croqueted_distance, croqueted_bearing);
    start_sliding(turn.striker, striker_distance, striker_bearing);
    start_sliding(turn.croqueted_ball, croqueted_distance, croqueted_bearing);
    if (current_view() == view_mode::plan) draw_mallet_swing(aim);
    return run_stroke_sequence(true);
}

}  // namespace tavelin
