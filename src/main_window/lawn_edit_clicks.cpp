#include "main_window/lawn_edit_clicks.h"

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "laws/placement_checks.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "platform/controls.h"
#include "tools/movement_construction.h"
#include "tools/movement_grids.h"
#include "tools/movement_room.h"
#include "tools/movement_waypoint_grid.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

// Points are kept as they are shown: three decimals.
double to_three_decimals(double value) {
    return numeric_value(fixed_text(value, 3));
}

void mark_without_event(int b, int k) {
    waypoint_text(b, k) = "-";
    waypoint_event(b, k) = 0;
}

// Makes room for a new waypoint of ball b right after its waypoint `selected`: the later
// waypoints and every event that refers to them move up one place.
void open_waypoint_after(int b, int selected) {
    auto& n = gs.motion_record_store.last_motion_record[b];
    ++n;
    for (int k = n; k > selected + 1; --k) copy_waypoint(b, k - 1, k);
    for (int row = 1; row <= gs.user_movements.event_count; ++row) {
        auto& event = event_row(row);
        if (event[event_ball] == b && event[event_ball_waypoint] > selected)
            ++event[event_ball_waypoint];
        if (is_ball_event(event) && event[event_object] == b &&
            event[event_object_waypoint] > selected)
            ++event[event_object_waypoint];
    }
    mark_without_event(b, selected + 1);
}

// The waypoint of the edited ball that the click writes, by the editor's mode; -1 for none.
int waypoint_to_write(int b) {
    auto& editor = gs.movement_editor;
    auto& n = gs.motion_record_store.last_motion_record[b];
    switch (tvln_f1.Combo7.list_index) {
        case add_mode:
            if (n >= max_waypoint) return -1;
            ++n;
            mark_without_event(b, n);
            editor.waypoint_row = n + 1;
            return n;
        case move_mode:
            // The start of the ball's movement is where it lies.
            return editor.waypoint_row - 1 >= 1 ? editor.waypoint_row - 1 : -1;
        case insert_mode:
            if (n >= max_waypoint || editor.waypoint_row == 0) return -1;
            open_waypoint_after(b, editor.waypoint_row - 1);
            return editor.waypoint_row;
        default:
            return -1;
    }
}

}  // namespace

void place_setup_ball_at(double x, double y) {
    auto& w = tvln_f1;
    auto& balls = gs.ball_state;
    const int b = w.setup_ball;
    if (balls.ball_status[b] != in_play) return;
    x = to_three_decimals(x);
    y = to_three_decimals(y);
    // The true radius: the magnification enlarges the balls, not the margin of the lawn.
    const double r = gs.equipment_dimensions.true_ball_radius;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    if (x < r || x > W - r || y < r || y > L - r) {
        beep_if_sound();
        return;
    }
    if (!position_is_free(b, 0, 0, x, y, balls.ball_x, balls.ball_y)) return;
    balls.ball_x[b] = x;
    balls.ball_y[b] = y;
    w.setupx[static_cast<std::size_t>(b)].set_text(plain_number_text(x));
    w.Setupy[static_cast<std::size_t>(b)].set_text(plain_number_text(y));
    redraw_lawn();
}

void edit_waypoint_at(int button, double x, double y) {
    if (button == ui::right_button) return;
    const int b = gs.movement_editor.edit_ball;
    if (gs.ball_state.ball_status[b] != in_play) return;
    edit_movements([b, x, y] {
        const int k = waypoint_to_write(b);
        if (k < 0) return;
        motion_record& point = waypoint(b, k);
        point.x = to_three_decimals(x);
        point.y = to_three_decimals(y);
        point.z = 0;
        construct_movements();
        update_grid1();
        redraw_lawn();
        tvln_f1.Grid1.select_row(gs.movement_editor.waypoint_row);
    });
}

}  // namespace tavelin
