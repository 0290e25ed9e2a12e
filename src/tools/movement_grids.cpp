/*
 * Rewrites the editor's two grids from the stored motion records and the user's event list. The
 * first update also sets the edited ball from the ball list, so code that relies on that ball
 * needs it to run after the list changes. The two grids are tied by the event number: a waypoint
 * shows the row at which its event stands in the other grid.
 */
#include "tools/movement_grids.h"

#include <array>
#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

// A saved position may name objects that are no ball or boundary; they are shown as nothing.
std::string ball_name(int b) {
    return b >= 1 && b <= 4 ? gs.ball_state.ball_colour_names[b] : std::string{};
}

// The texts stand at the index of their kind, so their order must follow the numbering of the
// kinds; a number outside 1 to 8 gives a blank.
std::string kind_text(int kind) {
    static const std::array<const char*, 9> texts{"",          "Roquet",    "Hits ball",
                                                  "Collision", "Runs hoop", "Hits hoop",
                                                  "Pegs out",  "Hits peg",  "Goes off lawn"};
    return kind >= 1 && kind <= 8 ? texts[static_cast<std::size_t>(kind)] : "";
}

}  // namespace

void update_grid1() {
    auto& w = movement_editor_window();
    auto& editor = gs.movement_editor;
    const auto& store = gs.motion_record_store;
    editor.edit_ball = w.Combo4.list_index + 1;
    const int b = editor.edit_ball;
    const std::string name = ball_name(b);
    w.Grid1.tooltip = "Chronological list of waypoints and events for " + name;
    w.SpinButton2.tooltip = "Move event up or down in chronological list of waypoints for " + name;

    const int n = store.last_motion_record[b];
    auto& grid = w.Grid1;
    // Waypoints run from 0 to n and waypoint i goes to row i + 1, so n = 3 needs 5 rows, of which
    // row 0 is not written here.
    grid.resize(n + 2, grid.cols);
    for (int i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const motion_record& waypoint = store.motion_records[b][k];
        const int event = store.motion_event_numbers[b][k];
        grid.cell(i + 1, 0) = fixed_text(waypoint.time, 2);
        grid.cell(i + 1, 1) = fixed_text(waypoint.x, 2);
        grid.cell(i + 1, 2) = fixed_text(waypoint.y, 2);
        grid.cell(i + 1, 3) = fixed_text(waypoint.speed, 2);
        grid.cell(i + 1, 4) =
            store.motion_texts[b][k] + (event > 0 ? "  (" + std::to_string(event) + ")" : "");
    }
    if (editor.waypoint_row > 8) grid.top_row = grid.rows - 8;
    grid.select_row(editor.waypoint_row);
}

void update_grid2() {
    auto& w = movement_editor_window();
    auto& grid = w.Grid2;
    const auto& movements = gs.user_movements;
    if (movements.event_count <= 0) {
        // The old rows stay in the hidden grid; they are resized and overwritten when there is an
        // event again.
        grid.visible = false;
        return;
    }
    grid.visible = true;
    grid.resize(movements.event_count + 1, grid.cols);
    for (int r = 1; r <= movements.event_count; ++r) {
        const auto& event = movements.event_list[static_cast<std::size_t>(r)];
        const int kind = event[event_kind];
        const int object = event[event_object];
        std::string object_text;
        std::string object_waypoint;
        // The range test works because the three ball events have adjacent numbers. They alone
        // fill the object's waypoint column.
        if (kind >= movement_event_kinds::roquet && kind <= movement_event_kinds::collision) {
            object_text = ball_name(object);
            object_waypoint = std::to_string(event[event_object_waypoint]);
        } else if (kind == movement_event_kinds::runs_hoop) {
            // The object of a hoop run is a point of the course, not a hoop number, so its name
            // comes from the table of points.
            object_text = gs.course.point_names[static_cast<std::size_t>(object)];
        } else if (kind == movement_event_kinds::goes_off_lawn) {
            object_text = boundary_name(object);
        }
        grid.cell(r, 0) = ball_name(event[event_ball]);
        grid.cell(r, 1) = std::to_string(event[event_ball_waypoint]);
        grid.cell(r, 2) = object_text;
        grid.cell(r, 3) = object_waypoint;
        grid.cell(r, 4) = kind_text(kind);
    }
    const int selected = gs.movement_editor.event_row;
    // Puts the selected row fifth from the top: row 9 makes row 5 the top one.
    if (selected > 5) grid.top_row = selected - 4;
    if (selected > 0) grid.select_row(selected);
}

}  // namespace tavelin
