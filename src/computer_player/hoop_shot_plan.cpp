#include "computer_player/hoop_shot_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "laws/placement_checks.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double widest_angle = 40;  // degrees off the running line

// The off-line angle in degrees between the running direction and the line to the hoop.
double off_line_degrees(int direction, double bearing_to_hoop) {
    const double running = direction == -1 ? pi : 0;
    double off = std::fabs(running - bearing_to_hoop);
    if (off > pi) off -= 2 * pi;
    return std::fabs(off) * 180 / pi;
}

// The side to which the aim turns from the reference upright, so that it passes between the
// uprights.  A ball on the hoop's own line takes the east upright and turns west of it.
int aim_side(int direction, double x, double hoop_x) {
    if (direction == 1 && x >= hoop_x) return -1;
    if (direction == -1 && x < hoop_x) return -1;
    return 1;
}

}  // namespace

hoop_shot plan_hoop_shot(int b, double x, double y) {
    hoop_shot shot;
    const hoop_ahead ahead = next_hoop_of(b);
    if (ahead.hoop == 0) return shot;

    const spot from{x, y};
    const spot centre = hoop_centre(ahead.hoop);
    const double D = distance(from, centre);
    const double to_hoop = bearing_angle(x, y, centre.x, centre.y);
    const double off_line = off_line_degrees(ahead.direction, to_hoop);
    if (off_line >= widest_angle) {
        shot.result = hoop_too_far_off_line;
        return shot;
    }

    const double c = gs.equipment_dimensions.upright_offset;
    const int s = aim_side(ahead.direction, x, centre.x);
    const spot upright = upright_centre(near_upright(ahead.hoop, x));
    const double du = distance(from, upright);
    double aim_bearing = to_hoop;
    double reach = D;
    double factor = 1;
    if (du > c) {
        reach = std::sqrt(du * du + c * c);
        aim_bearing = bearing_angle(x, y, upright.x, upright.y) + s * std::atan(c / reach);
        normalise_angle(aim_bearing);
    } else {
        factor = std::floor((off_line + 10) / 10);
    }
    const spot aim = at_bearing(from, aim_bearing, reach);
    shot.aim_x = aim.x;
    shot.aim_y = aim.y;

    std::string impediment;
    if (!mallet_is_clear(b, x, y, bearing_angle(x, y, aim.x, aim.y), impediment)) {
        shot.result = mallet_impeded;
        return shot;
    }
    const auto& balls = gs.ball_state;
    shot.result =
        first_obstacle_past_hoop(b, ahead.hoop, x, y, aim.x, aim.y, balls.ball_x, balls.ball_y);
    if (shot.result != path_clear) return shot;
    shot.strength = std::min(factor * std::floor(2 * D + 2), gs.lawn_friction.max_hit_distance);
    return shot;
}

}  // namespace tavelin
