#include "main_window/mouse_play.h"

#include <algorithm>
#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "main_window/ball_placement.h"
#include "main_window/lawn_edit_clicks.h"
#include "main_window/main_window.h"
#include "main_window/stroke_controls.h"
#include "main_window/stroke_play.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

bool stroke_due(int state) {
    return state == single_ball_stroke || state == croquet_stroke;
}

// The jump angle of a single-ball stroke, refused when missing or beyond the jump gauge.
bool jump_angle_accepted() {
    auto& w = tvln_f1;
    auto& box = w.Text1[1];
    if (box.text.empty()) {
        w.set_focus(box);
        beep_if_sound();
        return false;
    }
    const double jump = numeric_value(box.text);
    const int maximum = w.Gauge1[1].max;
    if (jump > maximum) {
        beep_if_sound();
        w.set_focus(box);
        show_warning("The maximum jump angle you can hit a ball is " + std::to_string(maximum) +
                     " degrees above the horizontal.");
        box.set_text(plain_number_text(maximum));
        return false;
    }
    w.Gauge1[1].value = static_cast<int>(round_half_even(jump));
    return true;
}

// The strength of a stroke, refused when missing or 0, and when it passes the lawn's maximum
// unless a recorded stroke is played again: its strength is the one the shooting error left,
// which may lie beyond what may be asked for, and it replays as it was played.  The gauge shows
// it as far as it reaches.
bool strength_accepted(bool replaying) {
    auto& w = tvln_f1;
    auto& box = w.Text1[0];
    const double strength = strength_in_box();
    if (box.text.empty() || strength == 0) {
        w.set_focus(box);
        beep_if_sound();
        return false;
    }
    const double maximum = gs.lawn_friction.max_hit_distance;
    if (strength > maximum && !replaying) {
        beep_if_sound();
        w.set_focus(box);
        show_warning("The maximum distance that you can hit a ball on this lawn is " +
                     plain_number_text(maximum) + " yards.");
        return false;
    }
    auto& gauge = w.Gauge1[0];
    gauge.value = std::min(static_cast<int>(round_half_even(strength)), gauge.max);
    return true;
}

// An unreadable ratio reads as 0 and is refused with the rest.
bool ratio_accepted() {
    auto& w = tvln_f1;
    if (w.Text3.text.empty()) {
        w.set_focus(w.Text3);
        return false;
    }
    const double ratio = ratio_in_box();
    if (ratio > 10 || ratio < 1) {
        beep_if_sound();
        w.set_focus(w.Text3);
        show_warning("The ratio must be between 1 and 10.");
        return false;
    }
    gs.croquet_ratios[0] = ratio;
    return true;
}

// The stroke controls as the state needs them; a right click on a due stroke first takes the
// strength from the pointer's distance.
bool stroke_controls_accepted(int button, bool replaying) {
    const int state = gs.turn_state.next_shot_state;
    if (state == single_ball_stroke && !jump_angle_accepted()) return false;
    if (button == ui::right_button && stroke_due(state)) menu_view_set_shot_strength_Click();
    if (stroke_due(state) && !strength_accepted(replaying)) return false;
    if (state == croquet_stroke && !ratio_accepted()) return false;
    return true;
}

bool striker_played_by_computer() {
    const auto& balls = gs.ball_state;
    return gs.player_entry
               .player_auto[static_cast<std::size_t>(balls.ball_player[gs.turn_state.striker])] !=
           0;
}

// Whether the click strikes or places against a ball (the striker on the lawn or in hand, in a
// stroke or contact state), else it is left to the other placements and the confirmations.
bool stroke_or_contact_click(int button) {
    const auto& turn = gs.turn_state;
    const int status = gs.ball_state.ball_status[turn.striker];
    const int state = turn.next_shot_state;
    return button == ui::left_button && (status == in_play || status == in_hand) &&
           (state <= croquet_stroke || (state >= place_group_2 && state <= place_group_4));
}

// Whether the click plays a stroke, which shuts the claim and removal buttons itself.
bool strikes(int button) {
    return stroke_or_contact_click(button) && stroke_due(gs.turn_state.next_shot_state);
}

// Plays the click past the entrance; false when it ends without refreshing the jump controls.
bool dispatch(int button, double x, double y) {
    if (!stroke_or_contact_click(button)) return placement_click(button, x, y);
    clear_stroke_records();
    switch (gs.turn_state.next_shot_state) {
        case single_ball_stroke:
            return play_single_ball_stroke(x, y);
        case croquet_stroke:
            return play_croquet_stroke(x, y);
        case awaiting_ball:
            return true;
        default:
            place_in_contact(x, y);
            return true;
    }
}

// Marks the lawn as busy for as long as a click is played out, nested clicks included.
class lawn_click_guard {
  public:
    lawn_click_guard() : previous(tvln_f1.lawn_click_running) { tvln_f1.lawn_click_running = -1; }
    ~lawn_click_guard() { tvln_f1.lawn_click_running = previous; }
    lawn_click_guard(const lawn_click_guard&) = delete;
    lawn_click_guard& operator=(const lawn_click_guard&) = delete;

  private:
    int previous;
};

}  // namespace

void Form_MouseDown(int button, int, double x, double y) {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    if (x < -1 || x > W + 1 || y < -1 || y > L + 1 || turn.striker == 0) {
        beep_if_sound();
        return;
    }
    // While a position is set up or movements are edited, the lawn's clicks are theirs.
    if (w.Frame6.visible) {
        place_setup_ball_at(x, y);
        return;
    }
    if (w.Frame7.visible) {
        edit_waypoint_at(button, x, y);
        return;
    }
    if (turn.next_shot_state == game_over) {
        w.mouse_pointer = ui::no_drop_pointer;
        platform::platform().message_box("????", program_title, platform::icon::none,
                                         platform::buttons::ok);
        return;
    }
    if (striker_played_by_computer()) w.computer_at_play = -1;
    const bool replaying = gs.game_record.replaying_stroke == 1;
    if (w.mouse_pointer == ui::no_drop_pointer && !replaying && w.computer_at_play == 0) {
        beep_if_sound();
        return;
    }
    if (!stroke_controls_accepted(button, replaying)) return;

    const lawn_click_guard busy;
    // Every click that gets this far shuts the claim and removal buttons; a stroke only once the
    // position it is played from has been recorded again with them.
    if (!strikes(button)) shut_claim_and_removal();
    if (!replaying) {
        auto& operation = gs.recorded_operation;
        operation.mouse_button = button;
        operation.mouse_x = x;
        operation.mouse_y = y;
        operation.croquet_ratio = gs.croquet_ratios[0];
    }
    gs.user_movements.user_movements_exist = 0;
    if (dispatch(button, x, y)) show_next_stroke_controls();
}

void person_mouse_down(int button, int shift, double x, double y) {
    if (gs.run_control.sequence_running != 0 || tvln_f1.lawn_click_running != 0) {
        beep_if_sound();
        return;
    }
    // The rendered view's picture covers the lawn; a press beside it is no lawn point.
    if (current_view() == view_mode::rendered) {
        beep_if_sound();
        return;
    }
    if (current_view() == view_mode::three_quarter) {
        const plane_point lawn = three_quarter_to_lawn(x, y);
        x = lawn.x;
        y = lawn.y;
    }
    Form_MouseDown(button, shift, x, y);
}

}  // namespace tavelin
