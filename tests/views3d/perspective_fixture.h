#pragma once
// A new game on a full lawn, the balls waiting west of it, ready to be seen in the perspective
// view.

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/new_game.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin::testing {

class perspective_lawn : public game_test {
  protected:
    perspective_lawn() {
        start_program({});
        apply_game_options();
        start_new_game();
    }

    // The game type and laws chosen, and the options applied again.
    static void play(int game_type, int laws = association_laws) {
        gs.game_options.game_type = game_type;
        gs.game_options.laws = laws;
        gs.game_options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        apply_game_options();
    }

    static void look(double direction, double tilt) {
        gs.view_state.view_direction = direction;
        gs.view_state.view_tilt = tilt;
    }

    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static const equipment_dimensions& sizes() { return gs.equipment_dimensions; }
};

}  // namespace tavelin::testing
