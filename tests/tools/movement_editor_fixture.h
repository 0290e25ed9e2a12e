#pragma once
// The movement editor open on Blue's single-ball stroke: Blue at (10, 10), Red at (20, 10), Black
// at (5, 30) in play, Yellow off the lawn.

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/game_state.h"
#include "main_window/main_window_fixture.h"
#include "support/stroke_setup.h"
#include "tools/movement_editor.h"
#include "tools/movement_waypoints.h"

namespace tavelin::testing {

// The steps of a person using the editor.
struct movement_editor_steps {
    // Ball b's waypoints 1.. at the points, as Add puts them.
    static void add_waypoints(int b, std::initializer_list<std::pair<double, double>> points) {
        for (const auto& [x, y] : points) {
            const int k = ++gs.motion_record_store.last_motion_record[b];
            waypoint(b, k).x = x;
            waypoint(b, k).y = y;
            waypoint_text(b, k) = "-";
            waypoint_event(b, k) = 0;
        }
    }

    // The editor on ball b with its waypoint w selected, as a click on its row selects it.
    static void select_waypoint(int b, int w) {
        auto& f = tvln_f1;
        if (f.Combo4.list_index != b - 1) f.Combo4.set_list_index(b - 1);
        f.Grid1.row = w + 1;
        f.Grid1.col = 0;
        f.Grid1.click();
    }

    // The action list's entry of that text chosen, and the object's index in the object list.
    static void choose_action(const std::string& entry, int object = -1) {
        auto& f = tvln_f1;
        for (int i = 0; i < f.Combo5.list_count(); ++i) {
            if (f.Combo5.items[static_cast<std::size_t>(i)] == entry) f.Combo5.set_list_index(i);
        }
        ASSERT_EQ(f.Combo5.text, entry);
        if (object >= 0) f.Combo6.set_list_index(object);
    }

    // Applies the action at waypoint w of ball b.
    static void apply(int b, int w, const std::string& entry, int object = -1) {
        select_waypoint(b, w);
        choose_action(entry, object);
        tvln_f1.SSCommand3.click();
    }

    static const movement_event& event(int r) { return event_row(r); }
    static int events() { return gs.user_movements.event_count; }
};

class movement_editor_test : public shown_main_window, public movement_editor_steps {
  protected:
    movement_editor_test() { lay_out(); }

    // The lawn laid out again, for tests that change the laws first.
    void lay_out() {
        clear_lawn(1);
        place_ball(1, 10, 10);
        place_ball(2, 20, 10);
        place_ball(3, 5, 30);
        gs.user_movements.user_movements_exist = 0;
        open_movement_editor();
        fake.messages.clear();
    }
};

}  // namespace tavelin::testing
