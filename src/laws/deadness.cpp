/*
 * Keeps the deadness table and its board in step, and reads the table to judge hits.
 */
#include "laws/deadness.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/texts.h"
#include "physics/event_records.h"
#include "platform/platform.h"

namespace tavelin {

int deadness_marker_index(int a, int b) {
    if (a == b) return 0;
    // Adding 4 keeps the remainder positive: for a = 3, b = 1 the place is 2 and the marker 2 * 3
    // + 2 = 8.
    const int place = (b - a + 4) % 4;
    return (a - 1) * 3 + place;
}

void mark_dead_on(int a, int b) {
    auto& dead = gs.ball_state.deadness[a][b];
    if (dead == 1) {
        platform::platform().message_box("This should not happen", program_title,
                                         platform::icon::none, platform::buttons::ok);
    }
    view().show_dead_on(a, b);
    dead = 1;
}

void clear_deadness(int a) {
    auto& balls = gs.ball_state;
    view().show_alive_again(a);
    for (int i = 1; i <= 4; ++i) {
        if (balls.next_point[i] > 1) balls.deadness[a][i] = 0;
    }
}

bool hit_is_fault(int a, int b) {
    const auto& balls = gs.ball_state;
    if (balls.deadness[a][b] != 0) return !(balls.next_point[a] == 1 && balls.next_point[b] == 1);
    // Reached only when a is not dead on b, so the last roquet matters to rovers alone.
    return is_rover(a) && balls.last_roqueted[a] == b;
}

}  // namespace tavelin
