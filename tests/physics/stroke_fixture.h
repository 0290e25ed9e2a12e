#pragma once
// The fixture of the stroke tests: start-up done, the lawn laid out, every ball off the lawn.

#include "foundation/startup.h"
#include "main_window/main_window.h"
#include "physics/simulate_stroke.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

class stroke_test : public game_test {
  protected:
    void SetUp() override {
        start_program({});
        lay_out_test_lawn();
        clear_lawn();
        fake.messages.clear();
    }

    static motion_record& record(int b, int k) {
        return gs.motion_record_store.motion_records[b][k];
    }
    static int last(int b) { return gs.motion_record_store.last_motion_record[b]; }
    static const std::string& text(int b, int k) {
        return gs.motion_record_store.motion_texts[b][k];
    }
    static double R() { return gs.equipment_dimensions.ball_radius; }
    static double g() { return gs.physics_constants.gravity; }
    static double mu_s() { return gs.lawn_friction.mu_sliding; }
    static double mu_r() { return gs.lawn_friction.mu_rolling; }

    // A lawn so large that a ball runs 94 yards along y = 5 and meets nothing.
    static void use_open_lawn() {
        gs.lawn_geometry.lawn_width = 100;
        gs.lawn_geometry.lawn_length = 100;
        for (int u = 1; u <= 12; ++u) gs.course.upright_y[u] = 80;
    }

    // Ball b starts in the state of record r (its position is taken from the ball state).
    static void start_ball(int b, motion_record r) {
        r.x = gs.ball_state.ball_x[b];
        r.y = gs.ball_state.ball_y[b];
        record(b, 0) = r;
    }
};

}  // namespace tavelin::testing
