/*
 * Runs the rendered view against a recording device that keeps its commands instead of drawing, so
 * the tests can read vertex ranges, materials, light and matrices as numbers. choose() sets the
 * view up from the game state in gs and draws one full frame, so a test changes gs first to alter
 * the scene. A draw is matched to a part of the scene by its start in the shared vertex array,
 * which dx_scene.part_start gives. The device's draws hold the last frame alone.
 */
#include "views3d/rendered_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/course_table.h"
#include "support/degree.h"
#include "views3d/ball_mesh.h"
#include "views3d/camera_control.h"
#include "views3d/camera_matrices.h"
#include "views3d/recording_device.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

using testing::draw_command;

using testing::degree;

// How many vertices a draw reads from its start. Lists use separate vertices for each primitive,
// while strips and fans share them, so each primitive after the first adds one: a strip of 60
// triangles reads 62, a list of 36 reads 108. The default case is triangle strips and fans.
int vertices_of(const draw_command& d) {
    switch (d.kind) {
        case primitive_kind::line_list:
            return 2 * d.primitives;
        case primitive_kind::line_strip:
            return d.primitives + 1;
        case primitive_kind::triangle_list:
            return 3 * d.primitives;
        default:
            return d.primitives + 2;
    }
}

class rendered_view : public testing::rendered_test {
  protected:
    rendered_view() { install_render_device(&device); }
    // The view was given a pointer to the member device, so it is taken away here, before the
    // member is destroyed.
    ~rendered_view() override { install_render_device(nullptr); }

    // The view chosen on a 640 x 480 picture, its first frame drawn.
    void choose() {
        reset_rendered_camera();
        // The device must exist before the light and camera are sent to it, and the scene must be
        // built before it is drawn. A failed assertion here leaves only choose(); the calling test
        // goes on.
        ASSERT_TRUE(DXInitializeDirect3D(640, 480));
        DXSetLights();
        DXSetCamera();
        DXBuildScene();
        DXRenderScene();
    }

    int count(texture_image texture) const {
        int n = 0;
        for (const auto& d : device.draws) n += d.texture == texture ? 1 : 0;
        return n;
    }

    void expect_within_the_array() const {
        for (const auto& d : device.draws) {
            EXPECT_GE(d.start, 0);
            EXPECT_LE(d.start + vertices_of(d), dx_scene.vertex_count());
        }
    }

    testing::recording_device device;
};

TEST_F(rendered_view, setting_up_makes_the_device_and_loads_the_nine_textures) {
    choose();
    EXPECT_EQ(device.created, 1);
    EXPECT_EQ(device.plainer_requests, 0);
    EXPECT_TRUE(rendered_view_ready());
    ASSERT_EQ(device.textures_loaded.size(), 9u);
    int keyed = 0;
    for (bool k : device.keyed) keyed += k ? 1 : 0;
    EXPECT_EQ(keyed, 3) << "the three shadow pictures";
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(device.presents, 1);
}

TEST_F(rendered_view, a_device_that_cannot_be_made_is_reported_and_a_plainer_one_is_tried_first) {
    device.creations_refused = 1;
    choose();
    EXPECT_EQ(device.plainer_requests, 1);
    EXPECT_TRUE(fake.messages.empty()) << "the plainer device works without a word";

    // Two refusals use up both attempts, the ordinary and the plainer, so the advice is shown and
    // the view, ready since choose(), stops being ready.
    device.creations_refused = 2;
    EXPECT_FALSE(DXInitializeDirect3D(640, 480));
    ASSERT_EQ(fake.messages.size(), 1u);
    const std::string& advice = fake.messages[0].text;
    EXPECT_EQ(advice.substr(0, 41), "Error creating OpenGL device. Try this:\r\n");
    EXPECT_NE(advice.find("    1. Install the Mesa OpenGL drivers"), std::string::npos);
    EXPECT_NE(advice.find("    2. Set LIBGL_ALWAYS_SOFTWARE=1"), std::string::npos);
    EXPECT_NE(advice.find("    3. Restart the computer and try running the"), std::string::npos);
    for (const char* elsewhere : {"Direct3D", "DirectX", "Control Panel"})
        EXPECT_EQ(advice.find(elsewhere), std::string::npos) << elsewhere;
    EXPECT_FALSE(rendered_view_ready());

    device.can_be_made = false;
    EXPECT_FALSE(DXInitializeDirect3D(640, 480));
    EXPECT_EQ(fake.messages.back().text, "Error creating OpenGL context");
    EXPECT_EQ(fake.messages.back().shown_icon, platform::icon::none);
}

TEST_F(rendered_view, a_full_frame_draws_every_part_in_order_within_the_array) {
    choose();
    const auto& d = device.draws;
    // 14 stripes, 4 lines, 4 balls of 2 fans, 13 bands and a clip, 11 shadows, 4 flags, 12
    // uprights, 6 crowns of 6 faces, 6 peg sections and 2 tops.
    ASSERT_EQ(d.size(), 14u + 4 + 4 * 16 + 11 + 4 + 12 + 36 + 8);
    EXPECT_EQ(device.frames_cleared, std::vector<bool>{true});
    // The lawn is 28 yards wide and mown in strips of 1 yard, every second one drawn as a stripe,
    // hence 14. Each is a rectangle of two triangles.
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(d[k].kind, primitive_kind::triangle_strip);
        EXPECT_EQ(d[k].primitives, 2);
        EXPECT_EQ(d[k].texture, texture_image::lawn);
        EXPECT_EQ(d[k].material.diffuse, dx_scene.materials.stripe_material.diffuse);
        EXPECT_TRUE(d[k].depth_test);
    }
    EXPECT_EQ(d[14].start, dx_scene.part_start.boundary);
    EXPECT_EQ(d[16].kind, primitive_kind::line_list);
    EXPECT_EQ(d[16].primitives, 8);
    // Ball 1: the band strips first, then the two caps, then its clip.
    EXPECT_EQ(d[18].texture, texture_image::ball);
    // Ball 1 fills draws 18 to 33: 13 bands, 2 caps and the clip. With 30 steps round the ball a
    // band has 60 triangles and a cap takes 32 vertices, so the second cap starts 32 after the
    // first.
    EXPECT_EQ(d[18].primitives, 2 * 30);
    EXPECT_EQ(d[31].kind, primitive_kind::triangle_fan);
    EXPECT_EQ(d[31].start, dx_scene.part_start.ball_caps[1]);
    EXPECT_EQ(d[32].start, dx_scene.part_start.ball_caps[1] + 32);
    EXPECT_EQ(d[33].kind, primitive_kind::triangle_list);
    EXPECT_EQ(d[33].primitives, 36);
    EXPECT_EQ(count(texture_image::ball_shadow), 4);
    EXPECT_EQ(count(texture_image::hoop_shadow), 6);
    EXPECT_EQ(count(texture_image::peg_shadow), 1);
    EXPECT_EQ(count(texture_image::flag), 4);
    EXPECT_EQ(count(texture_image::hoop), 12 + 36);
    EXPECT_EQ(count(texture_image::peg), 8);
    expect_within_the_array();
    EXPECT_EQ(device.vertices_given, dx_scene.vertex_count());
}

TEST_F(rendered_view, the_crowns_take_the_colours_of_their_uprights) {
    // Each row gives the game type, then the hoops whose crowns are blue and red; the rest are
    // white. The game is chosen before choose(), because the scene is built from it.
    for (const auto& [type, blue_hoop, red_hoop] :
         {std::tuple{standard_26, 1, 5}, std::tuple{start_hoop3_22, 3, 5},
          std::tuple{peg_after_hoop6_14, 1, 6}, std::tuple{no_centre_hoops_18, 1, 3}}) {
        choose_game(association_laws, type);
        choose();
        const auto& m = dx_scene.materials;
        const int hoops = type == no_centre_hoops_18 ? 4 : 6;
        const auto& d = device.draws;
        // Becomes the index of crown 1's first draw. Each crown takes six draws, one a face, so
        // crown 5 starts 24 draws later.
        std::size_t crown = 0;
        while (d[crown].start != dx_scene.part_start.crown[1]) ++crown;
        for (int c = 1; c <= hoops; ++c) {
            const auto& expected = c == blue_hoop  ? m.blue_material
                                   : c == red_hoop ? m.red_material
                                                   : m.white_material;
            EXPECT_EQ(d[crown + 6 * static_cast<std::size_t>(c - 1)].material.diffuse,
                      expected.diffuse)
                << "type " << type << " crown " << c;
        }
    }
}

TEST_F(rendered_view, the_options_switch_parts_of_the_frame_on_and_off) {
    gs.directx_options.draw_grass = 0;
    gs.directx_options.shadows = 0;
    gs.directx_options.direct_sunlight = 0;
    gs.display_settings.show_yardage_markers = 1;
    choose();
    EXPECT_EQ(count(texture_image::lawn), 0);
    EXPECT_EQ(count(texture_image::ball_shadow), 0);
    EXPECT_EQ(count(texture_image::hoop_shadow), 0);
    bool marker = false, markers = false;
    for (const auto& d : device.draws) {
        marker = marker || d.start == dx_scene.part_start.view_centre_marker;
        markers = markers || (d.start == dx_scene.part_start.yard_markers &&
                              d.primitives == dx_scene.yard_marker_lines);
        EXPECT_FALSE(d.sun);
    }
    EXPECT_TRUE(marker) << "the view-centre marker shows on the bare lawn";
    EXPECT_TRUE(markers);
    EXPECT_FALSE(device.light.on);
    EXPECT_DOUBLE_EQ(device.light.ambient, 0.7);
}

TEST_F(rendered_view, a_finished_ball_is_drawn_without_a_clip) {
    // One past the last point marks a finished ball. Clips are the frame's only triangle lists, so
    // counting those counts clips: three for four balls.
    gs.ball_state.next_point[3] = gs.game_options.points_per_ball + 1;
    choose();
    int clips = 0;
    for (const auto& d : device.draws) clips += d.kind == primitive_kind::triangle_list ? 1 : 0;
    EXPECT_EQ(clips, 3);
}

TEST_F(rendered_view, a_balls_only_frame_keeps_the_picture_and_draws_the_moving_shadows) {
    choose();
    gs.ball_state.moved_this_stroke[2] = 1;
    // x and y sit in elements 1 and 2. Only the scene's copy moves; gs.ball_state keeps the old
    // place, so the refresh has to take the position from dx_scene.
    dx_scene.ball_position[2] = {0, 10, 12, 0};
    DXRefreshBallVertices();
    DXRenderBallsOnly();
    EXPECT_EQ(device.frames_cleared, (std::vector<bool>{true, false}));
    const auto& d = device.draws;
    // The one shadow is that of ball 2, the only ball marked as moved. Each ball then takes 13
    // bands and 2 caps but no clip.
    ASSERT_EQ(d.size(), 1u + 4 * 15);
    EXPECT_EQ(d[0].texture, texture_image::ball_shadow);
    EXPECT_EQ(d[0].start, dx_scene.part_start.ball_shadow[2]);
    for (std::size_t k = 1; k < d.size(); ++k) {
        EXPECT_EQ(d[k].texture, texture_image::none);
        EXPECT_FALSE(d[k].depth_test);
    }
    // The caps first, then the bands from 2L + 4 vertices on.
    EXPECT_EQ(d[1].kind, primitive_kind::triangle_fan);
    EXPECT_EQ(d[3].start, dx_scene.part_start.ball_caps[1] + 64);
    expect_within_the_array();
}

TEST_F(rendered_view, after_a_roundness_change_frames_keep_to_the_array_as_built) {
    for (const int changed_to : {2, 15}) {
        // Builds the scene with the other roundness first, so both directions are tried: 15
        // changed to 2, and 2 changed to 15.
        gs.directx_options.NUM_PHI = changed_to == 2 ? 15 : 2;
        choose();
        gs.directx_options.NUM_PHI = changed_to;
        // DXCreateBall runs after the change but DXBuildScene does not, so the vertex array keeps
        // its old size. Draws must use the counts it was built with; going from 2 to 15, counts
        // taken from the new setting could reach past its end.
        DXCreateBall();
        for (int b = 1; b <= 4; ++b) gs.ball_state.moved_this_stroke[b] = 1;
        DXRefreshBallVertices();
        DXRenderBallsOnly();
        expect_within_the_array();
        DXRenderScene();
        expect_within_the_array();
    }
}

TEST_F(rendered_view, the_sun_shines_down_from_its_azimuth_and_elevation) {
    gs.directx_options.sun_azimuth = 90 * degree;
    gs.directx_options.sun_elevation = 30 * degree;
    choose();
    EXPECT_TRUE(device.light.on);
    // The direction is the way the light travels: a sun in the east at 30 degrees gives about
    // (-0.866, 0, 0.5). Positive z points down into the lawn, hence the positive 0.5.
    EXPECT_NEAR(device.light.direction[0], -std::cos(30 * degree), 1e-12) << "towards the west";
    EXPECT_NEAR(device.light.direction[1], 0, 1e-12);
    EXPECT_NEAR(device.light.direction[2], 0.5, 1e-12) << "and down";
    EXPECT_DOUBLE_EQ(device.light.brightness, 0.5);
}

TEST_F(rendered_view, the_camera_shows_the_lawn_undistorted_on_640_by_480) {
    choose();
    const auto at = [&](double x, double y) {
        const auto p = project(device.view, device.projection, {x, y, 0}, 640, 480);
        EXPECT_TRUE(p.has_value());
        return *p;
    };
    const auto centre = at(W() / 2, L() / 2);
    EXPECT_NEAR(centre.x, 320, 1e-9);
    EXPECT_NEAR(centre.y, 240, 1e-9);
    const auto south_west = at(0, 0), south_east = at(W(), 0);
    const auto north_west = at(0, L()), north_east = at(W(), L());
    // East is to the right, north up the picture, the near boundary wider than the far.
    EXPECT_NEAR(south_west.x + south_east.x, 640, 1e-9);
    EXPECT_NEAR(north_west.x + north_east.x, 640, 1e-9);
    EXPECT_LT(south_west.x, north_west.x);
    EXPECT_GT(south_west.y, centre.y);
    EXPECT_LT(north_west.y, centre.y);
    // The whole lawn is in the picture.
    for (const auto& p : {south_west, south_east, north_west, north_east}) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 640);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 480);
    }
    // A square picture of the same height shows the same vertical extent: the field of view
    // is vertical and the aspect is the width over the height.
    set_rendered_picture_size(480, 480);
    // The camera is set again so that the device gets a projection for the new size. The middle
    // moves from 320 to 240 across, while a point keeps its distance from it in pixels.
    DXSetCamera();
    const auto p = project(device.view, device.projection, {0, 0, 0}, 480, 480);
    EXPECT_NEAR(p->y, south_west.y, 1e-9);
    EXPECT_NEAR(240 - p->x, (320 - south_west.x), 1e-9);
}

TEST_F(rendered_view, each_frame_reports_its_times) {
    std::string text, tooltip;
    set_rendered_timing_display([&](const std::string& t, const std::string& tip) {
        text = t;
        if (!tip.empty()) tooltip = tip;
    });
    choose();
    EXPECT_EQ(tooltip,
              "Time to initialise objects, initialise scene, render objects (copy render surface)");
    EXPECT_NE(text.find("   "), std::string::npos);
    EXPECT_EQ(text.back(), ')');
    const int pumps = fake.pumps;
    DXRenderBallsOnly();
    EXPECT_EQ(text.substr(0, 6), "Total=");
    EXPECT_NE(text.find("   Init="), std::string::npos);
    EXPECT_NE(text.find("  Render="), std::string::npos);
    EXPECT_EQ(fake.pumps, pumps + 1) << "one yield a frame";
    // The callback refers to the local strings, so it is removed before they go out of scope; a
    // later frame would otherwise write to them.
    set_rendered_timing_display(nullptr);
}

TEST_F(rendered_view, nothing_is_drawn_after_the_release) {
    choose();
    DXReleaseObjects();
    // Both frame calls must return without reaching the device, since presents would grow by one
    // for each frame shown.
    const int presents = device.presents;
    DXRenderScene();
    DXRenderBallsOnly();
    EXPECT_EQ(device.presents, presents);
    EXPECT_FALSE(rendered_view_ready());
}

}  // namespace
}  // namespace tavelin
