/*
 * Opens, discards and wires up the editor of ball movements. Opening creates a set of movements
 * only when none exists, then selects the striker and fills the lists and grids from the shared
 * game state. user_movements_exist tells whether there is a set, and edit_ball which ball the
 * other handlers work on.
 */
#include "tools/movement_editor.h"

#include "foundation/game_state.h"
#include "physics/trajectory_sampling.h"
#include "tools/movement_actions.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_event_list.h"
#include "tools/movement_grids.h"
#include "tools/movement_room.h"
#include "tools/movement_waypoint_grid.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

// The last stroke's records and time step go with the waypoints written over them, so that no
// window of the last stroke shows stale details of it.
void clear_waypoints() {
    forget_last_stroke();
    gs.user_movements.event_list = {};
    gs.user_movements.event_count = 0;
}

// Each ball gets waypoint 0 at its present place, marked "-" for no event; later waypoints are
// added to that.
void start_new_movements() {
    clear_waypoints();
    auto& editor = gs.movement_editor;
    editor.waypoint_row = 1;
    editor.event_row = 1;
    gs.user_movements.user_movements_exist = -1;
    for (int b = 1; b <= 4; ++b) {
        waypoint(b, 0).x = gs.ball_state.ball_x[b];
        waypoint(b, 0).y = gs.ball_state.ball_y[b];
        waypoint_text(b, 0) = "-";
    }
}

}  // namespace

void open_movement_editor() {
    auto& f = movement_editor_window();
    if (gs.user_movements.user_movements_exist == 0) {
        start_new_movements();
        // Room is checked once the new set is in place, so a refusal has to discard it again
        // before returning.
        if (!movements_have_room("A shorter comment would leave room for them.")) {
            discard_movements();
            return;
        }
    }
    f.Frame7.visible = true;
    const int striker = gs.turn_state.striker;
    // The edited ball comes before set_combo5, which only shows a message and fills nothing while
    // edit_ball is 0.
    gs.movement_editor.edit_ball = striker;
    set_combo5();
    f.Combo4.set_list_index(striker - 1);
    if (f.Combo6.list_count() > 0) f.Combo6.set_list_index(0);
    f.Combo7.set_list_index(add_mode);
    update_grid1();
    update_grid2();
}

void discard_movements() {
    gs.user_movements.user_movements_exist = 0;
    clear_waypoints();
    // With ball 0 no waypoint counts as selected, so the spin buttons do nothing.
    gs.movement_editor.edit_ball = 0;
}

// Handlers that may change the movements run through edit_movements, which keeps them within the
// record's room. The ball, action and event list clicks only change selections and lists, so they
// are connected directly.
void connect_movement_editor(movement_editor_frame& frame) {
    frame.Combo4.on_click = Combo4_Click;
    frame.Combo5.on_click = Combo5_Click;
    frame.SSCommand3.on_click = [] { edit_movements(SSCommand3_Click); };
    frame.SpinButton1.on_spin_down = [] { edit_movements(SpinButton1_SpinDown); };
    frame.SpinButton1.on_spin_up = [] { edit_movements(SpinButton1_SpinUp); };
    frame.SpinButton2.on_spin_down = [] { edit_movements(SpinButton2_SpinDown); };
    frame.SpinButton2.on_spin_up = [] { edit_movements(SpinButton2_SpinUp); };
    frame.Grid1.on_click = [] { edit_movements(Grid1_Click); };
    frame.Grid2.on_click = Grid2_Click;
}

}  // namespace tavelin
