/*
 * Applies, deletes, moves and reorders the events of the ball movements. An event is a row of the
 * event list, numbered from 1, and the waypoints it involves hold that row number, 0 meaning no
 * event. Rows and waypoint numbers must therefore change together, for both balls when the event
 * joins two. After a change the motion records are rebuilt and both grids redrawn; where the order
 * or number of events changed, hoop runs are renumbered first.
 */
#include "tools/movement_event_list.h"

#include <algorithm>
#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "physics/event_records.h"
#include "tools/movement_actions.h"
#include "tools/movement_construction.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_grids.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

using kinds = movement_event_kinds;

movement_editor_frame& frame() {
    return movement_editor_window();
}

void refresh_after_change() {
    construct_movements();
    update_grid1();
    update_grid2();
}

// The list changed: every ball's hoop runs follow its order again, and the action list shows
// what the edited ball may still do.
void renumber_and_refresh() {
    for (int b = 1; b <= 4; ++b) number_hoop_runs(b);
    set_combo5();
    refresh_after_change();
}

// Adds a row at the end and links the acting ball's waypoint to it. The caller must have checked
// that the list has room and the waypoint is free, and must itself link the object ball's
// waypoint.
int append_event(int ball, int ball_waypoint, int object, int object_waypoint, int kind) {
    auto& movements = gs.user_movements;
    const int row = ++movements.event_count;
    event_row(row) = {0, ball, ball_waypoint, object, object_waypoint, kind};
    waypoint_event(ball, ball_waypoint) = row;
    return row;
}

bool roquet_defined() {
    for (int r = 1; r <= gs.user_movements.event_count; ++r) {
        if (event_row(r)[event_kind] == kinds::roquet) return true;
    }
    return false;
}

// The waypoint of ball B at which another ball's event meets it: its first waypoint without an
// event, from the second for a collision and for the striker; n + 1 when there is none.
int free_contact_waypoint(int B, int kind) {
    // For the striker with waypoints 0 to 3 and an event at 1, the search starts at 1 and returns
    // 2; with 1 to 3 all taken it returns 4.
    const int first = kind == kinds::collision || B == gs.turn_state.striker ? 1 : 0;
    for (int a = first; a <= last_waypoint(B); ++a) {
        if (waypoint_event(B, a) == 0) return a;
    }
    return last_waypoint(B) + 1;
}

// Every refusal comes before append_event, so a warning leaves the list and the waypoints
// unchanged.
void apply_ball_event(int b, int w, int kind) {
    const int B = frame().Combo6.list_index + 1;
    if (B < 1 || B > 4) return;
    if (gs.ball_state.ball_status[B] != in_play) {
        show_warning(ball_name(B) + " is not on the lawn.");
        return;
    }
    if (B == b) {
        show_warning("Ball colours are the same.");
        return;
    }
    const int a = free_contact_waypoint(B, kind);
    // A collision also needs a waypoint after the contact, so the last one will not do. A hit may
    // use it: a ball with only waypoint 0 can still be hit there.
    if (a > last_waypoint(B) || (kind == kinds::collision && a == last_waypoint(B))) {
        show_warning("Please define more waypoints for " + ball_name(B) +
                     " before defining this action.");
        return;
    }
    const int row = append_event(b, w, B, a, kind);
    // Both balls' waypoints carry the same row number, which is how deleting the event from either
    // side clears both.
    waypoint_event(B, a) = row;
    const std::string& other = ball_name(B);
    switch (kind) {
        case kinds::roquet:
            waypoint_text(b, w) = "Roquets " + other;
            waypoint_text(B, a) = "Roq'd by " + ball_name(gs.turn_state.striker);
            break;
        case kinds::hits_ball:
            waypoint_text(b, w) = "Hits " + other;
            waypoint_text(B, a) = "Hit by " + ball_name(b);
            break;
        default:
            waypoint_text(b, w) = "Collides with " + other;
            waypoint_text(B, a) = "Collided into by " + ball_name(b);
            break;
    }
    // Only the roquet changes what the action list offers; hits and collisions can be repeated.
    if (kind == kinds::roquet) set_combo5();
    refresh_after_change();
}

void delete_event_at(int b, int w) {
    const int e = waypoint_event(b, w);
    if (e == 0) return;
    auto& movements = gs.user_movements;
    // Waypoint numbers close the gap along with the rows. Deleting event 2 of 4 turns 3 and 4 into
    // 2 and 3, and the one or two waypoints holding 2 become free.
    for (int ball = 1; ball <= 4; ++ball) {
        for (int k = 0; k <= last_waypoint(ball); ++k) {
            int& number = waypoint_event(ball, k);
            if (number > e) {
                --number;
            } else if (number == e) {
                number = 0;
                waypoint_text(ball, k) = "-";
            }
        }
    }
    for (int r = e; r < movements.event_count; ++r) event_row(r) = event_row(r + 1);
    --movements.event_count;
    auto& selected = gs.movement_editor.event_row;
    // The selection steps to the row above; from row 1 it becomes 0, no row.
    selected = std::clamp(selected - 1, 0, movements.event_count);
    renumber_and_refresh();
}

// Rows r and r + 1 change places, and the waypoints of both follow their events.
void exchange_events(int r) {
    // The waypoints are found through the rows while these still stand in their old places, so
    // this must come before the exchange below.
    for (const int row : {r, r + 1}) {
        const auto& event = event_row(row);
        const int new_number = row == r ? r + 1 : r;
        waypoint_event(event[event_ball], event[event_ball_waypoint]) = new_number;
        if (is_ball_event(event))
            waypoint_event(event[event_object], event[event_object_waypoint]) = new_number;
    }
    // Row 0 holds no event and serves as the spare place for the exchange.
    event_row(0) = event_row(r);
    event_row(r) = event_row(r + 1);
    event_row(r + 1) = event_row(0);
}

// The event at waypoint w of ball b moves to its free waypoint `to`.
void move_event(int b, int w, int to) {
    const int e = waypoint_event(b, w);
    waypoint_text(b, to) = waypoint_text(b, w);
    waypoint_event(b, to) = e;
    waypoint_text(b, w) = "-";
    waypoint_event(b, w) = 0;
    // Only this ball's side of the event changes. The ball may be the one acting or the one met,
    // so both are compared; the other ball's waypoint keeps its number.
    auto& event = event_row(e);
    if (event[event_ball] == b && event[event_ball_waypoint] == w) {
        event[event_ball_waypoint] = to;
    } else if (is_ball_event(event) && event[event_object] == b &&
               event[event_object_waypoint] == w) {
        event[event_object_waypoint] = to;
    }
    // The selection follows the event, so repeated spins keep moving the same one.
    gs.movement_editor.waypoint_row = to + 1;
    refresh_after_change();
}

// The selected waypoint of the edited ball, -1 when the selection names none.
int selected_waypoint() {
    const int w = gs.movement_editor.waypoint_row - 1;
    const int b = gs.movement_editor.edit_ball;
    return b >= 1 && b <= 4 && w >= 0 && w <= last_waypoint(b) ? w : -1;
}

}  // namespace

// Hoop runs take their points from the order of the event list. With next_point 3, the ball's
// first run gets point 3 and its second point 4, whichever waypoints they are at. The clamp keeps
// the index inside point_names.
void number_hoop_runs(int b) {
    int point = gs.ball_state.next_point[b];
    for (int r = 1; r <= gs.user_movements.event_count; ++r) {
        auto& event = event_row(r);
        if (event[event_ball] != b || event[event_kind] != kinds::runs_hoop) continue;
        const int shown = std::clamp(point, 0, static_cast<int>(gs.course.point_names.size()) - 1);
        event[event_object] = shown;
        waypoint_text(b, event[event_ball_waypoint]) =
            "Runs " + gs.course.point_names[static_cast<std::size_t>(shown)];
        ++point;
    }
}

void SSCommand3_Click() {
    auto& editor = gs.movement_editor;
    if (editor.waypoint_row == 0) return;
    // An empty choice gives ball 0, which selected_waypoint rejects.
    editor.edit_ball = frame().Combo4.list_index + 1;
    const int b = editor.edit_ball;
    const int w = selected_waypoint();
    if (w < 0) return;
    const int action = chosen_action();
    const int n = last_waypoint(b);
    if (waypoint_event(b, w) > 0 && action != 0) {
        show_warning("You have already defined an event at this waypoint." + crlf2 +
                     "Select '- (no action)' to delete the event at this waypoint.");
        return;
    }
    if (action == kinds::roquet && roquet_defined()) {
        show_warning("You have already defined a roquet event.");
        return;
    }
    // Going off the lawn is exempt here because it belongs at the last waypoint, which its own
    // case checks. Deleting is allowed anywhere.
    if (action != 0 && action != kinds::goes_off_lawn && (w == 0 || w == n)) {
        show_warning("This event can not happen at the starting or finishing waypoints.");
        return;
    }
    if (action != 0 && gs.user_movements.event_count == max_movement_events) {
        show_warning("You can only define up to a total of 20 events.");
        return;
    }
    switch (action) {
        case kinds::roquet:
        case kinds::hits_ball:
        case kinds::collision:
            apply_ball_event(b, w, action);
            return;
        case kinds::runs_hoop:
            // The object is 0 only until number_hoop_runs fills in the point and the waypoint's
            // text.
            append_event(b, w, 0, 0, kinds::runs_hoop);
            number_hoop_runs(b);
            // This run may have been the last hoop, in which case the list now offers the peg-out
            // instead.
            set_combo5();
            break;
        case kinds::hits_hoop: {
            const auto& uprights = frame().Combo6;
            if (uprights.list_index < 0) return;
            append_event(b, w, uprights.list_index + 1, 0, kinds::hits_hoop);
            waypoint_text(b, w) = "Hits " + uprights.text;
            break;
        }
        case kinds::pegs_out:
            append_event(b, w, 0, 0, kinds::pegs_out);
            waypoint_text(b, w) = "Pegs out";
            set_combo5();
            break;
        case kinds::hits_peg:
            append_event(b, w, 0, 0, kinds::hits_peg);
            waypoint_text(b, w) = "Hits " + lower_peg_word();
            break;
        case kinds::goes_off_lawn: {
            if (w != n) {
                show_warning("Going off the lawn must be the last waypoint for a ball.");
                return;
            }
            const int side = frame().Combo6.list_index + 1;
            if (side < 1) return;
            append_event(b, w, side, 3, kinds::goes_off_lawn);
            waypoint_text(b, w) = "Goes off lawn (" + boundary_name(side) + ")";
            break;
        }
        default:
            // Action 0 ends here. delete_event_at refreshes the display itself, hence the return.
            delete_event_at(b, w);
            return;
    }
    refresh_after_change();
}

// Moves the selected event one row later, and the selection with it. When two hoop runs of one
// ball change places, renumbering gives the earlier row the lower point again.
void SpinButton1_SpinDown() {
    auto& selected = gs.movement_editor.event_row;
    const int r = selected;
    if (r < 1 || r >= gs.user_movements.event_count) return;
    exchange_events(r);
    selected = r + 1;
    renumber_and_refresh();
}

void SpinButton1_SpinUp() {
    auto& selected = gs.movement_editor.event_row;
    const int r = selected;
    // Row 1 has nothing above it to change places with.
    if (r <= 1 || r > gs.user_movements.event_count) return;
    exchange_events(r - 1);
    selected = r - 1;
    renumber_and_refresh();
}

// Moves the event to the next free later waypoint, passing over occupied ones but stopping short
// of the last. With waypoints 0 to 5, an event at 2 and another at 3, it goes to 4; with none free
// nothing changes.
void SpinButton2_SpinDown() {
    const int b = gs.movement_editor.edit_ball;
    const int w = selected_waypoint();
    if (w < 0) return;
    if (waypoint_event(b, w) == 0) {
        update_grid1();
        update_grid2();
        return;
    }
    for (int to = w + 1; to <= last_waypoint(b) - 1; ++to) {
        if (waypoint_event(b, to) == 0) {
            move_event(b, w, to);
            return;
        }
    }
}

void SpinButton2_SpinUp() {
    const int b = gs.movement_editor.edit_ball;
    const int w = selected_waypoint();
    // Going off the lawn has to stay at the last waypoint, so it is never moved back.
    if (w < 0 || goes_off_at(b, w)) return;
    if (waypoint_event(b, w) == 0) {
        update_grid1();
        update_grid2();
        return;
    }
    // The striker's events stop at waypoint 1, while another ball's may reach its starting
    // waypoint.
    const int lowest = b == gs.turn_state.striker ? 1 : 0;
    for (int to = w - 1; to >= lowest; --to) {
        if (waypoint_event(b, to) == 0) {
            move_event(b, w, to);
            return;
        }
    }
}

// The row stored here is the one SpinButton1 moves.
void Grid2_Click() {
    auto& grid = frame().Grid2;
    gs.movement_editor.event_row = grid.row;
    gs.movement_editor.event_col = grid.col;
    grid.select_row(grid.row);
}

}  // namespace tavelin
