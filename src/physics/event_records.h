#pragma once
// Short ways to the records that the search reads and the handlers change.

#include <cmath>
#include <string>

#include "foundation/game_state.h"
#include "foundation/motion_record.h"

namespace tavelin {

// The symbols of the equations of motion, read from the shared state.
struct lawn_physics {
    double R;  // magnified ball radius
    double g;
    double mu_sliding;
    double mu_rolling;
};

inline lawn_physics current_lawn_physics() {
    return {gs.equipment_dimensions.ball_radius, gs.physics_constants.gravity,
            gs.lawn_friction.mu_sliding, gs.lawn_friction.mu_rolling};
}

// The record in which ball b is now moving (or lies).
inline motion_record& last_record(int b) {
    auto& store = gs.motion_record_store;
    return store.motion_records[b][store.last_motion_record[b]];
}

// The record that the event being handled begins for ball b, and its text.
inline motion_record& own_record(int b) {
    auto& store = gs.motion_record_store;
    return store.motion_records[b][store.last_motion_record[b] + 1];
}

// Ball b's next point is the peg (or the stake).
inline bool is_rover(int b) {
    return gs.ball_state.next_point[b] == gs.game_options.points_per_ball;
}

inline const std::string& ball_name(int b) {
    return gs.ball_state.ball_colour_names[b];
}

// -1, 0 or +1: the cut-back of a friction impulse compares the slip's sign before and after.
inline int sign_of(double x) {
    return (x > 0) - (x < 0);
}

inline std::string& own_text(int b) {
    auto& store = gs.motion_record_store;
    return store.motion_texts[b][store.last_motion_record[b] + 1];
}

// Whether ball b's records of the event being handled, the one before it and its own, hold
// numbers only.
inline bool event_records_finite(int b) {
    auto& store = gs.motion_record_store;
    const int last = store.last_motion_record[b];
    for (int k = last; k <= last + 1; ++k) {
        const auto& r = store.motion_records[b][k];
        for (int field = 1; field <= 15; ++field) {
            if (!std::isfinite(r.field(field))) return false;
        }
    }
    return true;
}

}  // namespace tavelin
