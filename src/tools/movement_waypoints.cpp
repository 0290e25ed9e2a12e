/*
 * Helpers for the editor's waypoints: one copies a waypoint within a ball's course, the others
 * give boundary, hoop and peg words for texts.
 */
#include "tools/movement_waypoints.h"

#include <algorithm>
#include <cctype>

namespace tavelin {

namespace {

std::string lower_case(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The text and event number travel with the position, but velocity components and spin are not
// copied. The event list is not touched, so the caller must correct the waypoint numbers in it.
void copy_waypoint(int b, int from, int to) {
    const motion_record& source = waypoint(b, from);
    motion_record& target = waypoint(b, to);
    target.time = source.time;
    target.x = source.x;
    target.y = source.y;
    target.z = source.z;
    target.speed = source.speed;
    waypoint_text(b, to) = waypoint_text(b, from);
    waypoint_event(b, to) = waypoint_event(b, from);
}

std::string boundary_name(int boundary) {
    static const std::array<const char*, 5> names{"", "West", "North", "East", "South"};
    // Any number outside 1 to 4 gives an empty name.
    return boundary >= 1 && boundary <= 4 ? names[static_cast<std::size_t>(boundary)] : "";
}

std::string lower_hoop_word() {
    return lower_case(
        gs.word_tables.hoop_word[static_cast<std::size_t>(gs.game_options.terminology)]);
}

std::string lower_peg_word() {
    return lower_case(
        gs.word_tables.peg_word[static_cast<std::size_t>(gs.game_options.terminology)]);
}

}  // namespace tavelin
