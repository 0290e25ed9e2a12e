/*
 * Works out the chances of hitting a ball, the peg and a double from a distance and the player's
 * accuracy. The standard deviation in Text2 is the one accuracy the calculation reads, so a chosen
 * handicap or a typed 50% distance is first converted into it, and only then is
 * calculate_hitting_probabilities called. A typed deviation is converted the other way, to keep
 * the 50% distance beside it in step. The handlers share the window tvln_f9, and the sizes and
 * tables come from gs.
 */
#include "tools/hitting_probability_window.h"

#include <cmath>

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "platform/windows.h"

namespace tavelin {

// The handlers reach the window by this name and not through the object they were set on, so they
// serve this one instance only.
hitting_probability_window tvln_f9;

namespace {

// Positions in SSOption1, which the constructor's captions and the enabling of the boxes both rely
// on.
constexpr std::size_t by_50_percent_distance = 0, by_deviation = 1, by_handicap = 2;
// The upper quartile of the standard normal distribution: a player aims within 0.6745 deviations
// of the centre half of the time.
constexpr double upper_quartile = 0.6745;

const char* const not_available = " n/a";

double degrees_per_radian() {
    return 180 / gs.physics_constants.pi;
}

void show_not_available() {
    for (auto& result : tvln_f9.Panel3D1) result.caption = not_available;
}

// The half-widths, radians, of a ball, the peg and a double seen from the distance, which lies
// beyond the ball's radius.
std::array<double, 3> target_half_widths(double distance) {
    // A ball hits when its centre passes within two ball radii of the target's centre, hence 2 *
    // ball; for the peg it is one peg radius and one ball radius. The double counts as twice a
    // single ball, which matches two balls with a gap one ball wide between them.
    const auto& sizes = gs.equipment_dimensions;
    const double ball = arcsin(sizes.true_ball_radius / distance);
    return {2 * ball, arcsin(sizes.true_peg_radius / distance) + ball, 4 * ball};
}

void handicap_chosen() {
    auto& w = tvln_f9;
    const int k = w.Combo1.list_index;
    // The place in the list is used directly as the index into the table, so both must keep the
    // same order. With nothing chosen, or no table entry, the boxes and results stay as they are.
    if (k < 0 || k >= static_cast<int>(gs.handicap_tables.hit_distance_50.size())) return;
    const double distance = gs.handicap_tables.hit_distance_50[static_cast<std::size_t>(k)];
    w.Text2.set_text(fixed_text(deviation_for_50_percent_distance(distance), 5));
    w.Text3.set_text(plain_number_text(distance));
    calculate_hitting_probabilities();
}

// Only the box of the chosen form takes input. Going back to the handicap converts it again at
// once, since the other boxes may hold typed values that do not belong to it; the other two forms
// start from the values already shown.
void accuracy_form_chosen(std::size_t form) {
    auto& w = tvln_f9;
    w.Combo1.enabled = form == by_handicap;
    w.Text3.enabled = form == by_50_percent_distance;
    w.Text2.enabled = form == by_deviation;
    if (form == by_handicap) handicap_chosen();
}

void deviation_typed() {
    auto& w = tvln_f9;
    const double sigma = numeric_value(w.Text2.text);
    // A deviation too wide for the model (over 500 degrees) has no 50% distance.
    const double distance = sigma > 0 ? distance_for_deviation(sigma) : 0;
    // No deviation gives distance 0. The sine turns negative once half the angle passes 180
    // degrees, at a deviation of 360 / 0.6745, about 533.7. In both cases the distance box is
    // emptied, while the calculation still uses the typed deviation.
    const bool modelled = std::isfinite(distance) && distance > 0;
    w.Text3.set_text(modelled ? fixed_text(distance, 4) : "");
    calculate_hitting_probabilities();
}

// A 50% distance within the ball's radius stands for no deviation the model can give; the
// deviation box is then left empty, which shows as no result.
void distance_typed() {
    auto& w = tvln_f9;
    const double distance = numeric_value(w.Text3.text);
    // Keeps the argument of arcsin at 1 or below. At exactly one radius the angle is 90 degrees
    // and the deviation 180 / 0.6745, about 266.9 degrees.
    const bool modelled = distance > 0 && distance >= gs.equipment_dimensions.true_ball_radius;
    w.Text2.set_text(modelled ? fixed_text(deviation_for_50_percent_distance(distance), 5) : "");
    calculate_hitting_probabilities();
}

void load_window() {
    auto& w = tvln_f9;
    w.Text1.set_text("10");
    w.Combo1.clear();
    // Filled anew at each load, so the list follows the handicap basis then in force.
    for (const double handicap : handicap_list(gs.game_options.handicap_basis))
        w.Combo1.add_item(number_text(handicap));
    for (std::size_t i = 0; i < w.SSOption1.size(); ++i) w.SSOption1[i].value = i == by_handicap;
    w.Combo1.enabled = true;
    w.Text2.enabled = w.Text3.enabled = false;
    w.Combo1.set_list_index(0);
    calculate_hitting_probabilities();
}

void unload_window() {
    auto& w = tvln_f9;
    w.loaded = false;
    ui::hide_form(w);
}

void lay_out(hitting_probability_window& w) {
    constexpr double box_left = 3240, box_width = 1080, caption_width = 3060;
    // Option i stands on row option_rows[i]: the deviation, option 1, gets 120 + 2 * 420 = 960,
    // the top of its box Text2. A change of order must move the boxes below as well.
    constexpr std::size_t option_rows[] = {1, 2, 0};  // the handicap first
    for (std::size_t i = 0; i < w.SSOption1.size(); ++i) {
        const double top = 120 + static_cast<double>(option_rows[i]) * 420;
        ui::place_at(w.SSOption1[i], 120, top, caption_width, 330);
    }
    ui::place_at(w.Combo1, box_left, 120, box_width, 330);
    ui::place_at(w.Text3, box_left, 540, box_width, 330);
    ui::place_at(w.Text2, box_left, 960, box_width, 330);
    ui::place_at(w.Label1, 120, 1545, caption_width, 285);
    ui::place_at(w.Text1, box_left, 1500, box_width, 330);
    for (std::size_t t = 0; t < w.Panel3D1.size(); ++t) {
        const double top = 2040 + static_cast<double>(t) * 420;
        ui::place_at(w.Label2[t], 120, top + 45, caption_width, 285);
        ui::place_at(w.Panel3D1[t], box_left, top, box_width, 330);
    }
    ui::place_at(w.Command3D2, 1680, 3240, 1095, 420);
}

}  // namespace

hitting_probability_window::hitting_probability_window() {
    name = "tvln_f9";
    caption = "Probability of Hitting";
    width = 4500;
    height = 4200;

    ui::name_control_array(SSOption1, "SSOption1");
    SSOption1[by_50_percent_distance].caption = "50% distance of player (yards) =";
    SSOption1[by_deviation].caption = "Standard deviation (degrees) =";
    SSOption1[by_handicap].caption = "Handicap of player =";
    for (std::size_t i = 0; i < SSOption1.size(); ++i)
        SSOption1[i].on_click = [i] { accuracy_form_chosen(i); };
    Combo1.name = "Combo1";
    Combo1.on_click = handicap_chosen;
    Text3.name = "Text3";
    Text3.on_key_press = [](int& key) { filter_decimal_key_limited(key, tvln_f9.Text3, 8); };
    // Conversion hangs on the keyboard and not on a change of text, so the texts the handlers
    // write into each other's boxes do not start a conversion back.
    Text3.on_key_up = [](int&, int) { distance_typed(); };
    Text2.name = "Text2";
    Text2.on_key_press = [](int& key) { filter_decimal_key_limited(key, tvln_f9.Text2, 8); };
    Text2.on_key_up = [](int&, int) { deviation_typed(); };
    Label1.name = "Label1";
    Label1.caption = "Distance to ball/peg (yards) =";
    Text1.name = "Text1";
    Text1.on_key_press = [](int& key) { filter_decimal_key_limited(key, tvln_f9.Text1, 4); };
    Text1.on_key_up = [](int&, int) { calculate_hitting_probabilities(); };
    ui::name_control_array(Label2, "Label2");
    Label2[0].caption = "Probability of hitting ball =";
    Label2[1].caption = "Probability of hitting peg =";
    Label2[2].caption = "Probability of hitting a double =";
    ui::name_control_array(Panel3D1, "Panel3D1");
    Command3D2.name = "Command3D2";
    Command3D2.caption = "&OK";
    Command3D2.on_click = [] {
        auto& w = tvln_f9;
        w.mouse_pointer = ui::hourglass_pointer;
        unload_window();
        w.mouse_pointer = ui::default_pointer;
    };
    on_load = load_window;
    on_query_unload = [](int&) { tvln_f9.loaded = false; };
    lay_out(*this);
}

void calculate_hitting_probabilities() {
    auto& w = tvln_f9;
    const double distance = numeric_value(w.Text1.text);
    // distance_typed leaves Text2 empty for a 50% distance that has no deviation; an empty box
    // must not be taken for a deviation here.
    const bool no_accuracy = w.SSOption1[by_50_percent_distance].value && w.Text2.text.empty();
    if (distance == 0 || no_accuracy) return show_not_available();
    const double sigma = numeric_value(w.Text2.text);
    // A target within one ball radius is hit whatever the aim; its angles are not worked out.
    const bool always_hit = !(distance > gs.equipment_dimensions.ball_radius);
    // The zeros only fill the array: when always_hit is set, p is 1 and they are not read.
    const auto half_widths = always_hit ? std::array<double, 3>{} : target_half_widths(distance);
    for (std::size_t t = 0; t < w.Panel3D1.size(); ++t) {
        const double p = always_hit ? 1 : hit_probability(sigma, distance, half_widths[t]);
        w.Panel3D1[t].caption = " " + fixed_text(100 * p, 4) + "%";
    }
}

// Half the shots fall within 0.6745 deviations, and a single ball's half-width is twice
// arcsin(radius / distance), so the deviation is that half-width over 0.6745. At 100 radii the
// half-width is about 1.146 degrees and the deviation about 1.70.
double deviation_for_50_percent_distance(double distance) {
    return arcsin(gs.equipment_dimensions.true_ball_radius / distance) * degrees_per_radian() * 2 /
           upper_quartile;
}

// Solves the same equation for the distance: 1.70 degrees gives back about 100 radii. It undoes
// the other conversion up to about 266.9 degrees, where the distance is down to one radius. The
// deviation must not be 0, as the sine is the divisor.
double distance_for_deviation(double sigma) {
    const double half_angle = sigma / degrees_per_radian() / 2 * upper_quartile;
    return gs.equipment_dimensions.true_ball_radius / std::sin(half_angle);
}

}  // namespace tavelin
