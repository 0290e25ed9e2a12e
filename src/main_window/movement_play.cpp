/*
 * Turns movements laid out by the user into the next stroke of the game. The menu item opens the
 * editor unless the state of play refuses it, and connect_movement_play ties the editor's buttons
 * to tidying, playing and cancelling. Play checks the movements, records the position, runs them
 * with their events and hands the result to settle_played_stroke. The saved text strength_before
 * links opening to cancelling, and user_movements_exist tells whether there are movements to play.
 */
#include "main_window/movement_play.h"

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "main_window/aiming.h"
#include "main_window/main_window.h"
#include "main_window/plan_view.h"
#include "main_window/stroke_animation.h"
#include "main_window/stroke_play.h"
#include "main_window/views.h"
#include "physics/simulate_stroke.h"
#include "physics/trajectory_sampling.h"
#include "record/record_position.h"
#include "tools/movement_construction.h"
#include "tools/movement_editor.h"
#include "tools/movement_laws.h"
#include "tools/movement_room.h"
#include "tools/movement_tidy.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

bool computer_is_playing() {
    const int striker = gs.turn_state.striker;
    if (gs.run_control.sequence_running != 0) return true;
    // Striker 0 means that no ball is chosen, so the lookup of its player below must not be
    // reached.
    if (striker == 0) return false;
    const int player = gs.ball_state.ball_player[striker];
    return gs.player_entry.player_auto[static_cast<std::size_t>(player)] != 0;
}

bool stroke_may_be_defined() {
    const auto& turn = gs.turn_state;
    return turn.next_shot_state == single_ball_stroke ||
           (turn.next_shot_state == croquet_stroke &&
            gs.ball_state.ball_status[turn.striker] == in_play);
}

// Emptying strength_before keeps a later Cancel from putting back the strength that belonged to a
// stroke already played.
void close_editor() {
    tvln_f1.Frame7.visible = false;
    gs.movement_editor.edit_ball = 0;
    gs.movement_editor.strength_before.clear();
}

// The mallet swings towards the striker's first waypoint, when it has one.
void swing_mallet() {
    const int striker = gs.turn_state.striker;
    // The swing's direction runs from waypoint 0 to waypoint 1, so a last index below 1 gives
    // none; views other than the plan show no swing.
    if (current_view() != view_mode::plan || last_waypoint(striker) < 1) return;
    const motion_record& from = waypoint(striker, 0);
    const motion_record& to = waypoint(striker, 1);
    draw_mallet_swing(bearing_angle(from.x, from.y, to.x, to.y));
}

void SSCommand2_Click() {
    edit_movements(tidy_positions);
    const int striker = gs.turn_state.striker;
    // Passes on the tidied first waypoint as if the pointer had moved there, since tidying may
    // have shifted it.
    if (last_waypoint(striker) >= 1)
        Form_MouseMove(0, 0, waypoint(striker, 1).x, waypoint(striker, 1).y);
}

void SSCommand5_Click() {
    discard_movements();
    auto& w = tvln_f1;
    // Movements read from a file leave nothing to put back.
    auto& before = gs.movement_editor.strength_before;
    if (!before.empty()) w.Text1[0].set_text(before);
    before.clear();
    redraw_lawn();
    w.Frame7.visible = false;
    w.Frame1.visible = true;
    w.Frame3.enabled = true;
}

}  // namespace

void menu_options_user_defined_ball_movements_Click() {
    if (computer_is_playing()) {
        beep_if_sound();
        return;
    }
    if (gs.turn_state.striker == 0) {
        show_warning("You must define the striker's ball before using this option.");
        return;
    }
    if (!stroke_may_be_defined()) {
        show_warning(
            "This option can only currently be used for single ball and croquet shots only");
        return;
    }
    // Reopening the editor on existing movements keeps the strength saved earlier, so Cancel
    // returns to the text from before they were made.
    if (gs.user_movements.user_movements_exist == 0)
        gs.movement_editor.strength_before = tvln_f1.Text1[0].text;
    open_movement_editor();
    redraw_lawn();
}

// Recording and settling stay in play_user_movements, so a replayed position gets neither a new
// record nor the work at the end of a turn.
void play_movements_through_their_events() {
    start_user_stroke();
    swing_mallet();
    construct_movements();
    createpb();
    animate_stroke();
    apply_movement_events();
    simulate_stroke();
}

bool play_user_movements() {
    // The checks stop at the first refusal and come before any state is written, so a refused play
    // leaves the editor open.
    if (!checkoverlaps() || !going_off_only_at_the_end() || !course_order_holds()) return false;
    auto& turn = gs.turn_state;
    // Read before the stroke, because settle_played_stroke needs the kind of stroke after the
    // events may have moved the turn on.
    const bool croquet = turn.next_shot_state == croquet_stroke;
    gs.movement_editor.edit_ball = 0;
    // A single-ball stroke ends the turn unless its events earn another; a croquet stroke earns
    // the continuation unless they end it.
    turn.end_of_go = croquet ? 0 : 1;
    // A value of 1 becomes 2 and any other value becomes 0; a croquet stroke leaves it alone.
    if (!croquet) turn.continuation_bisque = turn.continuation_bisque == 1 ? 2 : 0;
    // Recorded while the balls still stand where the stroke begins and the movements still count
    // as existing.
    record_position(0);
    play_movements_through_their_events();
    gs.user_movements.user_movements_exist = 0;
    close_editor();
    settle_played_stroke(croquet);
    return true;
}

void connect_movement_play(main_window& window) {
    window.menu_options_user_defined_ball_movements.on_click =
        menu_options_user_defined_ball_movements_Click;
    window.SSCommand2.on_click = SSCommand2_Click;
    window.SSCommand4.on_click = [] { play_user_movements(); };
    window.SSCommand5.on_click = SSCommand5_Click;
    connect_movement_editor(window);
}

}  // namespace tavelin
