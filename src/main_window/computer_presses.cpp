/*
 * Turns the computer's choices into Form_MouseDown calls: a stroke fills its boxes before the left
 * press that strikes, and a placement gets its confirming right press only once the placed flag
 * reads 1.
 */
#include "main_window/computer_presses.h"

#include <numbers>

#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "main_window/mouse_play.h"
#include "main_window/stroke_controls.h"

namespace tavelin {

void press_on_lawn(int button, spot at) {
    Form_MouseDown(button, 1, static_cast<float>(at.x), static_cast<float>(at.y));
}

void press_to_confirm() {
    press_on_lawn(ui::right_button, {0, 0});
}

void write_stroke_boxes(double strength) {
    write_exact_strength(strength);
    tvln_f1.Text1[1].set_text("0");
}

void strike_towards(spot aim, double strength) {
    write_stroke_boxes(strength);
    press_on_lawn(ui::left_button, aim);
}

bool place_at_first_taken(const std::vector<spot>& presses) {
    // Cleared first, since a 1 left by an earlier placement would make a refused first press look
    // taken.
    gs.turn_state.placed = 0;
    for (const spot p : presses) {
        press_on_lawn(ui::left_button, p);
        if (gs.turn_state.placed == 1) {
            press_to_confirm();
            return true;
        }
    }
    return false;
}

spot croquet_placement_press(spot croqueted, double bearing_of_placement) {
    // Half a turn cancels the window's own reversal: for bearing 0 the press goes at pi, and the
    // ball still lands at 0.
    if (gs.display_settings.reverse_alignment == 1) bearing_of_placement += std::numbers::pi;
    return at_bearing(croqueted, bearing_of_placement, 1);
}

}  // namespace tavelin
