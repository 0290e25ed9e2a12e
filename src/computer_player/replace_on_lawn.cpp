#include "computer_player/replace_on_lawn.h"

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The other coordinate where the line from (from, other_from) through (to, other_to) reaches
// `edge`.  A line that does not move across (its start is beyond the edge as well) keeps it.
double across_edge(double from, double to, double other_from, double other_to, double edge) {
    if (to == from) return other_to;
    return other_from + (other_to - other_from) * (edge - from) / (to - from);
}

}  // namespace

void a_replace_on_lawn(double d, double x1, double y1, double& x2, double& y2) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    if (x2 < R0) y2 = across_edge(x1, x2, y1, y2, R0);
    if (x2 < d) x2 = d;
    if (x2 > W - R0) y2 = across_edge(x1, x2, y1, y2, W - R0);
    if (x2 > W - d) x2 = W - d;
    if (y2 < R0) x2 = across_edge(y1, y2, x1, x2, R0);
    if (y2 < d) y2 = d;
    if (y2 > L - R0) x2 = across_edge(y1, y2, x1, x2, L - R0);
    if (y2 > L - d) y2 = L - d;
}

}  // namespace tavelin
