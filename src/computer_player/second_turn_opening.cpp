#include "computer_player/second_turn_opening.h"

#include "computer_player/course_points.h"
#include "foundation/game_state.h"
#include "laws/placement_checks.h"

namespace tavelin {

namespace {

int first_ball_in_play(int s) {
    for (int b = 1; b <= 4; ++b) {
        if (b != s && gs.ball_state.ball_status[b] >= in_play) return b;
    }
    return 0;
}

// The baulk-line spots in the order they are tried: the south line from its west end to the
// middle, then the north line from the middle to its east end, each kept off the centre line.
std::optional<spot> nearest_free_baulk_spot(int s, spot target) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const auto& balls = gs.ball_state;
    std::optional<spot> best;
    double nearest = 0;
    const auto consider = [&](spot candidate) {
        if (!position_is_free(s, 0, 0, candidate.x, candidate.y, balls.ball_x, balls.ball_y))
            return;
        const double d = distance(candidate, target);
        if (!best || d < nearest) {
            best = candidate;
            nearest = d;
        }
    };
    for (double x = 1; x <= W / 2; x += 1) consider({x == W / 2 ? W / 2 - 0.1 : x, 1});
    for (double x = W / 2; x <= W - 1; x += 1) consider({x == W / 2 ? W / 2 + 0.1 : x, L - 1});
    return best;
}

}  // namespace

std::optional<opening_stroke> second_turn_opening(int s) {
    const int b = first_ball_in_play(s);
    if (b == 0) return std::nullopt;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double R = gs.equipment_dimensions.ball_radius;
    const spot B = lawn_position(b);
    if (B.x > W - 2 && B.y < L / 2) return opening_stroke{{W / 2 + 0.1, 1}, {0, L - 1 - 4 * R}, 15};
    if (B.x < 1.5 && B.y > 9) return opening_stroke{{W / 2 - 0.1, 1}, {W, L / 5}, 20};
    const auto place = nearest_free_baulk_spot(s, B);
    if (!place) return std::nullopt;
    return opening_stroke{*place, B, L};
}

}  // namespace tavelin
