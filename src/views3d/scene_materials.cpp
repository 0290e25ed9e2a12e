/*
 * Fills the material table of dx_scene with fixed colours, choosing the balls' colours by the
 * game's colour set. DXBuildScene calls it at the end of a build, so a changed colour set shows in
 * the table after the next one.
 */
#include "views3d/scene_materials.h"

#include "foundation/game_state.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

namespace {

scene_material material(float r, float g, float b, float a) {
    scene_material made;
    made.diffuse = {r, g, b, a};
    made.ambient = made.diffuse;
    return made;
}

const scene_material white = material(1, 1, 1, 1);
const scene_material blue = material(0, 0, 1, 1);
const scene_material red = material(1, 0, 0, 1);
// Not quite zero, because a surface that reflects no diffuse or ambient light would show no
// shading.
const scene_material black = material(0.2f, 0.2f, 0.2f, 1);
const scene_material yellow = material(1, 1, 0, 1);

}  // namespace

void set_scene_materials() {
    auto& m = dx_scene.materials;
    m.stripe_material = material(0, 0.52f, 0, 0);
    m.line_material = white;
    m.white_material = white;
    m.blue_material = blue;
    m.red_material = red;
    // Entry 0 is a placeholder, so that entries 1 to 4 can be looked up by number, as in the ball
    // tables below. The peg's table has a real colour at 0.
    m.flag_materials = {scene_material{}, blue, red, black, yellow};
    m.peg_materials = {white, blue, red, black, yellow, white};
    if (gs.game_options.ball_colour_set == secondary_colours) {
        m.ball_materials = {scene_material{}, material(0, 1, 0, 1), material(1, 0.5f, 1, 1),
                            material(0.5f, 0.5f, 0, 1), white};
    } else {
        m.ball_materials = {scene_material{}, blue, red, black, yellow};
    }
}

}  // namespace tavelin
