#pragma once
// The fixture of the golf tests: the planner's lawn under the laws and game type chosen, every
// ball off the lawn, ball 1 to play; and a straight-line stroke that stands in for the
// simulation, so that where a trial ends is known by hand.

#include <cmath>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "planner_fixture.h"

namespace tavelin::testing {

class golf_test : public planner_test {
  protected:
    static void play(int laws, int game_type) {
        auto& options = gs.game_options;
        options.laws = laws;
        options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        options.game_type = game_type;
        apply_game_options();
        update_max_distance_gauge();
        clear_lawn();
        gs.stroke_context = stroke_context{};
    }

    // The struck ball slides and rolls straight on, through everything, as far as its speed
    // carries it on this lawn; nothing else moves and the laws are not asked.
    static void straight_line_stroke() {
        ++straight_strokes;
        const auto& friction = gs.lawn_friction;
        for (int b = 1; b <= 4; ++b) {
            const auto& first = gs.motion_record_store.motion_records[b][0];
            if (!first.moving()) continue;
            const double v = first.speed;
            const double s = v * v * (12.5 / friction.mu_rolling + 12 / friction.mu_sliding) /
                             (49 * gs.physics_constants.gravity);
            gs.ball_state.ball_x[b] = first.x + s * first.vx / v;
            gs.ball_state.ball_y[b] = first.y + s * first.vy / v;
        }
    }
    static inline int straight_strokes = 0;

    void SetUp() override {
        planner_test::SetUp();
        straight_strokes = 0;
    }
};

}  // namespace tavelin::testing
