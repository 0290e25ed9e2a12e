#include "laws/offside_window.h"

#include <string>

#include "foundation/game_state.h"
#include "laws/choice_window.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

offside_window tvln_f11;

namespace {

constexpr int west_point = 0;  // the first option of a row

void set_place(ui::control& control, double left, double top, double width, double height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

// Row d is shown and ticked: the adversary has ball d returned.
bool returned(int d) {
    const auto i = static_cast<std::size_t>(d);
    return tvln_f11.SSPanel1[i].visible && tvln_f11.Check1[i].value == 1;
}

// A ball in the way of ball d on its halfway point: one on the lawn (or waiting to come back to
// it) that is not about to leave for a halfway point itself, the balls before d having gone to
// theirs already.
bool in_the_way(int b, int d, double x, double y) {
    const auto& balls = gs.ball_state;
    const int status = balls.ball_status[b];
    if (b == d || (status != in_play && status != temporarily_removed)) return false;
    if (b > d && returned(b)) return false;
    const double R = gs.equipment_dimensions.ball_radius;
    const double dx = balls.ball_x[b] - x;
    const double dy = balls.ball_y[b] - y;
    return dx * dx + dy * dy < 4 * R * R;
}

// The return onto the halfway point of the chosen side line; a ball that would overlap another
// is taken off until the replacement after a stroke finds its spot free.
void return_to_halfway_point(int d, bool west) {
    auto& balls = gs.ball_state;
    const double x = west ? 0 : gs.lawn_geometry.lawn_width;
    const double y = gs.lawn_geometry.lawn_length / 2;
    balls.ball_x[d] = x;
    balls.ball_y[d] = y;
    for (int b = 1; b <= 4; ++b) {
        if (in_the_way(b, d, x, y)) {
            balls.ball_status[d] = temporarily_removed;
            return;
        }
    }
}

// A computer player takes the window's proposals as they stand, after showing them.
void Form_Activate() {
    auto& w = tvln_f11;
    const auto screen = platform::platform().screen_size_pixels();
    w.left = (screen.width * ui::twips_per_pixel - w.width) / 2;
    w.top = (screen.height * ui::twips_per_pixel - w.height) / 2;
    if (!computer_decides()) return;
    show_the_computers_answer(w);
    SSCommand1_Click();
}

// Closed by its frame: unloaded, and no ball moves.
void Form_QueryUnload(int&) {
    tvln_f11.loaded = false;
}

}  // namespace

offside_window::offside_window() {
    name = "tvln_f11";
    caption = "Repositioning of Balls that are Beyond Halfway Line";
    width = 7920;
    height = 1100 + 1000;

    SSFrame1.name = "SSFrame1";
    set_place(SSFrame1, 120, 0, 7575, 1000);
    SSPanel2.name = "SSPanel2";
    SSPanel2.caption = "Ball's adversary may choose whether ball is returned to halfway point:";
    set_place(SSPanel2, 2160, 150, 2175, 615);
    SSPanel3.name = "SSPanel3";
    SSPanel3.caption = "Ball's owner may choose which of the halway points the ball is moved to:";
    set_place(SSPanel3, 4560, 150, 2895, 615);
    ui::name_control_array(SSPanel1, "SSPanel1", 1);
    ui::name_control_array(Check1, "Check1", 1);
    ui::name_control_array(Frame1, "Frame1", 1);
    ui::name_control_array(SSOption1, "SSOption1");
    for (int d = 1; d <= 4; ++d) {
        const auto i = static_cast<std::size_t>(d);
        set_place(SSPanel1[i], 240, 950, 1815, 495);
        set_place(Check1[i], 3120, 950, 1095, 495);
        set_place(Frame1[i], 4680, 850, 2655, 615);
        for (auto* row : std::initializer_list<ui::control*>{&SSPanel1[i], &Check1[i], &Frame1[i]})
            row->visible = false;
        Check1[i].on_click = [d] { Check1_Click(d); };
        auto points = halfway_points(d);
        points[0].caption = "West";
        points[1].caption = "East";
        set_place(points[0], 120, 240, 975, 255);
        set_place(points[1], 1440, 240, 975, 255);
    }
    SSCommand1.name = "SSCommand1";
    SSCommand1.caption = "&OK";
    set_place(SSCommand1, 3480, 1150, 1095, 495);
    SSCommand1.on_click = SSCommand1_Click;

    on_activate = Form_Activate;
    on_query_unload = Form_QueryUnload;
}

void Check1_Click(int d) {
    auto& w = tvln_f11;
    const auto i = static_cast<std::size_t>(d);
    w.Frame1[i].visible = w.Check1[i].value == 1;
}

void SSCommand1_Click() {
    auto& w = tvln_f11;
    for (int d = 1; d <= 4; ++d) {
        if (returned(d)) return_to_halfway_point(d, w.halfway_points(d)[west_point].value);
    }
    ui::hide_form(w);
}

}  // namespace tavelin
