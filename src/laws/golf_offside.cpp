#include "laws/golf_offside.h"

#include <cmath>

#include "foundation/game_state.h"
#include "laws/offside_window.h"
#include "physics/event_records.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

constexpr double row_spacing = 600;  // twips between the rows of the window

// Beyond the halfway line toward the hoop of next point e; every comparison includes the line.
bool beyond_halfway_line(int e, double x, double y) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    switch (e) {
        case 2:
        case 6:
        case 10:
        case 13:
        case 16:
        case 19:
            return y >= L / 2;
        case 4:
        case 8:
        case 12:
        case 14:
        case 18:
            return y <= L / 2;
        case 3:
        case 9:
            return x >= W / 2;
        case 15:
            return x <= W / 2;
        case 5:
        case 11:
            return x <= 5 * W / 8;
        case 7:
            return x <= 3 * W / 8;
        case 17:
            return x >= 3 * W / 8;
        default:
            return true;
    }
}

// Within reach of hoop h: a corner hoop's quarter of the lawn, or the middle of the lawn for the
// centre hoops.
bool near_hoop(int h, double x, double y) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    double reach = 0;
    if (h >= 1 && h <= 4) {
        reach = std::hypot(W / 4, 0.3 * L);
    } else if (h == 5 || h == 6) {
        reach = std::hypot(W / 2, L / 5);
    } else {
        return false;
    }
    const auto i = static_cast<std::size_t>(h);
    return std::hypot(x - gs.course.hoop_x[i], y - gs.course.hoop_y[i]) <= reach;
}

// A ball its own side's stroke left beyond the halfway line near the next hoop; the ball that
// scored and those touching it, and balls moved by the other side, are exempt.
bool is_offside(int d, int e, int h) {
    const auto& balls = gs.ball_state;
    if (balls.ball_status[d] != in_play || balls.last_roqueted[d] > 0 ||
        balls.responsible_side[d] != balls.ball_side[d]) {
        return false;
    }
    const double x = balls.ball_x[d], y = balls.ball_y[d];
    return beyond_halfway_line(e, x, y) && near_hoop(h, x, y);
}

void show_row(int d, int k, int h) {
    auto& w = tvln_f11;
    const auto i = static_cast<std::size_t>(d);
    w.SSPanel1[i].top = row_spacing * k + 950;
    w.Check1[i].top = row_spacing * k + 950;
    w.Frame1[i].top = row_spacing * k + 850;
    w.SSPanel1[i].visible = true;
    w.Check1[i].visible = true;
    w.Frame1[i].visible = true;
    w.SSPanel1[i].caption = ball_name(d);
    w.Check1[i].value = 0;
    w.Check1[i].set_value(1);
    // The halfway point on the side of the next hoop is proposed.
    const bool west = h == 1 || h == 2 || h == 5;
    ui::select_option(w.halfway_points(d), west ? 0 : 1);
}

}  // namespace

void playing_for_next_hoop() {
    auto& w = tvln_f11;
    const int e = gs.ball_state.next_point[1];
    const int h = e >= 1 && e <= 20 ? gs.course.point_hoop[static_cast<std::size_t>(e)] : 0;
    int k = 0;
    for (int d = 1; d <= 4; ++d) {
        const auto i = static_cast<std::size_t>(d);
        w.SSPanel1[i].visible = false;
        w.Check1[i].visible = false;
        w.Frame1[i].visible = false;
        if (!is_offside(d, e, h)) continue;
        show_row(d, k, h);
        ++k;
    }
    w.SSFrame1.height = row_spacing * k + 1000;
    w.SSCommand1.top = w.SSFrame1.height + 150;
    w.height = w.SSFrame1.height + 1100;
    if (k > 0) ui::show_form_modal(w);
}

}  // namespace tavelin
