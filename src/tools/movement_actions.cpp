/*
 * Fills the editor's lists of balls' actions and their objects, and turns the chosen action text
 * back into an event kind. Choosing a ball stores it as the edited ball, rebuilds the action list
 * for it and resets the selected waypoint and event; choosing an action refills the object list.
 * What the action list offers depends on the events already defined, so it has to be filled again
 * after a change to roquets, hoop runs or peg-outs. List positions matter, because the code that
 * applies an action takes object numbers as list index plus one.
 */
#include "tools/movement_actions.h"

#include <algorithm>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "physics/event_records.h"
#include "platform/platform.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_grids.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

const std::string no_action_entry = "- (no action)";

movement_editor_frame& frame() {
    return movement_editor_window();
}

// Counts ball b's events of one kind. Event rows start at 1, so the loop includes event_count
// itself.
int events_of(int b, int kind) {
    const auto& movements = gs.user_movements;
    int count = 0;
    for (int r = 1; r <= movements.event_count; ++r) {
        if (event_row(r)[event_ball] == b && event_row(r)[event_kind] == kind) ++count;
    }
    return count;
}

// Two entries per hoop, west before east, fix the upright numbers: hoop 2 (W) is index 2 and is
// stored as upright 3.
void list_uprights(ui::list_box& list) {
    const std::string& hoop_word =
        gs.word_tables.hoop_word[static_cast<std::size_t>(gs.game_options.terminology)];
    list.tooltip = hoop_word + " to which event applies";
    for (int h = 1; h <= hoops_on_lawn(gs.game_options.game_type); ++h) {
        const std::string hoop = hoop_word + " " + std::to_string(h);
        list.add_item(hoop + " (W)");
        list.add_item(hoop + " (E)");
    }
    list.set_list_index(0);
}

void list_balls(ui::list_box& list) {
    list.tooltip = "Ball to which event applies";
    for (int b = 1; b <= 4; ++b) list.add_item(ball_name(b));
    // The ball after the striker, which is index striker, ball 1 after ball 4.
    list.set_list_index(gs.turn_state.striker % 4);
}

void list_boundaries(ui::list_box& list) {
    for (int side = 1; side <= 4; ++side) list.add_item(boundary_name(side));
    list.set_list_index(0);
}

}  // namespace

// Hoop and peg words vary, so those entries are matched by prefix. The order of the tests matters:
// "Hits (ball)" must come before "Hits (", and that before "Hits ", or a ball or hoop hit would be
// taken for a peg hit.
int action_of_entry(const std::string& entry) {
    using kinds = movement_event_kinds;
    if (entry == "Roquets") return kinds::roquet;
    if (entry == "Hits (ball)") return kinds::hits_ball;
    if (entry == "Collides with") return kinds::collision;
    if (entry.starts_with("Hits (")) return kinds::hits_hoop;
    if (entry.starts_with("Runs ")) return kinds::runs_hoop;
    if (entry == "Pegs out") return kinds::pegs_out;
    if (entry == "Goes off lawn") return kinds::goes_off_lawn;
    if (entry.starts_with("Hits ")) return kinds::hits_peg;
    return 0;
}

// With nothing selected the result is 0, the same as for "- (no action)".
int chosen_action() {
    const auto& list = frame().Combo5;
    if (list.list_index < 0 || list.list_index >= list.list_count()) return 0;
    return action_of_entry(list.items[static_cast<std::size_t>(list.list_index)]);
}

void set_combo5() {
    const int b = gs.movement_editor.edit_ball;
    if (b == 0) {
        platform::platform().message_box("how did this happen", program_title, platform::icon::none,
                                         platform::buttons::ok);
        return;
    }
    auto& list = frame().Combo5;
    // The selection is remembered as a position, not as a text, and is read before the list is
    // emptied.
    const int remembered = list.list_index;
    const bool golf = gs.game_options.is_golf_game != 0;
    // Runs already defined count as made: next_point 3 with two run events gives 5, and a run is
    // offered only while that is below points_per_ball.
    const int hoops_counted =
        gs.ball_state.next_point[b] + events_of(b, movement_event_kinds::runs_hoop);

    list.clear();
    list.add_item(no_action_entry);
    if (b == gs.turn_state.striker && events_of(b, movement_event_kinds::roquet) == 0 && !golf)
        list.add_item("Roquets");
    list.add_item("Hits (ball)");
    list.add_item("Collides with");
    list.add_item("Hits (" + lower_hoop_word() + ")");
    if (hoops_counted < gs.game_options.points_per_ball) {
        list.add_item("Runs " + lower_hoop_word());
    } else if (events_of(b, movement_event_kinds::pegs_out) == 0 && !golf) {
        list.add_item("Pegs out");
    }
    list.add_item("Hits " + lower_peg_word());
    list.add_item("Goes off lawn");
    // A shorter list keeps its last entry selected.
    list.set_list_index(std::clamp(remembered, 0, list.list_count() - 1));
}

void Combo4_Click() {
    auto& f = frame();
    // An emptied list chooses no ball.
    if (f.Combo4.list_index < 0) return;
    auto& editor = gs.movement_editor;
    editor.edit_ball = f.Combo4.list_index + 1;
    // edit_ball must be set by now, since the action list is built for it. Index 1 is then the
    // first real action after "- (no action)".
    set_combo5();
    f.Combo5.set_list_index(1);
    // Grid rows are one above waypoint numbers, so row 1 is waypoint 0.
    editor.waypoint_row = 1;
    update_grid1();
    editor.event_row = gs.user_movements.event_count > 0 ? waypoint_event(editor.edit_ball, 0) : 0;
    update_grid2();
}

// The object list is hidden and emptied first, so an action without an object leaves nothing of
// the previous choice showing.
void Combo5_Click() {
    auto& objects = frame().Combo6;
    objects.visible = false;
    objects.clear();
    switch (chosen_action()) {
        case movement_event_kinds::hits_hoop:
            list_uprights(objects);
            break;
        case movement_event_kinds::roquet:
        case movement_event_kinds::hits_ball:
        case movement_event_kinds::collision:
            list_balls(objects);
            break;
        case movement_event_kinds::goes_off_lawn:
            list_boundaries(objects);
            break;
        default:
            return;
    }
    objects.visible = true;
}

}  // namespace tavelin
