#include "laws/golf_start_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "laws/placement_checks.h"

namespace tavelin {

namespace {

constexpr int spots_per_yard = 20;  // the spacing of the grid of spots tried

double lawn_width() {
    return gs.lawn_geometry.lawn_width;
}

double lawn_length() {
    return gs.lawn_geometry.lawn_length;
}

bool spot_is_free(double x, double y) {
    const auto& balls = gs.ball_state;
    return position_is_free(gs.turn_state.striker, 0, 0, x, y, balls.ball_x, balls.ball_y);
}

// Calls `try_spot` with each spot of a square grid over the quarter circle that lies on the lawn,
// from the corner outward, until it returns true.  The spots are counted rather than summed so
// that they fall exactly on the grid.
template <typename Try>
void try_grid_spots(int radius, Try try_spot) {
    const int n = spots_per_yard * radius;
    for (int west = 0; west <= n; ++west) {
        for (int north = 0; north <= n && west * west + north * north <= n * n; ++north) {
            const double x = lawn_width() - static_cast<double>(west) / spots_per_yard;
            const double y = static_cast<double>(north) / spots_per_yard;
            if (x < 0 || y > lawn_length()) continue;
            if (try_spot(x, y)) return;
        }
    }
}

bool has_free_spot(int radius) {
    bool found = false;
    try_grid_spots(radius, [&](double x, double y) { return found = spot_is_free(x, y); });
    return found;
}

}  // namespace

int golf_start_radius() {
    // Beyond the lawn's diagonal the quarter circle holds the whole lawn and can grow no more.
    const double whole_lawn = std::hypot(lawn_width(), lawn_length());
    int radius = 1;
    while (radius < whole_lawn && !has_free_spot(radius)) ++radius;
    return radius;
}

golf_start_spot golf_start_spot_for_press(double x, double y) {
    const double W = lawn_width();
    const int radius = golf_start_radius();
    x = std::clamp(x, 0.0, W);
    y = std::clamp(y, 0.0, lawn_length());
    if (std::hypot(x - W, y) > radius) {
        // Along a boundary the sine or cosine may fall a hair beyond it.
        const double a = arctan(x - W, y);
        x = std::min(W + radius * std::sin(a), W);
        y = std::max(radius * std::cos(a), 0.0);
    }
    if (spot_is_free(x, y)) return {x, y};
    golf_start_spot nearest{x, y};
    double nearest_distance = std::numeric_limits<double>::infinity();
    try_grid_spots(radius, [&](double gx, double gy) {
        const double d = std::hypot(gx - x, gy - y);
        if (d < nearest_distance && spot_is_free(gx, gy)) {
            nearest = {gx, gy};
            nearest_distance = d;
        }
        return false;
    });
    return nearest;
}

}  // namespace tavelin
