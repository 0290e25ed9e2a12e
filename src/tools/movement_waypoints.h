#pragma once
// Reading and writing the movement editor's data: a ball's waypoints with their texts and event
// numbers, and the rows of the event list.

#include <array>
#include <string>

#include "foundation/game_state.h"

namespace tavelin {

using movement_event = std::array<int, 6>;

inline motion_record& waypoint(int b, int k) {
    return gs.motion_record_store.motion_records[b][static_cast<std::size_t>(k)];
}

inline std::string& waypoint_text(int b, int k) {
    return gs.motion_record_store.motion_texts[b][static_cast<std::size_t>(k)];
}

inline int& waypoint_event(int b, int k) {
    return gs.motion_record_store.motion_event_numbers[b][static_cast<std::size_t>(k)];
}

// n: the ball's waypoints are 0..n.
inline int last_waypoint(int b) {
    return gs.motion_record_store.last_motion_record[b];
}

inline movement_event& event_row(int r) {
    return gs.user_movements.event_list[static_cast<std::size_t>(r)];
}

// An event between two balls names a waypoint of its object ball too.
inline bool is_ball_event(const movement_event& event) {
    const int kind = event[event_kind];
    return kind >= movement_event_kinds::roquet && kind <= movement_event_kinds::collision &&
           event[event_object] >= 1 && event[event_object] <= 4;
}

// Waypoint `from` of ball b takes the place of `to`, with its text and event.
void copy_waypoint(int b, int from, int to);

inline bool goes_off_at(int b, int k) {
    return waypoint_text(b, k).starts_with("Goes off");
}

// The name of a boundary 1..4, as the editor lists them; nothing for any other number.
std::string boundary_name(int boundary);

// The hoop and peg words of the terminology in use, in lower case, as the action list shows them.
std::string lower_hoop_word();
std::string lower_peg_word();

}  // namespace tavelin
