#pragma once
// The main window of a new game, played with the mouse as a person plays it: the pointer moved to
// each point before the click there.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "main_window/aiming.h"
#include "main_window/main_window_fixture.h"
#include "main_window/mouse_play.h"
#include "record/position_reader.h"
#include "record/record_slots.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

class mouse_play_test : public shown_main_window {
  protected:
    mouse_play_test() {
        fake.beeps = 0;
        fake.messages.clear();
    }

    // Ball b's turn starts, as choosing its ball starts it.
    static void start_turn(int b) {
        auto& turn = gs.turn_state;
        turn.striker = b;
        turn.placed = 0;
        turn.next_shot_state =
            gs.ball_state.ball_status[b] == not_started ? awaiting_ball : single_ball_stroke;
    }

    static void point_at(double x, double y) { Form_MouseMove(0, 0, x, y); }

    // A person's click at the lawn point, the pointer moved there first.
    static void click(double x, double y, int button = ui::left_button) {
        point_at(x, y);
        person_mouse_down(button, 0, x, y);
    }

    // The point `distance` yards from ball b along the bearing.
    static std::pair<double, double> from_ball(int b, double bearing, double distance) {
        return {gs.ball_state.ball_x[b] + distance * std::sin(bearing),
                gs.ball_state.ball_y[b] + distance * std::cos(bearing)};
    }

    static double R() { return gs.equipment_dimensions.ball_radius; }
    static double x_of(int b) { return gs.ball_state.ball_x[b]; }
    static double y_of(int b) { return gs.ball_state.ball_y[b]; }

    // The game state that the record of position n holds, and the controls it sets.
    static std::unique_ptr<shared_state> recorded_state(int n, position_controls* shown = nullptr) {
        auto state = std::make_unique<shared_state>(gs);
        line_reader lines(record_slots()[static_cast<std::size_t>(n)]);
        position_controls controls;
        EXPECT_FALSE(read_position_block(lines, *state, controls).has_value());
        if (shown != nullptr) *shown = controls;
        return state;
    }

    // The operation that the record of position n says leads from it.
    static recorded_operation operation_of(int n) { return recorded_state(n)->recorded_operation; }
};

}  // namespace tavelin::testing
