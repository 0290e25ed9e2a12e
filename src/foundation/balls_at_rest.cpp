/*
 * Checks each ball's last motion record after a stroke and describes the first fault as text, an
 * empty string meaning none.
 */
#include "foundation/balls_at_rest.h"

#include <sstream>

#include "foundation/game_state.h"

namespace tavelin {

std::string ball_not_at_rest_on_lawn(int b) {
    const auto& store = gs.motion_record_store;
    const int last = store.last_motion_record[b];
    const auto& r = store.motion_records[b][last];
    const auto& text = store.motion_texts[b][last];
    std::ostringstream fault;
    // Motion is tested before height, so a ball still moving in the air is reported only as not at
    // rest.
    if (r.motion_status() != at_rest) {
        fault << "ball " << b << " does not end at rest: its record " << last << " (" << text
              << ") at " << r.time << " s has status " << r.motion_status();
    } else if (r.z != 0) {
        fault << "ball " << b << " ends above the lawn: its record " << last << " (" << text
              << ") lies " << r.z << " yd up";
    }
    return fault.str();
}

std::string first_ball_not_at_rest() {
    // Stops at the lowest-numbered faulty ball; later ones go unreported.
    for (int b = 1; b <= 4; ++b) {
        if (auto fault = ball_not_at_rest_on_lawn(b); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace tavelin
