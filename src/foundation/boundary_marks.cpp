/*
 * Draws short strokes outward from the boundary, in one of two layouts picked by the laws in the
 * shared state, which also gives their length and the corner distance.
 */
#include "foundation/boundary_marks.h"

#include "foundation/game_state.h"

namespace tavelin {

void draw_boundary_marks(ui::canvas& c, double W, double L, long colour) {
    const double n = gs.equipment_dimensions.boundary_mark_length;
    if (gs.game_options.laws == wcf_golf_laws) {
        c.line(0, L / 2, -n, L / 2, colour);
        c.line(W, L / 2, W + n, L / 2, colour);
        // Three, four and five eighths of the width: with W = 28 the marks stand at x = 10.5, 14
        // and 17.5.
        for (int k = 3; k <= 5; ++k) {
            const double x = k * W / 8;
            c.line(x, 0, x, -n, colour);
            c.line(x, L, x, L + n, colour);
        }
        return;
    }
    // Where the replacement line meets the boundary, beside each corner.
    const double d = gs.lawn_geometry.yard_line_distance;
    c.line(d, 0, d, -n, colour);
    c.line(0, d, -n, d, colour);
    c.line(0, L - d, -n, L - d, colour);
    c.line(d, L, d, L + n, colour);
    c.line(W - d, L, W - d, L + n, colour);
    c.line(W, L - d, W + n, L - d, colour);
    c.line(W, d, W + n, d, colour);
    c.line(W - d, 0, W - d, -n, colour);
}

}  // namespace tavelin
