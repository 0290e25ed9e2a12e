#include "laws/ball_separation.h"

#include <algorithm>
#include <cmath>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "physics/off_lawn.h"
#include "physics/touching.h"

namespace tavelin {

namespace {

// Each pass settles every overlap it finds; moving one ball may press it into another.
constexpr int most_passes = 200;

bool on_the_lawn(int b) {
    const auto& balls = gs.ball_state;
    return balls.ball_status[b] == in_play &&
           lies_within_boundary(balls.ball_x[b], balls.ball_y[b]);
}

void move_by(int b, double dx, double dy) {
    auto& balls = gs.ball_state;
    const auto& lawn = gs.lawn_geometry;
    balls.ball_x[b] = std::clamp(balls.ball_x[b] + dx, 0.0, lawn.lawn_width);
    balls.ball_y[b] = std::clamp(balls.ball_y[b] + dy, 0.0, lawn.lawn_length);
}

// Whether points dx, dy apart lie beyond `gap`, as nearly every ball lies from nearly every
// object: the squares settle it without the root, whose test they never contradict.
bool clearly_apart(double dx, double dy, double gap) {
    return dx * dx + dy * dy > gap * gap;
}

// Pushes ball b out of the circle of radius `gap` about (x, y); true when it had to move.
bool push_out(int b, double x, double y, double gap) {
    const auto& balls = gs.ball_state;
    double dx = balls.ball_x[b] - x, dy = balls.ball_y[b] - y;
    if (clearly_apart(dx, dy, gap)) return false;
    const double d = std::hypot(dx, dy);
    if (d >= gap - rounding_overlap) return false;
    if (d == 0) {
        dx = 1;
        dy = 0;
    } else {
        dx /= d;
        dy /= d;
    }
    move_by(b, (gap - d) * dx, (gap - d) * dy);
    return true;
}

bool separate_pair(int b, int c, const per_ball<int>& fixed) {
    const auto& balls = gs.ball_state;
    const double two_R = 2 * gs.equipment_dimensions.ball_radius;
    const double bx = balls.ball_x[b], by = balls.ball_y[b];
    const double cx = balls.ball_x[c], cy = balls.ball_y[c];
    if (fixed[b] != 0 && fixed[c] != 0) return false;
    if (fixed[b] != 0) return push_out(c, bx, by, two_R);
    if (fixed[c] != 0) return push_out(b, cx, cy, two_R);
    if (clearly_apart(cx - bx, cy - by, two_R)) return false;
    const double d = std::hypot(cx - bx, cy - by);
    if (d >= two_R - rounding_overlap) return false;
    // Each moves half the overlap away from the other (balls on one spot part east and west).
    const double ux = d == 0 ? 1 : (cx - bx) / d, uy = d == 0 ? 0 : (cy - by) / d;
    const double half = (two_R - d) / 2;
    move_by(b, -half * ux, -half * uy);
    // What the lawn's edge kept one ball from moving the other takes.
    move_by(c, half * ux, half * uy);
    if (push_out(c, balls.ball_x[b], balls.ball_y[b], two_R)) {
        push_out(b, balls.ball_x[c], balls.ball_y[c], two_R);
    }
    return true;
}

// Pushes ball b out of the peg and the uprights; true when it had to move.
bool push_out_of_fixed_objects(int b) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    bool moved = push_out(b, gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2,
                          sizes.ball_radius + sizes.peg_radius);
    for (int u = 1; u <= 2 * hoops_on_lawn(gs.game_options.game_type); ++u) {
        const auto i = static_cast<std::size_t>(u);
        moved = push_out(b, course.upright_x[i], course.upright_y[i],
                         sizes.ball_radius + sizes.upright_radius) ||
                moved;
    }
    return moved;
}

// True when no overlap is left.
bool settle(const per_ball<int>& fixed) {
    for (int pass = 0; pass < most_passes; ++pass) {
        bool moved = false;
        for (int b = 1; b <= 4; ++b) {
            if (!on_the_lawn(b)) continue;
            if (fixed[b] == 0) moved = push_out_of_fixed_objects(b) || moved;
            for (int c = b + 1; c <= 4; ++c) {
                if (on_the_lawn(c)) moved = separate_pair(b, c, fixed) || moved;
            }
        }
        if (!moved) return true;
    }
    return false;
}

}  // namespace

void separate_overlapping_balls(const per_ball<int>& fixed) {
    // A ball wedged between a fixed ball and an upright or the peg has no room: the fixed ball
    // gives way too.
    if (!settle(fixed)) settle({});
}

}  // namespace tavelin
