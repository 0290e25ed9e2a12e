/*
 * Works out a croquet stroke in both directions and draws each result. A change in a box, a drag
 * in a diagram or a copy between the sides leads to calculate_split_shots, which blanks the six
 * panels, solves the left side, then the right. The right side depends on the left: it is drawn
 * with the left side's margin, and is not reached when a left box is refused. Angles are degrees
 * in boxes and panels, and radians in the solvers and the drawing. Results are kept unrounded
 * beside their captions, so that copying them across loses no precision.
 */
#include "tools/split_shot_window.h"

#include <cmath>
#include <numbers>

#include "foundation/angles.h"
#include "foundation/developer_switch.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "foundation/view_records.h"
#include "physics/split_shot.h"
#include "platform/windows.h"

namespace tavelin {

split_shot_window tvln_f6;

namespace {

constexpr double degree = std::numbers::pi / 180;

// The order matters to copy_results: boxes 0 to 2 line up with panels 3 to 5, and boxes 3 to 5
// with panels 0 to 2.
constexpr std::size_t hardness_box = 0, strike_angle_box = 1, ratio_box = 2;
constexpr std::size_t striker_distance_box = 3, croqueted_distance_box = 4, striker_angle_box = 5;
constexpr int left_side = 0, right_side = 1;

constexpr long striker_colour = palette_colour(1);
constexpr long croqueted_colour = palette_colour(12);
constexpr long strike_line_colour = palette_colour(8);
constexpr long diagram_back = rgb(255, 255, 255);
constexpr long diagram_text = rgb(0, 0, 0);

const char* const impossible_text = "Impossible shot to execute";

// A box's number: the unrounded result it was given by a copy, as long as it shows that copy.
double box_value(std::size_t box) {
    const auto& w = tvln_f6;
    const auto& copy = w.copied[box];
    // For a result of 3.14159 copied as "3.142", the box yields 3.14159 while it still shows
    // "3.142"; with other text, the text itself is read.
    if (copy && copy->text == w.Text1[box].text) return copy->value;
    return numeric_value(w.Text1[box].text);
}

void refuse(ui::text_box& box) {
    beep_if_sound();
    tvln_f6.set_focus(box);
}

void show_result(std::size_t panel, double value, int decimals) {
    auto& w = tvln_f6;
    w.results[panel] = value;
    w.Panel3D2[panel].caption = fixed_text(value, decimals);
}

// One side's stroke as the diagram draws it: the line of the strike, the striker's ball's path
// and the croqueted ball's path along the line of centres (north).
struct drawn_stroke {
    double hardness;
    double strike_angle;  // radians
    double striker_distance;
    double striker_bearing;  // radians
    double croqueted_distance;
};

void draw_diagram(ui::canvas& c, const drawn_stroke& s, double margin, bool impossible) {
    const double R = gs.equipment_dimensions.ball_radius;
    const double extent = s.hardness + 1.5 * margin;
    // The scale runs from -margin / 2 to hardness + margin on both axes, so a unit is as long
    // across as up on a square picture. The negative height makes y grow upwards, with the top at
    // hardness + margin.
    c.set_user_scale(-margin / 2, s.hardness + margin, extent, -extent);
    c.set_back_colour(diagram_back);
    c.set_fill_style(ui::fill_style::transparent);
    c.set_draw_style(ui::draw_style::solid);
    c.cls();
    if (impossible) c.text(0, s.hardness, impossible_text, diagram_text);

    // Bearings run clockwise from north, so x takes the sine and y the cosine: distance 4 at 30
    // degrees ends at x = 2, y = 3.46.
    const double stop_x = s.striker_distance * std::sin(s.striker_bearing);
    const double stop_y = s.striker_distance * std::cos(s.striker_bearing);
    c.circle(0, 0, R, striker_colour);
    c.circle(stop_x, stop_y, R, striker_colour);
    c.line(0, 0, stop_x, stop_y, striker_colour);

    // The balls touch at the start, so the croqueted ball's centre lies two radii north of the
    // striker's ball at the origin.
    c.circle(0, 2 * R, R, croqueted_colour);
    c.circle(0, 2 * R + s.croqueted_distance, R, croqueted_colour);
    c.line(0, 2 * R, 0, 2 * R + s.croqueted_distance, croqueted_colour);

    c.set_draw_style(ui::draw_style::dot);
    // The dotted line is as long as the hardness, which is why the scale is sized from it.
    c.line(0, 0, s.hardness * std::sin(s.strike_angle), s.hardness * std::cos(s.strike_angle),
           strike_line_colour);
    c.set_draw_style(ui::draw_style::solid);
}

// The margin round the left diagram, which the right one keeps so both show the balls alike.
double diagram_margin(double hardness) {
    return 0.1 * hardness + 3 * gs.equipment_dimensions.ball_radius;
}

// The left side; false when a box refuses.
bool calculate_stroke_played(double& margin) {
    auto& w = tvln_f6;
    const double hardness = box_value(hardness_box);
    // A refusal comes before the margin is set and before a panel of this side is written, so the
    // caller must not go on to use the margin after false.
    if (hardness == 0) {
        refuse(w.Text1[hardness_box]);
        return false;
    }
    const double ratio = box_value(ratio_box);
    const double angle = box_value(strike_angle_box);
    if (angle > 90) {
        refuse(w.Text1[strike_angle_box]);
        return false;
    }
    double striker_distance = 0, striker_bearing = 0, croqueted_distance = 0, croqueted_bearing = 0;
    split_shot_forward(hardness, ratio, angle * degree, 0, striker_distance, striker_bearing,
                       croqueted_distance, croqueted_bearing);
    show_result(0, striker_distance, 3);
    show_result(1, croqueted_distance, 3);
    show_result(2, striker_bearing / degree, 3);

    margin = diagram_margin(hardness);
    // A ratio outside 1 to 10 still gets its numbers and its drawing; the diagram just adds the
    // notice.
    draw_diagram(w.diagram(left_side),
                 {hardness, angle * degree, striker_distance, striker_bearing, croqueted_distance},
                 margin, ratio < 1 || ratio > 10);
    return true;
}

void calculate_stroke_wanted(double margin) {
    auto& w = tvln_f6;
    const double striker_distance = box_value(striker_distance_box);
    if (striker_distance == 0) return refuse(w.Text1[striker_distance_box]);
    const double striker_angle = box_value(striker_angle_box);
    if (striker_angle > 90) return refuse(w.Text1[striker_angle_box]);
    const double croqueted_distance = box_value(croqueted_distance_box);
    // A zero distance for the croqueted ball passes only with an angle of exactly 90 degrees,
    // since larger angles were refused above.
    if (croqueted_distance == 0 && striker_angle < 90)
        return refuse(w.Text1[croqueted_distance_box]);

    double hardness = 0, swing = 0, ratio = 0;
    bool feasible = false;
    split_shot_reverse(striker_distance, croqueted_distance, striker_angle * degree, 0, hardness,
                       swing, ratio, feasible);
    // The panels are filled even when the stroke is not feasible; only the diagram says so.
    show_result(3, hardness, 3);
    show_result(4, swing / degree, 3);
    show_result(5, ratio, 4);
    draw_diagram(w.diagram(right_side),
                 {hardness, swing, striker_distance, striker_angle * degree, croqueted_distance},
                 margin, !feasible);
}

// Copies one side's three results into the other side's boxes, the left side's distances and
// angle to the right, the right side's hardness, angle and ratio to the left.
void copy_results(int from_side) {
    auto& w = tvln_f6;
    const std::size_t first_panel = from_side == left_side ? 0 : 3;
    const std::size_t first_box = from_side == left_side ? striker_distance_box : hardness_box;
    // Each box's change recalculates, so all three are taken before the first is written.
    struct taken {
        std::string text;
        std::optional<double> value;
    };
    std::array<taken, 3> results;
    for (std::size_t k = 0; k < 3; ++k)
        results[k] = {w.Panel3D2[first_panel + k].caption, w.results[first_panel + k]};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t box = first_box + k;
        if (results[k].value) {
            // The copy is noted before the text is written: set_text runs the change handler,
            // which keeps a copy only if its text matches the box and then calculates from it. In
            // the other order that calculation would read the rounded text.
            w.copied[box] = split_shot_window::copied_value{results[k].text, *results[k].value};
        } else {
            w.copied[box].reset();
        }
        w.Text1[box].set_text(results[k].text);
    }
    // The changes above calculated from mixtures of old and new boxes; this one sees all three new
    // values.
    calculate_split_shots();
}

void load_window() {
    auto& w = tvln_f6;
    w.Label3.visible = w.Combo1.visible = developer_display_on();
    w.Combo1.clear();
    for (const char* model : {"Split angle", "Aim at midpoint (1)", "Aim at midpoint (2)"})
        w.Combo1.add_item(model);
    w.copied = {};
    // The boxes' first values are theirs from the start, not changes to work out one by one.
    const char* initial[] = {"20", "0", "4", "4", "16", "0"};
    for (std::size_t i = 0; i < w.Text1.size(); ++i) w.Text1[i].text = initial[i];
    w.Combo1.set_list_index(gs.split_methodology);
}

void lay_out(split_shot_window& w) {
    constexpr double frame_width = 4380, row = 420, box_left = 3180, box_width = 960;
    constexpr double label_width = box_left - 180;
    for (int side = 0; side < 2; ++side) {
        // The frames start at 120 and 4650, which leaves 150 between them.
        const double frame_left = 120 + side * 4530;
        ui::place_at(w.Frame1[static_cast<std::size_t>(side)], frame_left, 60, frame_width, 3420);
        for (std::size_t k = 0; k < 3; ++k) {
            // Positions inside a frame are the same for both sides, as they count from the frame's
            // corner. The index tells the sides apart: side 1 with k = 2 is control 5.
            const std::size_t i = static_cast<std::size_t>(side) * 3 + k;
            const double input_top = 300 + static_cast<double>(k) * row;
            const double result_top = 1620 + static_cast<double>(k) * row;
            ui::place_at(w.Label1[i], 120, input_top + 45, label_width, 285);
            ui::place_at(w.Text1[i], box_left, input_top, box_width, 330);
            ui::place_at(w.Label2[i], 120, result_top + 45, label_width, 285);
            ui::place_at(w.Panel3D2[i], box_left, result_top, box_width, 330);
        }
        ui::place_at(w.SSCommand1[static_cast<std::size_t>(side)], 1440, 2910, 1500, 390);
    }
    // The diagrams are centred under the frames: 510 + 1800 and 120 + 4380 / 2 both give 2310, and
    // the second pair gives 6840.
    ui::place_at(w.Picture1, 510, 3600, 3600, 3600);
    ui::place_at(w.Picture2, 5040, 3600, 3600, 3600);
    ui::place_at(w.Label3, 120, 7395, 1320, 285);
    ui::place_at(w.Combo1, 1500, 7335, 2400, 330);
    ui::place_at(w.Command3D1, 7740, 7290, 1215, 420);
}

}  // namespace

split_shot_window::split_shot_window() {
    name = "tvln_f6";
    caption = program_title + "  -  " + "Split Shots";
    width = 9150;
    height = 8500;

    ui::name_control_array(Frame1, "Frame1");
    Frame1[0].caption = "What happens when a croquet stroke is played";
    Frame1[1].caption = "How to achieve a desired result";
    ui::name_control_array(Label1, "Label1");
    ui::name_control_array(Text1, "Text1");
    ui::name_control_array(Label2, "Label2");
    ui::name_control_array(Panel3D2, "Panel3D2");
    const char* box_captions[] = {
        "Hardness of strike =",        "Angle of strike (0 to 90\u00b0) =",
        "Ratio (1 to 10) =",           "Distance (striker's ball) =",
        "Distance (croqueted ball) =", "Angle of striker's ball  (0 to 90\u00b0) ="};
    const char* panel_captions[] = {
        "Distance (striker's ball) =", "Distance (croqueted ball) =", "Angle of striker's ball =",
        "Hardness of strike =",        "Angle of strike =",           "Ratio (1 to 10) ="};
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        Label1[i].caption = box_captions[i];
        Label2[i].caption = panel_captions[i];
        Panel3D2[i].caption = " -";
        Text1[i].max_length = 6;
        // The handlers capture the index and go through tvln_f6, so they serve that one window and
        // not another instance.
        Text1[i].on_key_press = [i](int& key) { filter_decimal_key(key, tvln_f6.Text1[i]); };
        Text1[i].on_change = [i] {
            // Once changed, a copied box is what it shows.
            auto& copy = tvln_f6.copied[i];
            if (copy && copy->text != tvln_f6.Text1[i].text) copy.reset();
            calculate_split_shots();
        };
    }
    ui::name_control_array(SSCommand1, "SSCommand1");
    SSCommand1[0].caption = "Copy Results  >>";
    SSCommand1[1].caption = "<<  Copy Results";
    for (int side = 0; side < 2; ++side)
        SSCommand1[static_cast<std::size_t>(side)].on_click = [side] { copy_results(side); };
    Picture1.name = "Picture1";
    Picture2.name = "Picture2";
    // One handler serves press and move, so dragging keeps resetting the angle; the button test is
    // left to split_shot_diagram_mouse.
    Picture1.on_mouse_down = Picture1.on_mouse_move = [](int button, int, double x, double y) {
        split_shot_diagram_mouse(left_side, button, x, y);
    };
    Picture2.on_mouse_down = Picture2.on_mouse_move = [](int button, int, double x, double y) {
        split_shot_diagram_mouse(right_side, button, x, y);
    };
    Label3.name = "Label3";
    Label3.caption = "Methodology =";
    Label3.visible = false;
    Combo1.name = "Combo1";
    Combo1.visible = false;
    Combo1.on_click = [] {
        gs.split_methodology = tvln_f6.Combo1.list_index;
        calculate_split_shots();
    };
    Command3D1.name = "Command3D1";
    Command3D1.caption = "&OK";
    // OK leaves the game's croquet strokes on the first midpoint model, the close box on the split
    // angle, whatever the list showed.
    Command3D1.on_click = [] {
        ui::hide_form(tvln_f6);
        gs.split_methodology = 1;
    };
    on_query_unload = [](int&) {
        gs.split_methodology = 0;
        tvln_f6.loaded = false;
    };
    on_load = load_window;
    on_activate = calculate_split_shots;
    lay_out(*this);
}

void calculate_split_shots() {
    auto& w = tvln_f6;
    // The panels are blanked first, so that a refusal leaves " -" and empty results rather than
    // numbers from earlier boxes.
    for (std::size_t i = 0; i < w.Panel3D2.size(); ++i) {
        w.Panel3D2[i].caption = " -";
        w.results[i].reset();
    }
    double margin = 0;
    if (!calculate_stroke_played(margin)) return;
    calculate_stroke_wanted(margin);
}

void split_shot_diagram_mouse(int side, int button, double x, double y) {
    // The button argument is a set of bits, so a drag with a second button held still counts.
    if ((button & ui::left_button) == 0) return;
    // Taking x before y makes this a bearing from north: the point (2, 2) gives 45. Bearings above
    // 270, up to the left, become 0, and those between 90 and 270, below the ball, become 90; so
    // 300 gives 0 and 200 gives 90.
    double angle = arctan(x, y) / degree;
    if (angle < 0 || angle > 270) {
        angle = 0;
    } else if (angle > 90) {
        angle = 90;
    }
    auto& box = tvln_f6.Text1[side == left_side ? strike_angle_box : striker_angle_box];
    // Writing the box runs its change handler, so the calculation follows the mouse.
    box.set_text(fixed_text(angle, 3));
}

}  // namespace tavelin
