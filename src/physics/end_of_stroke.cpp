/*
 * Copies the four balls' final recorded positions into the live state, then refreshes the window.
 */
#include "physics/end_of_stroke.h"

#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "physics/event_records.h"
#include "platform/platform.h"

namespace tavelin {

void end_of_stroke_step() {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        // A record written beyond last_motion_record is not counted and leaves the position
        // unaffected.
        const auto& r = last_record(b);
        balls.ball_x[b] = r.x;
        balls.ball_y[b] = r.y;
    }
    platform::platform().refresh_window(tvln_f1);
}

}  // namespace tavelin
