#include "tools/movement_waypoint_grid.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "physics/event_records.h"
#include "platform/platform.h"
#include "tools/movement_construction.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_grids.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

movement_editor_frame& frame() {
    return movement_editor_window();
}

double rolling_deceleration() {
    return gs.lawn_friction.mu_rolling * gs.physics_constants.gravity;
}

// A distance typed in full: blanks around it allowed, nothing else.  A negative distance is no
// distance, and its speed would have no square root.
std::optional<double> distance_typed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0))
        return std::nullopt;
    return value;
}

// Asks how far the ball going off at waypoint w would still roll, and gives the waypoint the speed
// that rolls that far.  False when the handler is to end here.
bool ask_distance_beyond(int b, int w) {
    motion_record& point = waypoint(b, w);
    const double deceleration = rolling_deceleration();
    const std::string answer = platform::platform().input_box(
        "Please enter the distance (in yards) that " + ball_name(b) +
            " would travel after going off." + crlf2 +
            "This will be automatically converted into a speed at this final waypoint).",
        "Ball Going Off Lawn", fixed_text(point.speed * point.speed / (2 * deceleration), 1));
    if (answer.empty()) return false;
    const std::optional<double> typed = distance_typed(answer);
    if (!typed) {
        show_warning("That was not a valid number." + crlf2 + "No change has been made.");
        return false;
    }
    const double distance = numeric_value(fixed_text(*typed, 3));
    if (distance > gs.lawn_friction.max_hit_distance) {
        show_warning(
            "Distance is greater than maximum distance that a ball can be hit on this "
            "lawn." +
            crlf2 + "No change has been made.");
        return false;
    }
    point.speed = numeric_value(fixed_text(std::sqrt(distance * 2 * deceleration), 3));
    construct_movements();
    update_grid1();
    update_grid2();
    return true;
}

// Deleting the last waypoint must not leave a hoop or peg event at the ball's new last one, where
// no such event can happen.
bool leaves_event_at_end(int b, int w) {
    if (w != last_waypoint(b)) return false;
    const int e = waypoint_event(b, w - 1);
    if (e == 0) return false;
    const int kind = event_row(e)[event_kind];
    return kind >= movement_event_kinds::runs_hoop && kind <= movement_event_kinds::hits_peg;
}

void delete_waypoint(int b, int w) {
    if (leaves_event_at_end(b, w)) return;
    const int n = last_waypoint(b);
    for (int k = w; k < n; ++k) copy_waypoint(b, k + 1, k);
    for (int r = 1; r <= gs.user_movements.event_count; ++r) {
        auto& event = event_row(r);
        if (event[event_ball] == b && event[event_ball_waypoint] > w) --event[event_ball_waypoint];
        if (is_ball_event(event) && event[event_object] == b && event[event_object_waypoint] > w)
            --event[event_object_waypoint];
    }
    if (w == n) --gs.movement_editor.waypoint_row;
    --gs.motion_record_store.last_motion_record[b];
    update_grid1();
}

}  // namespace

void Grid1_Click() {
    auto& f = frame();
    auto& editor = gs.movement_editor;
    editor.waypoint_row = f.Grid1.row;
    editor.waypoint_col = f.Grid1.col;
    const int b = editor.edit_ball;
    const int w = editor.waypoint_row - 1;
    if (b < 1 || b > 4 || w < 0 || w > last_waypoint(b)) return;
    if (editor.waypoint_col == 3 && goes_off_at(b, w) && !ask_distance_beyond(b, w)) return;
    if (f.Combo7.list_index == delete_mode && w > 0 && waypoint_event(b, w) == 0)
        delete_waypoint(b, w);
    editor.event_row = waypoint_event(b, editor.waypoint_row - 1);
    update_grid2();
    f.Grid1.select_row(editor.waypoint_row);
    view().redraw_lawn();
}

}  // namespace tavelin
