/*
 * Scans lines one yard inside the boundary for a place to bring the striker's ball in, testing
 * spots against the live ball positions through the checks passed in. The golf scan stops at the
 * first free spot, while the opening scan weighs each free spot by its distance to the ball
 * nearest_live_ball finds. The spots are only returned; no ball is moved here.
 */
#include "computer_player/entry_spots.h"

#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "laws/golf_start_area.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double scan_step = 0.25;  // yards between the spots tried along a line
constexpr double no_target = 1000;

bool is_free(const lawn_checks& checks, spot at) {
    const auto& balls = gs.ball_state;
    return checks.position_is_free(gs.turn_state.striker, 0, 0, at.x, at.y, balls.ball_x,
                                   balls.ball_y);
}

double lawn_width() {
    return gs.lawn_geometry.lawn_width;
}

double lawn_length() {
    return gs.lawn_geometry.lawn_length;
}

// The k-th spot of a scan from `first` in steps of a quarter yard, counted rather than summed so
// that the spots fall exactly on the quarters.
double scan_x(double first, int k) {
    return first + k * scan_step;
}

}  // namespace

std::optional<spot> find_golf_start_spot(const lawn_checks& checks) {
    const double y = lawn_length() - 1;
    if (gs.game_options.laws == wcf_golf_laws) {
        const golf_start_spot at = golf_start_spot_for_press(lawn_width() / 2, y);
        return spot{at.x, at.y};
    }
    // On a lawn 28 yards wide this tries x from 14 to 27, 53 spots in all.
    for (int k = 0; scan_x(lawn_width() / 2, k) <= lawn_width() - 1; ++k) {
        const spot at{scan_x(lawn_width() / 2, k), y};
        if (is_free(checks, at)) return at;
    }
    platform::platform().message_box("This should never happen.", program_title,
                                     platform::icon::critical, platform::buttons::ok);
    return std::nullopt;
}

std::optional<opening_spot> find_opening_spot(const lawn_checks& checks) {
    opening_spot best;
    // One sweep from west to east covers both baulk lines: at a width of 28, x from 1 to 14 lies
    // on the south line and from 14.25 to 27 on the north.
    for (int k = 0; scan_x(1, k) <= lawn_width() - 1; ++k) {
        const double x = scan_x(1, k);
        const spot at{x, x <= lawn_width() / 2 ? 1 : lawn_length() - 1};
        if (!is_free(checks, at)) continue;
        const live_ball nearest = nearest_live_ball(at.x, at.y);
        // The strict comparison keeps the more westerly of two equally near spots.
        if (nearest.ball > 0 && nearest.distance < best.distance)
            best = {at, nearest.ball, nearest.distance};
    }
    if (best.target > 0) return best;
    // Reached when no free spot had a ball to shoot at, so the target is 0.
    for (const spot fallback : {spot{lawn_width() / 2 - 0.1, 1}, spot{1, 1}}) {
        if (is_free(checks, fallback)) return opening_spot{fallback, 0, no_target};
    }
    return std::nullopt;
}

live_ball nearest_live_ball(double x, double y) {
    const auto& balls = gs.ball_state;
    live_ball nearest;
    // Balls count from 1, which leaves 0 free to mean none.
    for (int i = 1; i <= 4; ++i) {
        if (balls.ball_status[i] != in_play || i == gs.turn_state.striker ||
            balls.roqueted_this_turn[i] != 0) {
            continue;
        }
        const spot at{balls.ball_x[i], balls.ball_y[i]};
        const double d = distance({x, y}, at);
        // Of two balls equally near, the lower number stays.
        if (d < nearest.distance) nearest = {i, d, at};
    }
    return nearest;
}

}  // namespace tavelin
