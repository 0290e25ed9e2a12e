/*
 * Fills record 0 of the balls, from which the simulation of a stroke runs. write_resting_records
 * has to come first: the two start functions set only the motion, and rely on the position and the
 * zeros it leaves.
 */
#include "physics/stroke_start.h"

#include <cmath>

#include "foundation/game_state.h"
#include "physics/distance_to_speed.h"

namespace tavelin {

namespace {

motion_record& first_record(int b) {
    return gs.motion_record_store.motion_records[b][0];
}

}  // namespace

void write_resting_records() {
    for (int b = 1; b <= 4; ++b) {
        auto& r = first_record(b);
        r = motion_record{};
        r.x = gs.ball_state.ball_x[b];
        r.y = gs.ball_state.ball_y[b];
    }
}

void start_sliding(int b, double distance, double bearing) {
    auto& r = first_record(b);
    const double deceleration = gs.lawn_friction.mu_sliding * gs.physics_constants.gravity;
    r.speed = distance_to_speed(distance);
    // Bearings run clockwise from north, so the sine goes with x: a bearing of pi/2 sends the ball
    // along +x.
    r.vx = std::sin(bearing) * r.speed;
    r.vy = std::cos(bearing) * r.speed;
    r.ax = -deceleration * std::sin(bearing);
    r.ay = -deceleration * std::cos(bearing);
    r.status = sliding;
}

void start_single_ball(int b, double speed, double bearing, double jump, double maximum_jump) {
    auto& r = first_record(b);
    const double g = gs.physics_constants.gravity;
    const double f = jump / maximum_jump;
    const double j = jump * gs.physics_constants.pi / 180;
    r.speed = speed;
    r.vx = std::cos(j) * std::sin(bearing) * speed;
    r.vy = std::cos(j) * std::cos(bearing) * speed;
    if (j > 0) {
        const double R = gs.equipment_dimensions.ball_radius;
        r.vz = std::sin(j) * speed;
        r.az = -g;
        // Natural roll has wx = -vy / R and wy = vx / R; f scales it, so half the maximum jump
        // gives half that spin.
        r.wx = -f * r.vy / R;
        r.wy = f * r.vx / R;
        r.status = airborne;
    } else {
        r.ax = -gs.lawn_friction.mu_sliding * g * std::sin(bearing);
        r.ay = -gs.lawn_friction.mu_sliding * g * std::cos(bearing);
        r.status = sliding;
    }
}

}  // namespace tavelin
