/*
 * Rebuilds the shared scene in dx_scene from the game state: one vertex array holding the parts
 * back to back, with a table of where they begin. The layout settings are copied into scene.built
 * first, and the loops and part builders then append in a set order. renew_size_dependents runs
 * the steps that a change of size, sun or roundness calls for, ending with the build, because the
 * build copies the shadow corners that the earlier steps work out.
 */
#include "views3d/scene_build.h"

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "platform/platform.h"
#include "views3d/ball_mesh.h"
#include "views3d/clip_mesh.h"
#include "views3d/fixed_objects.h"
#include "views3d/rendered_scene.h"
#include "views3d/scene_materials.h"
#include "views3d/shadows.h"
#include "views3d/texture_images.h"

namespace tavelin {

// Half to even matters when the mowing width fits a half number of times: a lawn 35 wide mown at 2
// gives 17.5 and so 18 stripes, one 33 wide gives 16.5 and so 16.
int stripe_count() {
    return static_cast<int>(
        round_half_even(gs.lawn_geometry.lawn_width / gs.directx_options.mowing_width));
}

void DXBuildScene() {
    auto& scene = dx_scene;
    auto& starts = scene.part_start;
    auto& v = scene.vertices;
    // Notes an index in vertices, not in bytes or triangles, so it has to be called before the
    // part is appended.
    const auto mark = [&v](int& start) { start = static_cast<int>(v.size()); };
    const std::uint32_t began = platform::platform().ticks();

    const auto layout = ball_mesh_layout::for_roundness(gs.directx_options.NUM_PHI);
    scene.ball_longitudes = layout.longitudes;
    scene.ball_dtheta = layout.dtheta;
    scene.ball_dphi = layout.dphi;
    // The settings are recorded before anything is appended, since the counts and loops below read
    // them back. The empty last entry clears the clip flags, which are filled in once the clips
    // have been tried.
    scene.built = {layout,
                   stripe_count(),
                   gs.directx_options.NTHETA,
                   hoops_on_lawn(gs.game_options.game_type),
                   gs.equipment_dimensions.ball_radius,
                   {}};
    scene.upright_triangles = 2 * scene.built.ntheta;
    scene.peg_section_triangles = 2 * scene.built.ntheta;
    v.clear();
    starts = {};

    // Odd stripes alone are built, and none beyond 27: a count of 28 gives stripes 1, 3, up to 27,
    // which is 14 parts.
    for (int k = 1; k <= scene.built.stripe_count && k < 29; k += 2) {
        mark(starts.stripe[static_cast<std::size_t>(k)]);
        DXAddLawnStripe(v, k);
    }
    mark(starts.boundary);
    DXAddBoundaryLine(v);
    mark(starts.off_lawn_box);
    DXAddOffLawnBox(v);
    mark(starts.corner_posts);
    DXAddCornerPosts(v);
    mark(starts.yard_markers);
    DXAddYardMarkers(v);
    mark(starts.flag_poles);
    DXAddFlagPoles(v);
    mark(starts.view_centre_marker);
    DXAddViewCentreMarker(v);

    for (int i = 1; i <= 4; ++i) {
        const auto b = static_cast<std::size_t>(i);
        // Element 0 is unused, 1 is x and 2 is y. This must be set before the ball shadows are
        // added, as DXAddBallShadow places its corners around it.
        scene.ball_position[b] = {0, gs.ball_state.ball_x[i], gs.ball_state.ball_y[i], 0};
        mark(starts.ball_caps[b]);
        DXAddBallCap(v, i, 1);
        DXAddBallCap(v, i, 2);
        mark(starts.ball_bands[b]);
        // The two caps take the place of two bands, so a num_phi of 10 gives bands 1 to 8.
        for (int j = 1; j <= layout.num_phi - 2; ++j) DXAddBallBand(v, i, j);
    }
    for (int i = 1; i <= 4; ++i) {
        mark(starts.ball_shadow[static_cast<std::size_t>(i)]);
        DXAddBallShadow(v, i);
    }
    // All six hoop shadows are appended whatever the game type, while the uprights and crowns
    // further down follow the hoops on the lawn.
    for (int h = 1; h <= 6; ++h) {
        mark(starts.hoop_shadow[static_cast<std::size_t>(h)]);
        DXAddHoopShadow(v, h);
    }
    mark(starts.peg_shadow);
    DXAddPegShadow(v);
    for (int i = 1; i <= 4; ++i) {
        mark(starts.corner_flag[static_cast<std::size_t>(i)]);
        DXAddCornerFlag(v, i);
    }
    for (int i = 1; i <= 4; ++i) {
        const auto b = static_cast<std::size_t>(i);
        mark(starts.clip[b]);
        DXAddClip(v, i);
        // A clip that added no vertices leaves the array's size equal to its start, and is
        // recorded as not built.
        scene.built.clip_built[b] = static_cast<int>(v.size()) > starts.clip[b];
    }
    for (int k = 1; k <= 2; ++k) {
        mark(starts.peg_top[static_cast<std::size_t>(k)]);
        DXAddPegTop(v, k);
    }
    // Uprights 1..12, then crowns 1..6, as the part table lists them.
    for (int u = 1; u <= 2 * scene.built.hoops; ++u) {
        mark(starts.upright[static_cast<std::size_t>(u)]);
        DXAddUpright(v, u);
    }
    for (int c = 1; c <= scene.built.hoops; ++c) {
        mark(starts.crown[static_cast<std::size_t>(c)]);
        DXAddHoopCrown(v, c);
    }
    for (int s = 0; s <= 5; ++s) {
        mark(starts.peg_section[static_cast<std::size_t>(s)]);
        DXAddPegSection(v, s);
    }

    // A template made for another roundness or radius would not fit the balls just built.
    const auto& tmpl = scene.ball_template;
    if (tmpl.layout.num_phi != layout.num_phi || tmpl.radius != scene.built.ball_radius)
        DXCreateBall();
    set_scene_materials();
    scene.timing.scene_build = platform::platform().ticks() - began;
}

// DXCreateShadows and Create_Textures set the shadow corners that DXBuildScene copies into
// vertices, so the build comes last. A failed save is reported but does not stop the build.
bool renew_size_dependents() {
    DXCreateShadows();
    DXCreateBall();
    const bool saved = Create_Textures();
    DXBuildScene();
    return saved;
}

}  // namespace tavelin
