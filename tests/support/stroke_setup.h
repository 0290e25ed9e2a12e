#pragma once
// Strokes set up by hand for the physics tests and the benchmark: the lawn of the default options,
// balls put where a case wants them, and the first motion record of a struck ball as the mallet
// gives it.  Header only, so that the benchmark program can use it without the test framework.

#include <utility>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "physics/distance_to_speed.h"
#include "physics/stroke_start.h"

namespace tavelin::testing {

inline constexpr double maximum_jump_angle = 40;  // degrees, the jump gauge's maximum

// The lawn, equipment and course of the default options: a full-size lawn, magnification 5, the
// standard hoop clearance and the 26-point game; start-up must have run.
inline void lay_out_test_lawn() {
    apply_game_options();
}

// Every ball off the lawn, not yet in play, for its first hoop, with no history of the game: no
// roquets, points, deadness or contacts; ball b's turn to play a single-ball stroke.
inline void clear_lawn(int striker = 1) {
    auto& balls = gs.ball_state;
    auto names = std::move(balls.ball_colour_names);
    const auto sides = balls.ball_side;
    const auto players = balls.ball_player;
    const auto colours = balls.ball_colours;
    balls = ball_state{};
    balls.ball_colour_names = std::move(names);
    balls.ball_side = sides;
    balls.ball_player = players;
    balls.ball_colours = colours;
    for (int b = 1; b <= 4; ++b) {
        park_ball(b);
        balls.next_point[b] = 1;
        balls.next_point_at_turn_start[b] = 1;
    }
    gs.turn_state = turn_state{};
    gs.special_relief_counters = special_relief_counters{};
    gs.turn_state.striker = striker;
    gs.turn_state.next_shot_state = single_ball_stroke;
    gs.turn_state.end_of_go = 1;
}

inline void place_ball(int b, double x, double y) {
    gs.ball_state.ball_status[b] = in_play;
    gs.ball_state.ball_x[b] = x;
    gs.ball_state.ball_y[b] = y;
}

// Ball b struck with the strength in yards along the bearing (radians), jumping at the angle in
// degrees, as a single-ball stroke starts it.
inline void strike_ball(int b, double strength, double bearing, double jump = 0) {
    const double speed = distance_to_speed(strength) * (1 - jump / maximum_jump_angle / 2);
    start_single_ball(b, speed, bearing, jump, maximum_jump_angle);
}

}  // namespace tavelin::testing
