#include "tools/movement_construction.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// remaining[b][i]: how far ball b still rolls from its waypoint i, the distances it passes on to
// the balls it hits included; arriving[b][i]: how far it still rolls as it gets to waypoint i,
// which at a hit includes the distance it passes on there.  Ball 0 is the row of no striker.
using distance_table = std::array<std::array<double, last_record_index + 1>, 5>;

struct remaining_table {
    distance_table remaining{};
    distance_table arriving{};
};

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

remaining_table remaining_distances(double deceleration) {
    const auto& store = gs.motion_record_store;
    remaining_table table;
    auto& remaining = table.remaining;
    distance_table passed_at{};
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
        const auto b = static_cast<std::size_t>(event[event_ball]);
        for (int i = 0; i < event[event_ball_waypoint]; ++i)
            remaining[b][static_cast<std::size_t>(i)] += passed_on;
        passed_at[b][static_cast<std::size_t>(event[event_ball_waypoint])] += passed_on;
    }
    for (std::size_t b = 1; b <= 4; ++b) {
        for (std::size_t i = 0; i <= last_record_index; ++i)
            table.arriving[b][i] = remaining[b][i] + passed_at[b][i];
    }
    return table;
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

// Every leg slows the ball uniformly from the speed it leaves with to the speed it arrives with,
// (v - sqrt(v^2 - 2dD)) / D, where v^2 - 2dD is 2D times the distance it still rolls on arrival:
// the last leg brings it to rest, or, for a ball going off, to the speed it leaves the lawn with,
// and a ball arriving at a hit still carries the distance it passes on.  Taken from the distance
// on arrival, the square root's argument is never below zero, even for a leg of no length.
void time_the_legs(int b, const remaining_table& table, double deceleration) {
    auto& records = gs.motion_record_store.motion_records[b];
    const int n = gs.motion_record_store.last_motion_record[b];
    const auto& rest = table.remaining[static_cast<std::size_t>(b)];
    const auto& arriving = table.arriving[static_cast<std::size_t>(b)];
    const auto speed_for = [deceleration](double distance) {
        return std::sqrt(std::max(0.0, 2 * deceleration * distance));
    };
    records[0].time = 0;
    if (n < 1) return;
    head_for(records[0], records[1], speed_for(rest[0]), deceleration);
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto& reached = records[i];
        const auto& left = records[i - 1];
        reached.time = left.time + (left.speed - speed_for(arriving[i])) / deceleration;
        if (k < n) {
            head_for(reached, records[i + 1], speed_for(rest[i]), deceleration);
            reached.status = rolling;
        } else {
            head_for(reached, reached, goes_off(b, n) ? reached.speed : 0, 0);
        }
    }
}

void delay_ball(int b, int from, double delay) {
    auto& records = gs.motion_record_store.motion_records[b];
    for (int i = from; i <= gs.motion_record_store.last_motion_record[b]; ++i)
        records[static_cast<std::size_t>(i)].time += delay;
}

// A ball set moving by a contact waits at rest until the ball that hits it gets there.  When the
// other ball gets to the contact later, moving its clock back would run its time backwards: the
// hitting ball waits at its start instead.
void synchronise_clocks() {
    const auto& movements = gs.user_movements;
    for (int row = 1; row <= movements.event_count; ++row) {
        const auto& event = movements.event_list[static_cast<std::size_t>(row)];
        if (!ball_event(event, true)) continue;
        const int ball = event[event_ball];
        const int object = event[event_object];
        const int contact = event[event_object_waypoint];
        const double delay =
            waypoint_of(ball, event[event_ball_waypoint]).time - waypoint_of(object, contact).time;
        if (delay >= 0) {
            delay_ball(object, contact, delay);
        } else {
            delay_ball(ball, 0, -delay);
        }
    }
}

}  // namespace

void construct_movements() {
    const double deceleration = rolling_deceleration();
    const remaining_table table = remaining_distances(deceleration);
    const auto striker = static_cast<std::size_t>(gs.turn_state.striker);
    view().show_strength(table.remaining[striker][0]);
    for (int b = 1; b <= 4; ++b) time_the_legs(b, table, deceleration);
    synchronise_clocks();
}

}  // namespace tavelin
