#include "tools/movement_construction.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

// remaining[b][i]: how far ball b still rolls from its waypoint i, the distances it passes on to
// the balls it hits included.  Ball 0 is the row of no striker.
using distance_table = std::array<std::array<double, last_record_index + 1>, 5>;

double rolling_deceleration() {
    return gs.lawn_friction.mu_rolling * gs.physics_constants.gravity;
}

bool goes_off(int b, int waypoint) {
    return gs.motion_record_store.motion_texts[b][static_cast<std::size_t>(waypoint)].starts_with(
        "Goes off");
}

const motion_record& waypoint_of(int b, int i) {
    return gs.motion_record_store.motion_records[b][static_cast<std::size_t>(i)];
}

double leg_length(int b, int from) {
    const motion_record& start = waypoint_of(b, from);
    const motion_record& end = waypoint_of(b, from + 1);
    return std::hypot(end.x - start.x, end.y - start.y);
}

// An event between two balls; a position read from a file may name an object that is no ball.
bool ball_event(const std::array<int, 6>& row, bool collisions_too) {
    const int kind = row[event_kind];
    const bool hit =
        kind == movement_event_kinds::roquet || kind == movement_event_kinds::hits_ball;
    const bool wanted = hit || (collisions_too && kind == movement_event_kinds::collision);
    return wanted && row[event_object] >= 1 && row[event_object] <= 4;
}

distance_table remaining_distances(double deceleration) {
    const auto& store = gs.motion_record_store;
    distance_table remaining{};
    for (int b = 1; b <= 4; ++b) {
        const int n = store.last_motion_record[b];
        auto& rest = remaining[static_cast<std::size_t>(b)];
        const double speed = waypoint_of(b, n).speed;
        // A ball that goes off still rolls beyond the boundary at the speed it leaves with.
        rest[static_cast<std::size_t>(n)] = goes_off(b, n) ? speed * speed / (2 * deceleration) : 0;
        for (int i = n - 1; i >= 0; --i)
            rest[static_cast<std::size_t>(i)] =
                leg_length(b, i) + rest[static_cast<std::size_t>(i + 1)];
    }
    // From the last event back, so that a chain of hits reaches the ball that started it.
    const auto& movements = gs.user_movements;
    for (int row = movements.event_count; row >= 1; --row) {
        const auto& event = movements.event_list[static_cast<std::size_t>(row)];
        if (!ball_event(event, false)) continue;
        const double passed_on = remaining[static_cast<std::size_t>(event[event_object])]
                                          [static_cast<std::size_t>(event[event_object_waypoint])];
        auto& rest = remaining[static_cast<std::size_t>(event[event_ball])];
        for (int i = 0; i < event[event_ball_waypoint]; ++i)
            rest[static_cast<std::size_t>(i)] += passed_on;
    }
    return remaining;
}

// The ball leaves `start` towards `end` at `speed`, slowing uniformly; a leg of no length leaves
// it without velocity or deceleration.
void head_for(motion_record& start, const motion_record& end, double speed, double deceleration) {
    start.speed = speed;
    const double d = std::hypot(end.x - start.x, end.y - start.y);
    const double ux = d > 0 ? (end.x - start.x) / d : 0;
    const double uy = d > 0 ? (end.y - start.y) / d : 0;
    start.vx = speed * ux;
    start.vy = speed * uy;
    start.vz = 0;
    start.ax = -deceleration * ux;
    start.ay = -deceleration * uy;
    start.az = 0;
}

void time_the_legs(int b, const std::array<double, last_record_index + 1>& rest,
                   double deceleration) {
    auto& records = gs.motion_record_store.motion_records[b];
    const int n = gs.motion_record_store.last_motion_record[b];
    records[0].time = 0;
    if (n < 1) return;
    const auto speed_at = [&](int i) {
        return std::sqrt(2 * deceleration * rest[static_cast<std::size_t>(i)]);
    };
    head_for(records[0], records[1], speed_at(0), deceleration);
    for (int k = 1; k <= n; ++k) {
        auto& reached = records[static_cast<std::size_t>(k)];
        const auto& left = records[static_cast<std::size_t>(k - 1)];
        const double d = leg_length(b, k - 1);
        const double v = left.speed;
        // The last leg ends at rest; the square root is kept from rounding below zero.
        const double leg_time =
            k < n ? (v - std::sqrt(std::max(0.0, v * v - 2 * d * deceleration))) / deceleration
                  : std::sqrt(2 * d / deceleration);
        reached.time = left.time + leg_time;
        if (k < n) {
            head_for(reached, records[static_cast<std::size_t>(k + 1)], speed_at(k), deceleration);
            reached.status = rolling;
        } else {
            head_for(reached, reached, goes_off(b, n) ? reached.speed : 0, 0);
        }
    }
}

// A ball set moving by a contact waits at rest until the ball that hits it gets there.
void synchronise_clocks() {
    auto& store = gs.motion_record_store;
    const auto& movements = gs.user_movements;
    for (int row = 1; row <= movements.event_count; ++row) {
        const auto& event = movements.event_list[static_cast<std::size_t>(row)];
        if (!ball_event(event, true)) continue;
        const int object = event[event_object];
        const int contact = event[event_object_waypoint];
        auto& records = store.motion_records[object];
        const double delay = waypoint_of(event[event_ball], event[event_ball_waypoint]).time -
                             records[static_cast<std::size_t>(contact)].time;
        for (int i = contact; i <= store.last_motion_record[object]; ++i)
            records[static_cast<std::size_t>(i)].time += delay;
    }
}

}  // namespace

void construct_movements() {
    const double deceleration = rolling_deceleration();
    const distance_table remaining = remaining_distances(deceleration);
    const int striker = gs.turn_state.striker;
    view().strength_box().set_text(
        plain_number_text(remaining[static_cast<std::size_t>(striker)][0]));

    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        time_the_legs(b, remaining[static_cast<std::size_t>(b)], deceleration);
        balls.ball_corner[b] = 0;
        balls.responsible_side[b] = balls.ball_side[striker];
        for (int c = 1; c <= 4; ++c) {
            balls.contact_matrix[b][c] = 0;
            balls.contact_matrix[c][b] = 0;
        }
    }
    synchronise_clocks();
}

}  // namespace tavelin
