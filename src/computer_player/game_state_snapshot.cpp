#include "computer_player/game_state_snapshot.h"

#include <algorithm>

#include "foundation/game_state.h"

namespace tavelin {

game_state_snapshot::game_state_snapshot()
    : balls_(gs.ball_state),
      turn_(gs.turn_state),
      stroke_(gs.stroke_context),
      relief_(gs.special_relief_counters),
      records_(gs.motion_record_store),
      in_place_(*this) {
    auto& store = gs.motion_record_store;
    for (auto& history : store.motion_records) history.fill(motion_record{});
    for (auto& texts : store.motion_texts) texts.clear();
    store.last_motion_record.fill(0);
}

game_state_snapshot::~game_state_snapshot() {
    load();
    gs.motion_record_store = records_;
}

// A stroke writes no record beyond two past each ball's last: the state before an event and the
// event's own, kept even when the stroke stops on a full history.
void game_state_snapshot::blank_used_records() {
    auto& store = gs.motion_record_store;
    for (int b = 1; b <= 4; ++b) {
        const int used = std::min(store.last_motion_record[b] + 2, last_record_index);
        for (int k = 0; k <= used; ++k) {
            store.motion_records[b][k] = motion_record{};
            store.motion_texts[b][k].clear();
        }
    }
    store.last_motion_record.fill(0);
    store.event_type = records_.event_type;
}

void game_state_snapshot::load() {
    put_back();
    gs.stroke_context = stroke_;
    gs.special_relief_counters = relief_;
    blank_used_records();
}

void game_state_snapshot::put_back() {
    gs.ball_state = balls_;
    gs.turn_state = turn_;
}

}  // namespace tavelin
