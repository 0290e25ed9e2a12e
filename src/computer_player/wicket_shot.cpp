/*
 * Works out a hoop stroke's strength, which doubles as the length of the run in yards. The
 * ordinary strength stands unless American laws apply and the run first meets a ball that may not
 * be hit; the run is then measured along its own line and shortened.
 */
#include "computer_player/wicket_shot.h"

#include <cmath>

#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "laws/deadness.h"

namespace tavelin {

double wicket_shot_strength(int b, spot from, spot target, const hoop_ahead& h,
                            const per_ball<double>& xs, const per_ball<double>& ys) {
    const double strength = hoop_stroke_strength(from, h);
    if (gs.game_options.laws != usca_laws) return strength;
    const spot u = unit_of_bearing(bearing_angle(from.x, from.y, target.x, target.y));
    const spot end = from + strength * u;
    const int first = first_obstacle_on_path(b, 0, -1, from.x, from.y, end.x, end.y, xs, ys, b);
    if (first < 1 || first > 4 || !hit_is_fault(b, first)) return strength;
    // Along the run: where the ball's back clears the far side of the uprights, and where it
    // first touches the dead ball.
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    // Also keeps the division by u.y below away from zero.
    if (!(u.y * h.direction > 0)) return 0;
    const double clear_of_hoop =
        (hoop_centre(h.hoop).y + h.direction * (R + sizes.upright_radius) - from.y) / u.y;
    const spot to_ball = spot{xs[first], ys[first]} - from;
    const double off_line = std::fabs(cross(u, to_ball));
    // Contact comes when the centres are 2R apart: with R 0.05, a ball 2 ahead and 0.06 off line
    // is touched at 2 - 0.08 = 1.92.
    const double touching = dot(u, to_ball) - std::sqrt(4 * R * R - off_line * off_line);
    if (!(touching > clear_of_hoop)) return 0;
    return (clear_of_hoop + touching) / 2;
}

}  // namespace tavelin
