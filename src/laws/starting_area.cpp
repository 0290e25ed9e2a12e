#include "laws/starting_area.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

bool line_has_free_spot(double half_width) {
    const auto& balls = gs.ball_state;
    const double C = gs.equipment_dimensions.ball_contact_radius;
    const double centre = gs.lawn_geometry.lawn_width / 4;
    const double y = starting_line_y();
    for (int i = 0; i <= 100; ++i) {
        const double x = centre - half_width + 2 * half_width * i / 100;
        bool taken = false;
        for (int b = 1; b <= 4 && !taken; ++b) {
            if (b == gs.turn_state.striker) continue;
            const double dx = balls.ball_x[b] - x;
            const double dy = balls.ball_y[b] - y;
            taken = dx * dx + dy * dy < 4 * C * C;
        }
        if (!taken) return true;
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
    while (!line_has_free_spot(half_width)) {
        half_width += 0.25;
        view().log() =
            "Extended starting area " + plain_number_text((half_width - r) * 72) + " inches wide";
    }
}

}  // namespace tavelin
