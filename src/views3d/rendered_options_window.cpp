/*
 * Runs the options window as one model whose boxes are filled from gs.directx_options on
 * activation and written back only when OK finds each of them valid. The constructor wires the
 * handlers, and these work on the global window, not on the object being constructed. Angles are
 * stored in radians and shown in degrees, and the conversion happens on filling and on applying.
 * Until OK succeeds, typing, ticking and resetting change the window alone, so Cancel has nothing
 * to undo.
 */
#include "views3d/rendered_options_window.h"

#include <numbers>
#include <optional>
#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "platform/windows.h"

namespace tavelin {

rendered_options_window tvln_f16;

namespace {

// Radians in one degree: typed angles are multiplied by it and stored ones divided by it, so 45 is
// stored as about 0.785.
constexpr double degrees = std::numbers::pi / 180;

// Indexes both Text1 and checked_values::value, so the order must stay that of the Text1 array.
// The SSPanel1 labels are numbered differently.
enum box : std::size_t {
    azimuth_box,
    elevation_box,
    sun_box,
    ambient_box,
    ball_roundness_box,
    hoop_roundness_box,
    mowing_box
};

// Any value other than 1 counts as not ticked.
bool checked(const ui::check_box& box) {
    return box.value == 1;
}
// The settings hold -1 for yes and 0 for no, so readers test them against 0, not against 1.
int flag_of(const ui::check_box& box) {
    return checked(box) ? -1 : 0;
}

// The angles are rounded to one decimal for display, and apply reads them back from the text.
// Pressing OK without typing can therefore shift a stored angle by up to 0.05 degrees.
void fill_from_settings() {
    auto& f = tvln_f16;
    const auto& o = gs.directx_options;
    f.SSCheck1[0].set_value(o.direct_sunlight != 0 ? 1 : 0);
    f.SSCheck1[1].set_value(o.shadows != 0 ? 1 : 0);
    f.SSCheck2.set_value(o.draw_grass != 0 ? 1 : 0);
    f.SSCheck2.click();
    f.Text1[azimuth_box].set_text(fixed_text(o.sun_azimuth / degrees, 1));
    f.Text1[elevation_box].set_text(fixed_text(o.sun_elevation / degrees, 1));
    f.Text1[sun_box].set_text(plain_number_text(o.sun_brightness));
    f.Text1[ambient_box].set_text(plain_number_text(o.ambient_brightness));
    f.Text1[ball_roundness_box].set_text(plain_number_text(o.NUM_PHI));
    f.Text1[hoop_roundness_box].set_text(plain_number_text(o.NTHETA));
    f.Text1[mowing_box].set_text(plain_number_text(o.mowing_width));
}

// Refuses the box: the warning, the box's text replaced when a text is given, the focus on it.
bool refuse(std::size_t index, const std::string& message,
            std::optional<std::string> shown = std::nullopt) {
    // The result is always false, so a check in read_boxes can return the refusal directly.
    // Without a replacement text the box keeps what was typed, for the user to correct.
    auto& f = tvln_f16;
    show_warning(message);
    if (shown) f.Text1[index].set_text(*shown);
    f.set_focus(f.Text1[index]);
    return false;
}

// The numbers as typed, in the order of Text1: angles still in degrees, roundness not yet rounded.
struct checked_values {
    std::array<double, 7> value{};
};

// Every box in order; nothing is applied unless all pass.
bool read_boxes(checked_values& read) {
    auto& f = tvln_f16;
    // All the texts are converted before any range is checked, so a missing number in the last box
    // is reported ahead of an azimuth of 400. The disabled mowing box is read and checked like the
    // others.
    for (std::size_t k = 0; k < f.Text1.size(); ++k) {
        const auto number = leading_number(f.Text1[k].text);
        if (!number) return refuse(k, "Please type a number in this box.");
        read.value[k] = *number;
    }
    const auto& v = read.value;
    if (v[azimuth_box] > 360)
        return refuse(azimuth_box,
                      "Azimuth of sun from north (measured eastwards) must must be between 0 and "
                      "360\xC2\xB0.");
    if (v[elevation_box] < 10 || v[elevation_box] > 90)
        return refuse(elevation_box,
                      "Elevation of sun must be between 10 and 90\xC2\xB0 above the hozion.");
    if (v[sun_box] > 1) return refuse(sun_box, "Brightness of sun must be between 0 and 1.");
    if (v[ambient_box] > 1)
        return refuse(ambient_box, "Brightness of ambient light must be between 0 and 1.");
    // The lower bounds hold for the value typed, the upper ones for the whole number it is
    // taken as, so that 15.6 cannot become a roundness of 16.
    if (v[ball_roundness_box] < 2)
        return refuse(ball_roundness_box, "NUM_PHI must be greater than 1", "2");
    // Half-even rounding makes 15.4 a 15, which passes, and 15.5 a 16, which is refused and
    // replaced by 15. At the lower end 1.6 is refused as typed, although it would round to 2.
    if (round_half_even(v[ball_roundness_box]) > 15)
        return refuse(ball_roundness_box, "NUM_PHI must be less than 16", "15");
    if (v[hoop_roundness_box] < 2)
        return refuse(hoop_roundness_box, "NTHETA must be greater than 1", "2");
    if (round_half_even(v[hoop_roundness_box]) > 36)
        return refuse(hoop_roundness_box, "NTHETA must be less than 37", "36");
    if (v[mowing_box] < 1)
        return refuse(mowing_box, "Width of mowing strip must be greater than 1 yard.", "1");
    // The upper limit follows the lawn now in use, so a width accepted on one lawn can be refused
    // on a narrower one.
    const double W = gs.lawn_geometry.lawn_width;
    if (v[mowing_box] > W)
        return refuse(mowing_box, "Width of mowing strip must be less than lawn width.",
                      plain_number_text(W));
    return true;
}

// A refused box leaves the settings untouched and the window open. The roundness is rounded in the
// same way as in read_boxes, so the stored whole numbers stay within 2 to 15 and 2 to 36.
void apply() {
    auto& f = tvln_f16;
    checked_values read;
    if (!read_boxes(read)) return;
    auto& o = gs.directx_options;
    const auto& v = read.value;
    o.direct_sunlight = flag_of(f.SSCheck1[0]);
    o.shadows = flag_of(f.SSCheck1[1]);
    o.sun_azimuth = v[azimuth_box] * degrees;
    o.sun_elevation = v[elevation_box] * degrees;
    o.sun_brightness = v[sun_box];
    o.ambient_brightness = v[ambient_box];
    o.NUM_PHI = static_cast<int>(round_half_even(v[ball_roundness_box]));
    o.NTHETA = static_cast<int>(round_half_even(v[hoop_roundness_box]));
    o.mowing_width = v[mowing_box];
    o.draw_grass = flag_of(f.SSCheck2);
    ui::hide_form(f);
}

// Covers the light and shadow settings only; roundness, mowing width and grass keep what the
// window shows. The values reach the settings when OK is pressed.
void reset_to_default() {
    auto& f = tvln_f16;
    f.Text1[azimuth_box].set_text("135.0");
    f.Text1[elevation_box].set_text("45.0");
    f.Text1[sun_box].set_text("0.5");
    f.Text1[ambient_box].set_text("0.7");
    f.SSCheck1[0].set_value(1);
    f.SSCheck1[1].set_value(1);
}

}  // namespace

rendered_options_window::rendered_options_window() {
    name = "tvln_f16";
    caption = "Specify Options for OpenGL View";
    const auto named = [](ui::control& c, const char* control_name) { c.name = control_name; };
    named(SSFrame1, "SSFrame1");
    SSFrame1.caption = "Light and Shadows";
    named(SSFrame2, "SSFrame2");
    SSFrame2.caption = "Rendering Detail";
    named(SSFrame3, "SSFrame3");
    SSFrame3.caption = "Other details";
    ui::name_control_array(SSCheck1, "SSCheck1");
    SSCheck1[0].caption = "Include direct sunlight";
    SSCheck1[1].caption = "Include shadows";
    named(SSCheck2, "SSCheck2");
    SSCheck2.caption = "Draw grass";
    ui::name_control_array(Text1, "Text1");
    ui::name_control_array(SSPanel1, "SSPanel1");
    const std::pair<std::size_t, const char*> labels[] = {
        {0, "Azimuth of sun (0 to 360\xC2\xB0)"},
        {1, "Elevation of sun (10 to 90\xC2\xB0)"},
        {4, "Brightness of sun (0 to 1)"},
        {5, "Brightness of ambient light (0 to 1)"},
        {3, "Ball roundness (2 to 15)"},
        {2, "Hoop and peg roundness (2 to 36)"},
        {6, "Mowing width (yards)"}};
    // The first number of each pair is a panel index, not a box index: the ball roundness label is
    // panel 3 while its box is Text1[4].
    for (const auto& [panel, text] : labels) SSPanel1[panel].caption = text;
    named(SSCommand1, "SSCommand1");
    SSCommand1.caption = "&OK";
    named(SSCommand2, "SSCommand2");
    SSCommand2.caption = "&Cancel";
    named(SSCommand3, "SSCommand3");
    SSCommand3.caption = "&Reset to default";

    // The handlers find their box in the one window, so a copy of the model keeps working.
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        Text1[k].max_length = 8;
        Text1[k].on_key_press = [k](int& key) { filter_decimal_key(key, tvln_f16.Text1[k]); };
        // A box left empty gets 0 and takes the focus back. On OK that 0 passes for the azimuth
        // and the two brightnesses, but is below the least value of the other boxes.
        Text1[k].on_lost_focus = [k] {
            auto& box = tvln_f16.Text1[k];
            if (!box.text.empty()) return;
            box.set_text("0");
            tvln_f16.set_focus(box);
        };
    }
    // The mowing width can be edited only while grass is ticked. fill_from_settings clicks the box
    // as well as setting its value, so that this handler runs on opening too.
    SSCheck2.on_click = [] { tvln_f16.Text1[mowing_box].enabled = checked(tvln_f16.SSCheck2); };
    // Each activation fills the window from the settings again, which discards edits left behind
    // by Cancel.
    on_activate = fill_from_settings;
    SSCommand1.on_click = apply;
    SSCommand2.on_click = [] { ui::hide_form(tvln_f16); };
    SSCommand3.on_click = reset_to_default;
}

}  // namespace tavelin
