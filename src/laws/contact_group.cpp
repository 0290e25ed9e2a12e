/*
 * Builds the group of touching balls by spreading marks through contact_matrix, and lifts single
 * balls of it off the lawn.
 */
#include "laws/contact_group.h"

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"

namespace tavelin {

void find_contact_group(int b) {
    auto& balls = gs.ball_state;
    auto& count = gs.turn_state.number_in_group;
    balls.contact_group.fill(0);
    count = 1;
    balls.contact_group[b] = 1;
    // Starting at 0 forces a first pass. Passes repeat until none adds a ball: from ball 3
    // touching 2, with 2 touching 1, the first adds 2 and the second 1.
    int before = 0;
    while (before != count) {
        before = count;
        for (int i = 1; i <= 4; ++i) {
            if (balls.contact_group[i] == 0) continue;
            for (int j = 1; j <= 4; ++j) {
                if (balls.contact_group[j] == 0 && balls.contact_matrix[i][j] == 1) {
                    balls.contact_group[j] = 1;
                    ++count;
                }
            }
        }
    }
}

void take_group_ball_in_hand(int b) {
    auto& balls = gs.ball_state;
    take_ball_in_hand(b);
    balls.ball_status[b] = in_hand;
    balls.ball_corner[b] = 0;
    for (int o = 1; o <= 4; ++o) set_contact(b, o, 0);
}

}  // namespace tavelin
