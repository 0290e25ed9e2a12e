/*
 * Answers questions about room on the lawn by comparing distances with sums of radii. For a
 * stroke, swing_offsets_of measures an object along and across the bearing, and in_swing tests
 * those offsets against a rectangle behind the ball. mallet_is_clear applies this to balls,
 * uprights and peg for one bearing, and mallet_can_swing_somewhere repeats it round the circle.
 * Sizes and fixed positions come from gs, but position_is_free takes the ball coordinates from its
 * caller.
 */
#include "laws/placement_checks.h"

#include <cmath>
#include <numbers>

#include "foundation/angles.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

double squared_distance(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

int upright_count() {
    return 2 * hoops_on_lawn(gs.game_options.game_type);
}

}  // namespace

swing_offsets swing_offsets_of(double px, double py, double x, double y, double bearing) {
    const double ux = std::sin(bearing);
    const double uy = std::cos(bearing);
    const double dx = px - x;
    const double dy = py - y;
    double turn = bearing_angle(x, y, px, py) - bearing;
    // The difference of two bearings can be negative: 170 degrees less 350 gives -180, which must
    // become 180 for the range test below to see the object as behind.
    normalise_angle(turn);
    constexpr double pi = std::numbers::pi;
    // Cross and dot product with the unit vector of the bearing. Both lose their sign, so only the
    // angle tells an object behind the ball from one in front.
    return {std::fabs(dx * uy - dy * ux), std::fabs(dx * ux + dy * uy),
            turn > pi / 2 && turn < 3 * pi / 2};
}

bool in_swing(const swing_offsets& at, double lateral_reach, double longitudinal_reach) {
    return at.behind && at.lateral < lateral_reach && at.longitudinal < longitudinal_reach;
}

int upright_in_the_way(double x, double y) {
    const auto& sizes = gs.equipment_dimensions;
    const double reach = sizes.upright_radius + sizes.ball_radius;
    for (int u = 1; u <= upright_count(); ++u) {
        const auto i = static_cast<std::size_t>(u);
        if (squared_distance(gs.course.upright_x[i], gs.course.upright_y[i], x, y) < reach * reach)
            return u;
    }
    return 0;
}

bool position_is_free(int excluded1, int excluded2, int excluded3, double x, double y,
                      const per_ball<double>& xs, const per_ball<double>& ys) {
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        if (b == excluded1 || b == excluded2 || b == excluded3) continue;
        if (squared_distance(xs[b], ys[b], x, y) < 4 * R * R) return false;
    }
    const double peg_reach = sizes.peg_radius + R;
    if (squared_distance(gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2, x, y) <
        peg_reach * peg_reach)
        return false;
    return upright_in_the_way(x, y) == 0;
}

bool mallet_is_clear(int ball, double x, double y, double bearing, std::string& text) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& balls = gs.ball_state;
    const double R = sizes.ball_radius;
    const double half_head = 1.1 * sizes.mallet_width / 2;
    const double ml = sizes.mallet_length;
    const std::string impeded = "Mallet impeded by ";

    for (int b = 1; b <= 4; ++b) {
        if (b == ball || balls.ball_status[b] != in_play) continue;
        // Both reaches include the other ball's own radius, hence 4R here against 3R for an
        // upright.
        if (in_swing(swing_offsets_of(balls.ball_x[b], balls.ball_y[b], x, y, bearing),
                     half_head + R, 4 * R + ml)) {
            text = impeded + balls.ball_colour_names[b] + " ball";
            return false;
        }
    }
    const int terminology = gs.game_options.terminology;
    for (int u = 1; u <= upright_count(); ++u) {
        const auto i = static_cast<std::size_t>(u);
        if (in_swing(
                swing_offsets_of(gs.course.upright_x[i], gs.course.upright_y[i], x, y, bearing),
                half_head + sizes.upright_radius, 3 * R + ml)) {
            // Uprights are numbered in pairs, so integer division gives the hoop: 1 and 2 give 1,
            // 11 and 12 give 6.
            text = impeded + gs.word_tables.hoop_word[terminology] + " " + number_text((u + 1) / 2);
            return false;
        }
    }
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    if (in_swing(swing_offsets_of(W / 2, L / 2, x, y, bearing), half_head + sizes.peg_radius,
                 sizes.peg_radius + 3 * R + ml)) {
        text = impeded + gs.word_tables.peg_word[terminology];
        return false;
    }
    return true;
}

bool mallet_can_swing_somewhere(int ball, double x, double y, double centre, double half_arc) {
    std::string unused;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double bearing = degrees * std::numbers::pi / 180;
        // A half arc of pi skips the comparison, which would otherwise refuse the bearing exactly
        // opposite the centre. The small margin keeps rounding from admitting a bearing on the
        // arc's limit: with centre 0 and half arc pi/2, 89 degrees is tried but 90 is not.
        const bool allowed = half_arc >= std::numbers::pi ||
                             std::fabs(angle_difference(centre, bearing)) < half_arc - 1e-12;
        if (allowed && mallet_is_clear(ball, x, y, bearing, unused)) return true;
    }
    return false;
}

}  // namespace tavelin
