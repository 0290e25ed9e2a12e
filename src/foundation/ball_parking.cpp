/*
 * Gives balls off the lawn separate waiting places, computed from ball number and radius, and
 * keeps the contact matrix symmetric.
 */
#include "foundation/ball_parking.h"

#include "foundation/game_state.h"

namespace tavelin {

void park_ball(int b) {
    const double R = gs.equipment_dimensions.ball_radius;
    gs.ball_state.ball_x[b] = -1;
    // Neighbours are 2.2 R apart, just over a diameter: ball 1 at 2 + 7.7 R, ball 4 at 2 + 1.1 R.
    gs.ball_state.ball_y[b] = 2 + (9 - 2 * b) * 1.1 * R;
}

void take_ball_in_hand(int b) {
    gs.ball_state.ball_x[b] = -1;
    gs.ball_state.ball_y[b] = in_hand_y(b);
}

double in_hand_y(int b) {
    return gs.lawn_geometry.lawn_length / 2 + 2.5 * gs.equipment_dimensions.ball_radius * b;
}

void set_contact(int a, int b, int touching) {
    if (a == b) return;
    gs.ball_state.contact_matrix[a][b] = touching;
    gs.ball_state.contact_matrix[b][a] = touching;
}

}  // namespace tavelin
