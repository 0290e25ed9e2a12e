#pragma once
// The rendered view's scene over a new game on a full lawn at the default magnification, and
// the geometry its tests measure the scene by.

#include <cmath>
#include <vector>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/new_game.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"
#include "views3d/rendered_camera.h"
#include "views3d/rendered_scene.h"
#include "views3d/scene_build.h"
#include "views3d/shadows.h"
#include "views3d/texture_images.h"

namespace tavelin::testing {

class rendered_test : public game_test {
  protected:
    rendered_test() {
        start_program({});
        apply_game_options();
        start_new_game();
        dx_scene = {};
        dx_camera = {};
        dx_camera.centre = {W() / 2, L() / 2, 0};
        // Balls standing apart on the lawn, each for the first hoop.
        for (int b = 1; b <= 4; ++b) {
            gs.ball_state.ball_x[b] = 4.0 * b;
            gs.ball_state.ball_y[b] = 3.0 + b;
            gs.ball_state.next_point[b] = 1;
        }
    }

    // What the view's set-up makes of the game before its first frame.
    static void set_up_scene() {
        DXCreateShadows();
        Create_Textures();
        DXBuildScene();
    }

    static void choose_game(int laws, int game_type) {
        gs.game_options.laws = laws;
        gs.game_options.game_type = game_type;
        apply_game_options();
    }

    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static const equipment_dimensions& sizes() { return gs.equipment_dimensions; }
    static const scene_vertex& vertex(int index) {
        return dx_scene.vertices.at(static_cast<std::size_t>(index));
    }
};

}  // namespace tavelin::testing
