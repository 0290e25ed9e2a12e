#pragma once
// The main window after a new game, with a stroke of Blue's played and sampled for the windows
// that show the details of the last stroke.

#include "main_window/main_window_fixture.h"
#include "physics/simulate_stroke.h"
#include "physics/stroke_start.h"
#include "physics/trajectory_sampling.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

class stroke_details : public shown_main_window {
  protected:
    stroke_details() {
        clear_lawn(1);
        fake.messages.clear();
    }

    // Blue struck from (10, 5) along the bearing (radians) with the strength in yards, the other
    // balls off the lawn.
    static void play_single_ball_stroke(double strength, double bearing) {
        place_ball(1, 10, 5);
        write_resting_records();
        strike_ball(1, strength, bearing);
        simulate_stroke();
        createpb();
    }

    static motion_record& record(int b, int k) {
        return gs.motion_record_store.motion_records[b][static_cast<std::size_t>(k)];
    }
    static int last(int b) { return gs.motion_record_store.last_motion_record[b]; }
};

}  // namespace tavelin::testing
