#pragma once
// The fixture of the planner's tests: start-up done, the default lawn (full size, magnification
// 5, the standard clearance, the 26-point game), every ball off the lawn, and a planner state
// whose working positions follow the balls placed.

#include <cmath>

#include "computer_player/course_points.h"
#include "computer_player/planner_state.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

class planner_test : public game_test {
  protected:
    void SetUp() override {
        start_program({});
        lay_out_test_lawn();
        update_max_distance_gauge();
        clear_lawn();
        fake.messages.clear();
    }

    // Ball b in play at (x, y) on the lawn and in the working positions.
    void put(int b, double x, double y) {
        place_ball(b, x, y);
        plan.work_x[b] = x;
        plan.work_y[b] = y;
    }

    void roles(int striker, int ball, int next = no_role, int after_next = no_role) {
        plan.plan_striker = striker;
        plan.plan_partner = partner_of(striker);
        plan.plan_ball = ball;
        plan.plan_next = next;
        plan.plan_after_next = after_next;
    }

    // The fifth turn of a singles game (player 1 with balls 1 and 3), ball 1 to play.
    static void fifth_turn_of_ball_1() {
        gs.turn_state.number_of_turns = 5;
        gs.turn_state.striker = 1;
        for (int b = 1; b <= 4; ++b) gs.ball_state.ball_player[b] = b % 2 ? 1 : 2;
    }

    static double R() { return gs.equipment_dimensions.ball_radius; }
    static double R0() { return gs.equipment_dimensions.true_ball_radius; }
    static double ur() { return gs.equipment_dimensions.upright_radius; }
    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static spot hoop(int h) { return hoop_centre(h); }

    planner_state plan;
};

}  // namespace tavelin::testing
