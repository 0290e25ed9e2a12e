/*
 * Links the boxes, gauges and spin arrows that set a stroke, and decides which of them and which
 * law buttons are visible. A gauge click or a spin step only writes the box; the box's change
 * handler then moves the gauge, so the text is the one source both follow. Strength and ratio can
 * also carry an exact value behind a rounded text, which counts only while the box still shows
 * that text. This chain works only after connect_stroke_controls has installed the handlers.
 */
#include "main_window/stroke_controls.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "main_window/main_window.h"

namespace tavelin {

namespace {

// Reads the number in the text, not the exact value kept behind it, so a spin step from a
// computer-written strength starts at the rounded figure.
double box_value(int index) {
    return numeric_value(tvln_f1.Text1[static_cast<std::size_t>(index)].text);
}

void write_box(int index, double value) {
    tvln_f1.Text1[static_cast<std::size_t>(index)].set_text(plain_number_text(value));
}

void focus_box(int index) {
    auto& w = tvln_f1;
    w.set_focus(w.Text1[static_cast<std::size_t>(index)]);
}

int gauge_max(int index) {
    return tvln_f1.Gauge1[static_cast<std::size_t>(index)].max;
}

// The text's change forgets the value written before; this one is kept once it is shown.
void write_exact(ui::text_box& box, written_number& written, double value) {
    const std::string shown = stroke_box_text(value);
    box.set_text(shown);
    written = {shown, value};
}

// Comparing the texts guards the exact value: as soon as the box shows anything else, the number
// in the text counts.
double value_in(const ui::text_box& box, const written_number& written) {
    return box.text == written.shown ? written.exact : numeric_value(box.text);
}

}  // namespace

std::string stroke_box_text(double value) {
    const double magnitude = std::fabs(value);
    // The limits lie half a last digit below 100 and 10, so that rounding cannot add a character:
    // 9.996 with two decimals would become 10.00, so it gets one, and 99.96 gets none and becomes
    // 100. The magnitude chooses, so a minus sign does not change the number of decimals.
    const int decimals = magnitude >= 99.95 ? 0 : magnitude >= 9.995 ? 1 : 2;
    return plain_number_text(numeric_value(fixed_text(value, decimals)));
}

void write_exact_strength(double strength) {
    write_exact(tvln_f1.Text1[0], tvln_f1.strength_written, strength);
}

void write_exact_ratio(double ratio) {
    write_exact(tvln_f1.Text3, tvln_f1.ratio_written, ratio);
}

double strength_in_box() {
    return value_in(tvln_f1.Text1[0], tvln_f1.strength_written);
}

double ratio_in_box() {
    return value_in(tvln_f1.Text3, tvln_f1.ratio_written);
}

void gauges() {
    const auto& options = gs.game_options;
    // Golf under other laws than these leaves the jump controls and their text just as they were.
    if (options.is_golf_game != 0 && options.laws != wcf_golf_laws) return;
    const int state = gs.turn_state.next_shot_state;
    const bool jump_allowed = state == single_ball_stroke || state == lift_placement;
    tvln_f1.Gauge1[1].visible = jump_allowed;
    tvln_f1.Text1[1].visible = jump_allowed;
    tvln_f1.Spin1[1].visible = jump_allowed;
    // Hiding alone would leave the old angle in the box, where play_single_ball_stroke would still
    // read it.
    if (!jump_allowed) tvln_f1.Text1[1].set_text("0");
}

void show_croquet_controls(bool shown) {
    auto& w = tvln_f1;
    for (int k = 1; k <= 4; ++k) w.Option2[static_cast<std::size_t>(k)].visible = shown;
    w.Panel3D7.visible = shown;
    w.Text3.visible = shown;
}

// Sets the jump controls first and the croquet controls second; the two sets are independent, and
// the ratio is looked at only when a croquet stroke is due.
void show_next_stroke_controls() {
    gauges();
    const bool croquet_due = gs.turn_state.next_shot_state == croquet_stroke;
    show_croquet_controls(croquet_due);
    // Files saved at the placement for croquet may hold no ratio for it: the stroke then starts
    // from the drive, as the placement starts it.
    if (croquet_due && ratio_in_box() <= 0) ui::select_option(tvln_f1.Option2, 2);
}

void button_set() {
    auto& w = tvln_f1;
    // A running sequence overrides the game's own rules: the other three buttons go and the stop
    // button stands alone, whatever stroke is due.
    if (gs.run_control.sequence_running != 0) {
        w.Command3D1.visible = false;
        w.Command3D2.visible = false;
        w.Command3D5.visible = false;
        w.Command3D6.visible = true;
        return;
    }
    const auto& options = gs.game_options;
    const bool croquet_due = gs.turn_state.next_shot_state == croquet_stroke;
    const bool golf = options.is_golf_game != 0;
    w.Command3D1.visible = !croquet_due && options.handicap_format > level_play;
    w.Command3D2.visible = !croquet_due && !golf;
    // Under the golf laws this button stays even while a croquet stroke is due, whereas under the
    // other laws named here a due croquet stroke hides it.
    w.Command3D5.visible =
        options.laws == wcf_golf_laws || (options.laws == usca_laws && !croquet_due && !golf);
    w.Command3D6.visible = false;
}

void Gauge1_MouseDown(int index, double x) {
    const auto& gauge = tvln_f1.Gauge1[static_cast<std::size_t>(index)];
    const double pixel = ui::twips_per_pixel;
    const double max = gauge.max;
    // One pixel at each end is left out of the scale, and the half rounds to the nearest whole
    // value. On a gauge 102 pixels wide with maximum 50, a click at pixel 61 gives 50 * 60 / 100 +
    // 0.5 = 30.5, so 30.
    double value = std::floor(max * (x - pixel) / (gauge.width - 2 * pixel) + 0.5);
    // Written as a negated test so that a value that is not a number, as from 0 / 0 on a gauge two
    // pixels wide, also becomes 1.
    if (!(value >= 1)) value = 1;
    if (value > max) value = max;
    write_box(index, value);
    focus_box(index);
}

void Text1_Change(int index) {
    // Box 1 has no exact value behind it, so only the strength has one to forget.
    if (index == 0) tvln_f1.strength_written = {};
    auto& gauge = tvln_f1.Gauge1[static_cast<std::size_t>(index)];
    const double x = box_value(index);
    // Testing the range before the cast keeps an oversized number from being converted to int.
    // Halves go to the even side, so 2.5 shows as 2 and 3.5 as 4; zero and negative numbers empty
    // the gauge.
    if (x > gauge.max)
        gauge.value = gauge.max;
    else if (x > 0)
        gauge.value = static_cast<int>(round_half_even(x));
    else
        gauge.value = 0;
}

void Text1_KeyPress(int index, int& key) {
    filter_decimal_key(key, tvln_f1.Text1[static_cast<std::size_t>(index)]);
}

void Spin1_SpinUp(int index) {
    const double x = box_value(index);
    if (x >= gauge_max(index)) {
        beep_if_sound();
        return;
    }
    if (index == 0 && x < 1) {
        // Goes to the next tenth: 0.3 gives floor(4.0001) / 10 = 0.4, and 0.95 gives 1. The extra
        // 0.0001 makes up for a product that binary arithmetic leaves just under a whole number,
        // which would otherwise lose the step.
        write_box(index, std::floor(10 * x + 1.0001) / 10);
        return;
    }
    // A fraction goes up to the next whole number, 3.4 to 4. As x is below the whole-number
    // maximum here, the result cannot pass it.
    write_box(index, std::floor(x) + 1);
    focus_box(index);
}

void Spin1_SpinDown(int index) {
    const double x = box_value(index);
    if (index == 1) {
        if (x == 0) {
            beep_if_sound();
            return;
        }
        write_box(index, std::floor(x) - 1);
        focus_box(index);
        return;
    }
    if (x <= 0.1) {
        beep_if_sound();
    } else if (x <= 1) {
        // The small amount taken off makes an exact tenth step down instead of staying put: 1
        // gives floor(9.9999) / 10 = 0.9, while 0.35 drops to 0.3.
        write_box(index, std::floor(10 * x - 0.0001) / 10);
    } else if (x > gauge_max(index)) {
        // A typed strength above the gauge's range comes back to the maximum in one step.
        write_box(index, gauge_max(index));
    } else {
        write_box(index, std::floor(x) - 1);
        focus_box(index);
    }
}

void Option2_Click(int k) {
    auto& w = tvln_f1;
    w.croquet_stroke_type = k;
    const double ratio = gs.croquet_ratios[static_cast<std::size_t>(k)];
    w.Text3.set_text(plain_number_text(ratio));
    // Slot 0 holds the ratio in use, the one play_croquet_stroke hands to the split shot; slots 1
    // to 4 hold the ratios of the kinds.
    gs.croquet_ratios[0] = ratio;
    w.set_focus(w.Text3);
}

void Text3_KeyPress(int& key) {
    auto& w = tvln_f1;
    filter_decimal_key_limited(key, w.Text3, 4);
    // Clears only the mark on the button; the number of the kind last chosen stays stored. While
    // no kind has been chosen there is no button to clear.
    if (w.croquet_stroke_type > 0)
        w.Option2[static_cast<std::size_t>(w.croquet_stroke_type)].value = false;
}

void Text2_Click() {
    auto& log = tvln_f1.Text2;
    if (log.font_name == "Courier") {
        log.font_name = "Small Fonts";
        log.font_size = 6.75;
    } else {
        log.font_name = "Courier";
        log.font_size = 8;
    }
}

void Text2_KeyPress(int& key) {
    key = 0;
}

// The lambdas capture i and k by value because they run long after the loops have ended; a
// reference would dangle.
void connect_stroke_controls(main_window& window) {
    // The handlers act on the one main window, whichever copy of the model they were given to.
    for (int i = 0; i <= 1; ++i) {
        const auto index = static_cast<std::size_t>(i);
        window.Gauge1[index].on_mouse_down = [i](int, int, double x, double) {
            Gauge1_MouseDown(i, x);
        };
        window.Text1[index].on_change = [i] { Text1_Change(i); };
        window.Text1[index].on_key_press = [i](int& key) { Text1_KeyPress(i, key); };
        window.Spin1[index].on_spin_up = [i] { Spin1_SpinUp(i); };
        window.Spin1[index].on_spin_down = [i] { Spin1_SpinDown(i); };
    }
    for (int k = 1; k <= 4; ++k)
        window.Option2[static_cast<std::size_t>(k)].on_click = [k] { Option2_Click(k); };
    window.Text3.on_key_press = Text3_KeyPress;
    // A ratio typed or set by a click on a kind drops the exact value, so that ratio_in_box reads
    // the new text.
    window.Text3.on_change = [] { tvln_f1.ratio_written = {}; };
    window.Text2.on_click = Text2_Click;
    window.Text2.on_key_press = Text2_KeyPress;
}

}  // namespace tavelin
