#pragma once
// Strokes set up by hand for the physics tests and the benchmark: a full-size lawn at the
// default magnification with the 26-point course, balls put where a case wants them, and the
// first motion record of a struck ball as the mallet gives it.  Header only, so that the
// benchmark program can use it without the test framework.

#include <cmath>

#include "foundation/game_state.h"
#include "physics/distance_to_speed.h"

namespace tavelin::testing {

inline constexpr double maximum_jump_angle = 40;  // degrees, the jump gauge's maximum

// The geometry the game options give a full-size lawn, magnification 5 and the standard hoop
// clearance; start-up has filled the constants and the word tables.
inline void lay_out_test_lawn() {
    auto& lawn = gs.lawn_geometry;
    lawn.lawn_length = 35;
    lawn.lawn_width = 28;
    const double L = lawn.lawn_length, W = lawn.lawn_width;
    constexpr double magnification = 5;
    auto& sizes = gs.equipment_dimensions;
    sizes.true_ball_radius = 3.625 / 72;
    sizes.true_upright_radius = 0.625 / 72;
    sizes.true_peg_radius = 1.5 / 72;
    sizes.ball_radius = sizes.true_ball_radius * magnification;
    sizes.ball_contact_radius = sizes.ball_radius + 0.000001;
    sizes.upright_radius = sizes.true_upright_radius * magnification;
    sizes.peg_radius = sizes.true_peg_radius * magnification;
    sizes.hoop_clearance_width = magnification * 4 / 32.0 / 36;
    sizes.upright_offset =
        magnification * 3.625 / 72 + sizes.hoop_clearance_width / 2 + sizes.upright_radius;
    auto& course = gs.course;
    const double hoops[7][2] = {{0, 0},
                                {W / 4, L / 5},
                                {W / 4, 4 * L / 5},
                                {3 * W / 4, 4 * L / 5},
                                {3 * W / 4, L / 5},
                                {W / 2, 3 * L / 10},
                                {W / 2, 7 * L / 10}};
    for (int h = 1; h <= 6; ++h) {
        course.hoop_x[h] = hoops[h][0];
        course.hoop_y[h] = hoops[h][1];
        course.upright_x[2 * h - 1] = hoops[h][0] - sizes.upright_offset;
        course.upright_x[2 * h] = hoops[h][0] + sizes.upright_offset;
        course.upright_y[2 * h - 1] = course.upright_y[2 * h] = hoops[h][1];
    }
    constexpr int circuit[13] = {0, 1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5};
    for (int point = 1; point <= 12; ++point) {
        course.point_hoop[point] = circuit[point];
        course.point_direction[point] = (point - 1) % 4 < 2 ? 1 : -1;
    }
    gs.game_options.game_type = 1;
    gs.game_options.winning_points = 26;
    gs.game_options.points_per_ball = 13;
    gs.game_options.is_golf_game = 0;
    gs.display_settings.magnification = magnification;
}

// Every ball off the lawn, not yet in play, with no history; ball b's turn to play.
inline void clear_lawn(int striker = 1) {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        balls.ball_status[b] = not_started;
        balls.ball_x[b] = -1;
        balls.ball_y[b] = 2 + (9 - 2 * b) * 1.1 * gs.equipment_dimensions.ball_radius;
        balls.next_point[b] = 1;
    }
    gs.turn_state.striker = striker;
    gs.turn_state.next_shot_state = single_ball_stroke;
    gs.turn_state.end_of_go = 1;
}

inline void place_ball(int b, double x, double y) {
    gs.ball_state.ball_status[b] = in_play;
    gs.ball_state.ball_x[b] = x;
    gs.ball_state.ball_y[b] = y;
}

// Record 0 of every ball: where it lies, at rest.
inline void write_resting_records() {
    auto& store = gs.motion_record_store;
    for (int b = 1; b <= 4; ++b) {
        auto& r = store.motion_records[b][0];
        r = motion_record{};
        r.x = gs.ball_state.ball_x[b];
        r.y = gs.ball_state.ball_y[b];
    }
}

// Ball b struck with the strength in yards along the bearing (radians), jumping at the angle in
// degrees, as a single-ball stroke starts it.
inline void strike_ball(int b, double strength, double bearing, double jump = 0) {
    auto& r = gs.motion_record_store.motion_records[b][0];
    const double R = gs.equipment_dimensions.ball_radius;
    const double g = gs.physics_constants.gravity;
    const double f = jump / maximum_jump_angle;
    const double j = jump * gs.physics_constants.pi / 180;
    const double speed = distance_to_speed(strength) * (1 - jump / maximum_jump_angle / 2);
    r.speed = speed;
    r.vx = std::cos(j) * std::sin(bearing) * speed;
    r.vy = std::cos(j) * std::cos(bearing) * speed;
    if (j > 0) {
        r.vz = std::sin(j) * speed;
        r.az = -g;
        r.wx = -f * r.vy / R;
        r.wy = f * r.vx / R;
        r.status = airborne;
    } else {
        r.ax = -gs.lawn_friction.mu_sliding * g * std::sin(bearing);
        r.ay = -gs.lawn_friction.mu_sliding * g * std::cos(bearing);
        r.status = sliding;
    }
}

}  // namespace tavelin::testing
