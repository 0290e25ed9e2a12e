#include "main_window/corner_flags.h"

#include "foundation/game_state.h"

namespace tavelin {

namespace {

struct point {
    double x, y;
};

void set_flag(int flag, point foot, point top, point second, point third) {
    auto& shape = gs.drawing_palette.flag_shape[flag];
    const point corners[] = {foot, top, second, third};
    for (std::size_t i = 0; i < 4; ++i) {
        shape[i][1] = corners[i].x;
        shape[i][2] = corners[i].y;
    }
}

}  // namespace

void setup_corner_flags() {
    gs.drawing_palette.flag_colours = {0, rgb(0, 0, 128), rgb(128, 0, 0), rgb(0, 0, 0),
                                       rgb(255, 255, 0)};
    const double L = gs.lawn_geometry.lawn_length;
    const double W = gs.lawn_geometry.lawn_width;
    const double F = gs.equipment_dimensions.flag_height;

    // In the plan view each staff leans out of its corner and the pennant lies along a boundary.
    set_flag(1, {0, 0}, {-F, -F}, {-0.6 * F, -0.6 * F}, {0, -1.6 * F});
    set_flag(2, {0, L}, {-F, L + F}, {-0.6 * F, L + 0.6 * F}, {-1.6 * F, L});
    set_flag(3, {W, L}, {W + F, L + F}, {W + 0.6 * F, L + 0.6 * F}, {W, L + 1.6 * F});
    set_flag(4, {W, 0}, {W + F, -F}, {W + 0.6 * F, -0.6 * F}, {W + 1.6 * F, 0});

    // In the three-quarter view the staffs stand upright and every pennant points east.
    const point feet[] = {{0, 0}, {0.5 * L, 0.3 * L}, {0.5 * L + W, 0.3 * L}, {W, 0}};
    for (int i = 0; i < 4; ++i) {
        const point foot = feet[i];
        set_flag(5 + i, foot, {foot.x, foot.y + F}, {foot.x, foot.y + 0.6 * F},
                 {foot.x + 0.6 * F, foot.y + 0.8 * F});
    }
}

}  // namespace tavelin
