/*
 * Splits an event's record in two, the state just before it and a copy for the event to change,
 * and words the text of the first.
 */
#include "physics/records_at_event.h"

#include <string>

#include "physics/event_records.h"

namespace tavelin {

namespace {

// The text of the record that holds a ball's state just before its event.
void write_before_text(int b, int event_type, int other) {
    // Slot last + 1 is the before-state only until `last_motion_record` moves on, so the text is
    // written first.
    auto& text =
        gs.motion_record_store.motion_texts[b][gs.motion_record_store.last_motion_record[b] + 1];
    const int terminology = gs.game_options.terminology;
    if (event_type == landing) {
        text = "  Before landing";
        return;
    }
    text = "  Before collision with ";
    if (event_type == ball_contact) {
        text.append(ball_name(other));
    } else if (event_type == peg_contact) {
        text.append(gs.word_tables.peg_word[terminology]);
    } else {
        text.append(gs.word_tables.hoop_word[terminology]);
    }
}

}  // namespace

// Needs `advance_to_event` first: with last record 3 it has filled 4, which stays, while 5 becomes
// the copy and 4 the last.
void keep_state_before_event(int b, int event_type, int other) {
    auto& store = gs.motion_record_store;
    const int k = store.last_motion_record[b];
    store.motion_records[b][k + 2] = store.motion_records[b][k + 1];
    write_before_text(b, event_type, other);
    store.last_motion_record[b] = k + 1;
}

}  // namespace tavelin
