/*
 * Edits the lawn's friction in gs.lawn_friction directly: each change in a box is stored there at
 * once and the other pair of values is worked out from it. For that reason activate_window saves
 * the four values at each showing, Cancel and closing put them back, and OK merely hides the
 * window. Combo1 decides which pair is typed and which derived. The flag updating keeps the
 * window's own writing into the boxes from being taken for typing, and applying_preset keeps the
 * chosen standard lawn in the list meanwhile.
 */
#include "tools/lawn_speed_window.h"

#include <string>

#include "foundation/friction_conversion.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/max_hit_distance.h"
#include "foundation/number_text.h"
#include "foundation/setting_ranges.h"
#include "platform/windows.h"

namespace tavelin {

lawn_speed_window tvln_f10;

namespace {

constexpr int by_speed_and_ratio = 0, by_coefficients = 1;
// The order of the boxes matters: the two pairs lie side by side, so i <= ratio_box picks the
// speed pair, and a derived pair is reached as its first box and the next.
constexpr std::size_t speed_box = 0, ratio_box = 1, sliding_box = 2, rolling_box = 3;
constexpr std::size_t distance_panel = 7;
// The standard lawns are played at this ratio; entry j of the list is the lawn of 16 - 2j
// seconds.
constexpr double standard_ratio = 7.5;
// Entry j is found at j - 1. The values must agree with the (8 - j) * 2 of preset_chosen and with
// the order of the names in load_window.
constexpr double standard_speeds[] = {14, 12, 10, 8, 6};

// A window that has not been given its basis yet works from the lawn speed and the ratio.
int basis() {
    return tvln_f10.Combo1.list_index == by_coefficients ? by_coefficients : by_speed_and_ratio;
}

// To be called with updating set: otherwise the change of the first box would make box_changed
// read all four, storing old texts of the others over the friction being shown.
void write_friction_into_boxes() {
    auto& w = tvln_f10;
    const auto& f = gs.lawn_friction;
    const double values[] = {f.lawn_speed, f.friction_ratio, f.mu_sliding, f.mu_rolling};
    for (std::size_t i = 0; i < w.Text1.size(); ++i)
        w.Text1[i].set_text(plain_number_text(values[i]));
}

// Undoes the edits of this showing in the game state only; the boxes keep the dropped values until
// activate_window writes them again.
void restore_saved_friction() {
    const auto& w = tvln_f10;
    auto& f = gs.lawn_friction;
    f.lawn_speed = w.saved_speed;
    f.friction_ratio = w.saved_ratio;
    f.mu_sliding = w.saved_sliding;
    f.mu_rolling = w.saved_rolling;
}

void box_changed() {
    auto& w = tvln_f10;
    if (w.updating) return;
    auto& f = gs.lawn_friction;
    // All four are read, though two are derived and shown rounded; calculate_lawn_friction
    // replaces those two from the typed pair when that is in range.
    f.lawn_speed = numeric_value(w.Text1[speed_box].text);
    f.friction_ratio = numeric_value(w.Text1[ratio_box].text);
    f.mu_sliding = numeric_value(w.Text1[sliding_box].text);
    f.mu_rolling = numeric_value(w.Text1[rolling_box].text);
    // A value typed by hand is no longer a chosen standard lawn, so the list goes back to "-".
    // While a preset is being applied its entry has to stay.
    if (!w.applying_preset) w.Combo2.set_list_index(0);
    calculate_lawn_friction();
}

void basis_chosen() {
    auto& w = tvln_f10;
    const bool by_speed = basis() == by_speed_and_ratio;
    for (std::size_t i = 0; i < w.Text1.size(); ++i) {
        // True for the pair that belongs to the basis: box 2 under the speed basis gives false ==
        // true, so it is locked, and under the coefficients false == false, so it is open.
        const bool chosen = (i <= ratio_box) == by_speed;
        w.Text1[i].enabled = chosen;
        // The pair may have been hidden while it was the derived one, and it must be seen to be
        // typed into.
        if (chosen) w.Text1[i].visible = true;
    }
    // calculate_lawn_friction clears updating when it ends, so running it in the middle of
    // preset_chosen would let the remaining writes through as typing.
    if (!w.updating) calculate_lawn_friction();
}

void preset_chosen() {
    auto& w = tvln_f10;
    w.applying_preset = true;
    const int j = w.Combo2.list_index;
    if (j > 0) {
        // Speed, ratio and basis change as one step, without a calculation from a half-changed
        // set. For entry 3 the speed is (8 - 3) * 2 = 10 seconds.
        w.updating = true;
        w.Text1[speed_box].set_text(std::to_string((8 - j) * 2));
        w.Text1[ratio_box].set_text(plain_number_text(standard_ratio));
        w.Combo1.set_list_index(by_speed_and_ratio);
        // Must be cleared before box_changed, which otherwise returns at once and leaves the
        // preset unstored.
        w.updating = false;
        box_changed();
    }
    w.applying_preset = false;
}

// The standard lawn the friction is, or 0 for none.
int standard_lawn_entry() {
    const auto& f = gs.lawn_friction;
    // Exact comparison is enough, since the ratio 7.5 and the whole speeds have exact doubles. A
    // speed of 10.01 is no standard lawn.
    if (f.friction_ratio != standard_ratio || basis() != by_speed_and_ratio) return 0;
    for (int j = 1; j <= 5; ++j) {
        if (f.lawn_speed == standard_speeds[j - 1]) return j;
    }
    return 0;
}

void activate_window() {
    auto& w = tvln_f10;
    const auto& f = gs.lawn_friction;
    // Saved before anything is written into the boxes or chosen in the lists, since from then on
    // the friction in gs may change.
    w.saved_speed = f.lawn_speed;
    w.saved_ratio = f.friction_ratio;
    w.saved_sliding = f.mu_sliding;
    w.saved_rolling = f.mu_rolling;
    w.updating = true;
    write_friction_into_boxes();
    w.updating = w.applying_preset = false;

    // The list shows the standard lawn of this showing's friction, or none: what it showed the
    // last time is no guide, as the friction may have changed since.
    if (const int entry = standard_lawn_entry(); entry > 0) return w.Combo2.set_list_index(entry);
    w.updating = true;
    w.Combo2.set_list_index(0);
    write_friction_into_boxes();
    w.updating = false;
    // Comes after updating is cleared, so that the choice can run through basis_chosen to the
    // calculation, which sets the derived boxes, the OK button and the greatest distance for this
    // showing.
    w.Combo1.set_list_index(by_speed_and_ratio);
}

void load_window() {
    auto& w = tvln_f10;
    // The entries must stand in the order of by_speed_and_ratio and by_coefficients, as basis
    // compares the place in the list with them.
    w.Combo1.clear();
    for (const char* basis_name : {"Lawn speed and ratio", "Coefficients of friction"})
        w.Combo1.add_item(basis_name);
    w.Combo2.clear();
    for (const char* lawn :
         {"-", "Very fast lawn (14 second)", "Fast lawn (12 second)", "Average lawn (10 second)",
          "Slow lawn (8 second)", "Very slow lawn (6 second)"})
        w.Combo2.add_item(lawn);
    w.updating = w.applying_preset = false;
}

void lay_out(lawn_speed_window& w) {
    constexpr double caption_width = 3300, box_left = 3540, box_width = 1320;
    ui::place_at(w.Frame1, 120, 60, 5010, 3720);
    ui::place_at(w.Label1, 120, 345, caption_width, 285);
    // The lists begin 1200 further left and are 1200 wider than the boxes, so the right edges line
    // up at 4860.
    ui::place_at(w.Combo1, box_left - 1200, 300, box_width + 1200, 330);
    for (std::size_t i = 0; i < w.Text1.size(); ++i) {
        const double top = 780 + static_cast<double>(i) * 510;
        // The label is 90 higher than its box, so it starts 45 above to share the box's middle.
        ui::place_at(w.Label2[i], 120, top - 45, caption_width, 420);
        ui::place_at(w.Text1[i], box_left, top, box_width, 330);
    }
    ui::place_at(w.Label3, 120, 2865, caption_width, 285);
    ui::place_at(w.Combo2, box_left - 1200, 2820, box_width + 1200, 330);
    ui::place_at(w.Label4, 120, 3255, caption_width, 420);
    ui::place_at(w.Panel3D1[distance_panel], box_left, 3300, box_width, 330);
    ui::place_at(w.SSCommand2, 1200, 3960, 1095, 420);
    ui::place_at(w.SSCommand1, 3000, 3960, 1095, 420);
}

}  // namespace

lawn_speed_window::lawn_speed_window() {
    name = "tvln_f10";
    caption = lawn_speed_window_caption;
    width = 5310;
    height = 4845;

    Frame1.name = "Frame1";
    Frame1.caption = "Lawn Parameters";
    Label1.name = "Label1";
    Label1.caption = "Based on knowing";
    Combo1.name = "Combo1";
    Combo1.on_click = basis_chosen;
    ui::name_control_array(Label2, "Label2");
    Label2[speed_box].caption = "Lawn speed (seconds)";
    Label2[ratio_box].caption = "Ratio of sliding/rolling friction coefficients";
    Label2[sliding_box].caption = "Coefficient of sliding friction for ball with ground";
    Label2[rolling_box].caption = "Coefficient of rolling friction for ball with ground";
    ui::name_control_array(Text1, "Text1");
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Text1[i].max_length = i <= ratio_box ? 6 : 8;
        // The index is captured by value, because the handler runs long after the loop has ended.
        Text1[i].on_key_press = [i](int& key) { filter_decimal_key(key, tvln_f10.Text1[i]); };
        Text1[i].on_change = box_changed;
    }
    Label3.name = "Label3";
    Label3.caption = "Use default parameters for";
    Combo2.name = "Combo2";
    Combo2.on_click = preset_chosen;
    Label4.name = "Label4";
    Label4.caption = "Maximum distance (yards) that a ball can be hit =";
    ui::name_control_array(Panel3D1, "Panel3D1", distance_panel);
    SSCommand2.name = "SSCommand2";
    SSCommand2.caption = "&Cancel";
    SSCommand2.on_click = [] {
        restore_saved_friction();
        ui::hide_form(tvln_f10);
    };
    SSCommand1.name = "SSCommand1";
    SSCommand1.caption = "&OK";
    // Nothing is left to store: gs already holds the values, and the button is enabled only while
    // they can be kept.
    SSCommand1.on_click = [] { ui::hide_form(tvln_f10); };
    on_load = load_window;
    on_activate = activate_window;
    // Closing the window without a button counts as Cancel, and the player is told so.
    on_query_unload = [](int&) {
        restore_saved_friction();
        tvln_f10.loaded = false;
        show_warning("The lawn speed and coefficients of friction have not been changed.");
    };
    lay_out(*this);
}

// Works from gs.lawn_friction, not from the boxes, so a caller must have stored typed values
// first. It clears updating on both ways out, whatever it was before.
void calculate_lawn_friction() {
    auto& w = tvln_f10;
    auto& f = gs.lawn_friction;
    const bool by_speed = basis() == by_speed_and_ratio;
    w.updating = true;
    const bool in_range = by_speed ? lawn_speed_range.holds(f.lawn_speed) &&
                                         friction_ratio_range.holds(f.friction_ratio)
                                   : friction_coefficient_range.holds(f.mu_sliding) &&
                                         friction_coefficient_range.holds(f.mu_rolling);
    if (!in_range) {
        // The typed pair gives no usable result, so the derived pair is hidden (boxes 2 and 3
        // under the speed basis) and OK is locked. The values out of range stay in gs until they
        // are corrected or restored.
        const std::size_t first_derived = by_speed ? sliding_box : speed_box;
        w.Text1[first_derived].visible = w.Text1[first_derived + 1].visible = false;
        w.SSCommand1.enabled = false;
        w.updating = false;
        return;
    }
    for (auto& box : w.Text1) box.visible = true;

    if (by_speed) {
        f = worked_out_from_speed_and_ratio(f);
        // Only the derived pair is rewritten; the boxes being typed in keep their text as it
        // stands.
        w.Text1[sliding_box].set_text(fixed_text(f.mu_sliding, coefficient_decimals));
        w.Text1[rolling_box].set_text(fixed_text(f.mu_rolling, coefficient_decimals));
    } else {
        f = worked_out_from_coefficients(f);
        w.Text1[speed_box].set_text(fixed_text(f.lawn_speed, speed_and_ratio_decimals));
        w.Text1[ratio_box].set_text(fixed_text(f.friction_ratio, speed_and_ratio_decimals));
    }
    // A derived value beyond its range is shown, but cannot be kept: a position of such a lawn
    // would not read back.  The settings reader keeps a lawn by the same test.
    w.SSCommand1.enabled = lawn_speed_window_keeps(f);
    // Runs before the caption is set: f refers to gs.lawn_friction, so the panel shows the
    // max_hit_distance that stands there after this call.
    update_max_distance_gauge();
    w.Panel3D1[distance_panel].caption = plain_number_text(f.max_hit_distance);
    w.updating = false;
}

}  // namespace tavelin
