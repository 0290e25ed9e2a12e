/*
 * Samples evenly spaced spots along a line centred on a quarter of the lawn's width, widening it
 * until one is clear, then finds the clear spot nearest a wanted x. The search reads the
 * half-width that the extension leaves in gs, so the extension must run first.
 */
#include "laws/starting_area.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

constexpr int spots_on_line = 100;

// The spot of the starting line at x, which no ball but the striker takes.
bool spot_is_free(double x) {
    const auto& balls = gs.ball_state;
    const double C = gs.equipment_dimensions.ball_contact_radius;
    const double y = starting_line_y();
    // Ball status is not consulted: the other three block by their stored coordinates alone.
    for (int b = 1; b <= 4; ++b) {
        if (b == gs.turn_state.striker) continue;
        const double dx = balls.ball_x[b] - x;
        const double dy = balls.ball_y[b] - y;
        // Squared distances avoid a root; centres exactly 2C apart still count as free.
        if (dx * dx + dy * dy < 4 * C * C) return false;
    }
    return true;
}

// i = 0 and i = 100 give the two ends, i = 50 the centre, so callers loop inclusively over 101
// spots.
double spot_x(int i) {
    const double half_width = gs.starting_area_half_width;
    return gs.lawn_geometry.lawn_width / 4 - half_width + 2 * half_width * i / spots_on_line;
}

bool line_has_free_spot() {
    for (int i = 0; i <= spots_on_line; ++i) {
        if (spot_is_free(spot_x(i))) return true;
    }
    return false;
}

}  // namespace

double starting_line_y() {
    const auto& sizes = gs.equipment_dimensions;
    return gs.lawn_geometry.lawn_length / 5 - 1 - sizes.true_upright_radius -
           sizes.true_ball_radius;
}

void extend_starting_area() {
    const double r = gs.equipment_dimensions.true_ball_radius;
    double& half_width = gs.starting_area_half_width;
    half_width = r + 4.5 / 36;
    while (!line_has_free_spot()) {
        half_width += 0.25;
        // Yards to inches, both sides: the first widening gives (0.125 + 0.25) * 72 = 27.
        view().log() =
            "Extended starting area " + plain_number_text((half_width - r) * 72) + " inches wide";
    }
}

double nearest_free_starting_spot(double x) {
    if (spot_is_free(x)) return x;
    double nearest = x;
    for (int i = 0; i <= spots_on_line; ++i) {
        const double candidate = spot_x(i);
        // x itself is taken, so nearest == x means nothing found yet; ties keep the lower x.
        if (spot_is_free(candidate) &&
            (nearest == x || std::fabs(candidate - x) < std::fabs(nearest - x))) {
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace tavelin
