/*
 * Finds a line along which a ball can travel towards a target without meeting another ball or
 * obstacle. The direct line is tried first, then bearings to either side of it, and the first one
 * that is clear and ends on the lawn is taken. approach_way applies the same search to the
 * approach to the ball's next point.
 */
#include "computer_player/clear_way.h"

#include <cmath>
#include <numbers>

#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
// Fine enough to find a gap a ball passes between two balls a few yards off.
constexpr double bearing_step = pi / 90;
// With steps of 2 degrees, 45 of them reach 90 degrees.
constexpr int steps_to_a_right_angle = 45;

bool on_lawn(spot p) {
    // The margin of one radius keeps the whole ball inside the boundary, not just its centre.
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    return p.x >= R0 && p.x <= gs.lawn_geometry.lawn_width - R0 && p.y >= R0 &&
           p.y <= gs.lawn_geometry.lawn_length - R0;
}

bool is_clear(int b, spot from, spot to, const per_ball<double>& xs, const per_ball<double>& ys) {
    return first_obstacle_on_path(b, 0, 0, from.x, from.y, to.x, to.y, xs, ys, b) == path_clear;
}

}  // namespace

clear_way clear_way_towards(int b, spot from, spot target, const per_ball<double>& xs,
                            const per_ball<double>& ys) {
    if (is_clear(b, from, target, xs, ys)) return {true, true, target};
    const double D = distance(from, target);
    const double direct = bearing_angle(from.x, from.y, target.x, target.y);
    const double shortest = 2 * gs.equipment_dimensions.ball_radius;
    for (const double bearing :
         bearings_either_side(direct, bearing_step, steps_to_a_right_angle)) {
        // This ends the path where it comes nearest the target: with D = 10, a bearing 60 degrees
        // off gives a length of 5. Near a right angle the length shrinks to nothing, and the next
        // test drops paths no longer than two ball radii.
        const double length = D * std::cos(bearing - direct);
        if (!(length > shortest)) continue;
        const spot to = at_bearing(from, bearing, length);
        if (on_lawn(to) && is_clear(b, from, to, xs, ys)) return {true, false, to};
    }
    return {};
}

clear_way approach_way(int b, spot from, const per_ball<double>& xs, const per_ball<double>& ys) {
    return clear_way_towards(b, from, approach_to_next_point(b, from), xs, ys);
}

}  // namespace tavelin
