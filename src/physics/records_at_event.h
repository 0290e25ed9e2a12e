#pragma once
// The records an event begins for each ball it concerns.

#include "foundation/game_state.h"
#include "physics/free_motion.h"

namespace tavelin {

// Ball b's state at the event time t, written as its next record.  A moving ball is then the
// responsibility of the striker's side.  Every event writes one; defined here to be inlined.
inline void advance_to_event(int b, double t) {
    auto& store = gs.motion_record_store;
    const int k = store.last_motion_record[b];
    const auto& r = store.motion_records[b][k];
    if (r.moving()) {
        gs.ball_state.ball_corner[b] = 0;
        gs.ball_state.responsible_side[b] = gs.ball_state.ball_side[gs.turn_state.striker];
    }
    store.motion_records[b][k + 1] = state_at(r, t);
}

// The state just before the event, just written, stays as a record of its own with the text that
// names the event (`other` is the other ball of a ball contact); the event changes a copy.
void keep_state_before_event(int b, int event_type, int other);

}  // namespace tavelin
