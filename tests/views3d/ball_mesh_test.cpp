/*
 * Checks the vertices of the four balls and their shadows in the rendered scene: their number,
 * positions, normals and texture coordinates, and what an update rewrites when a ball moves. The
 * tests set global options or ball state, have the scene set up, then read dx_scene through
 * vertex() and the start indices in part_start. Balls 1 to 4 lie one after another, each as two
 * caps and then bands, and the shadows follow ball 4. A changed roundness reaches the built layout
 * only at the next build, so the order of setting, building and updating matters. Up is negative
 * z, with the lawn at 0.
 */
#include "views3d/ball_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/equipment_sizes.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

class ball_mesh : public testing::rendered_test {
  protected:
    // A ball's vertices end where the next ball's caps begin; ball 4 has no next ball, so its end
    // is the first shadow. Valid for i from 1 to 4.
    static int ball_size(std::size_t i) {
        const auto& s = dx_scene.part_start;
        return (i < 4 ? s.ball_caps[i + 1] : s.ball_shadow[1]) - s.ball_caps[i];
    }
};

TEST_F(ball_mesh, vertices_per_ball_follow_the_roundness) {
    struct roundness_case {
        int num_phi, vertices;
    };
    // 2(L + 2) + (NUM_PHI - 2)(2L + 2) with L = 2 NUM_PHI; 2 has no bands, only two caps.
    for (const auto [num_phi, vertices] : {roundness_case{2, 12}, roundness_case{3, 30},
                                           roundness_case{8, 240}, roundness_case{15, 870}}) {
        // With 15, L is 30: the caps take 2 x 32 = 64 vertices and the 13 bands 62 each, 870
        // together.
        gs.directx_options.NUM_PHI = num_phi;
        DXCreateBall();
        set_up_scene();
        for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(ball_size(i), vertices) << num_phi;
        // The two caps take L + 2 = 2 NUM_PHI + 2 vertices each and come before the bands. With 2
        // this offset is 12, the whole ball.
        EXPECT_EQ(dx_scene.part_start.ball_bands[1] - dx_scene.part_start.ball_caps[1],
                  2 * (2 * num_phi + 2));
        EXPECT_EQ(static_cast<int>(dx_scene.ball_template.entries.size()), vertices);
        EXPECT_EQ(dx_scene.built.ball.vertices_per_ball(), vertices);
    }
}

TEST_F(ball_mesh, caps_sit_on_the_poles_and_the_ball_touches_the_lawn) {
    set_up_scene();
    const double R = sizes().ball_radius;
    // Ball 3 stands at (12, 6), so the poles have that x and y and differ only in z.
    const int start = dx_scene.part_start.ball_caps[3];
    const int L = dx_scene.ball_longitudes;
    const auto& top = vertex(start);
    EXPECT_FLOAT_EQ(top.x, 12.f);
    EXPECT_FLOAT_EQ(top.y, 6.f);
    EXPECT_FLOAT_EQ(top.z, static_cast<float>(-2 * R));
    EXPECT_FLOAT_EQ(top.nz, -1.f);
    EXPECT_FLOAT_EQ(top.tu, 0.5f);
    EXPECT_FLOAT_EQ(top.tv, 0.f);
    // The top cap's L + 2 vertices come first: the pole, then L + 1 on the ring, the last at the
    // longitude of the first so that the ring closes.
    const auto& bottom = vertex(start + L + 2);
    EXPECT_FLOAT_EQ(bottom.z, 0.f);
    EXPECT_FLOAT_EQ(bottom.nz, 1.f);
    EXPECT_FLOAT_EQ(bottom.tv, 1.f);
    // Every vertex lies on the sphere of radius R about the ball's centre, its normal outwards.
    for (int v = start; v < start + 870; ++v) {
        const auto& p = vertex(v);
        // The centre is R above the lawn, at z = -R, so dz is p.z + R.
        const double dx = p.x - 12, dy = p.y - 6, dz = p.z + R;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), R, 1e-6) << v;
        EXPECT_NEAR(dx / R, p.nx, 1e-5) << v;
        EXPECT_NEAR(dz / R, p.nz, 1e-5) << v;
    }
}

TEST_F(ball_mesh, the_texture_changes_copy_after_half_the_longitudes_whatever_the_rounding) {
    for (int num_phi = 2; num_phi <= 15; ++num_phi) {
        gs.directx_options.NUM_PHI = num_phi;
        set_up_scene();
        const int L = 2 * num_phi;
        const int band = dx_scene.part_start.ball_bands[1];
        const double s1 = std::abs(std::sin(std::numbers::pi / num_phi));
        // The top ring: the step num_phi (phi = pi) keeps the first copy, the next takes the
        // second.
        const int ring = dx_scene.part_start.ball_caps[1] + 1;
        // At step k, tu is 0.5 + s (k / NUM_PHI - c - 0.5), with s the ring's radius over R and c
        // the copies already used up. With 15, step 15 gives 1 - 0.5 and step 16 gives 16/15 - 1 -
        // 0.5 = 1/15 - 0.5. The change falls just after phi = pi, where a rounding error could
        // pick the wrong copy, hence the run over many roundnesses.
        EXPECT_NEAR(vertex(ring + num_phi).tu, 0.5 + s1 * 0.5, 1e-5) << num_phi;
        EXPECT_NEAR(vertex(ring + num_phi + 1).tu, 0.5 + s1 * (1.0 / num_phi - 0.5), 1e-5)
            << num_phi;
        EXPECT_NEAR(vertex(ring + L).tu, 0.5 + s1 * 0.5, 1e-5) << num_phi;
        // The bottom ring turns the other way and keeps the first copy all round.
        const int bottom_ring = ring + L + 2;
        // Step L stands at -2 half turns here, and no copy is taken off it, so the bracket is -2 -
        // 0.5.
        EXPECT_NEAR(vertex(bottom_ring + L).tu, 0.5 + s1 * (-2 - 0.5), 1e-5) << num_phi;
        // With 2 there are no bands, and the index would run into ball 2's vertices.
        if (num_phi > 2) {
            const double s = std::abs(std::sin(std::numbers::pi / num_phi));
            // Band vertices come in pairs, one pair to a longitude, so step k is at band + 2k.
            EXPECT_NEAR(vertex(band + 2 * num_phi).tu, 0.5 + s * 0.5, 1e-5) << num_phi;
            EXPECT_NEAR(vertex(band + 2 * (num_phi + 1)).tu, 0.5 + s * (1.0 / num_phi - 0.5), 1e-5)
                << num_phi;
        }
    }
}

TEST_F(ball_mesh, a_moving_ball_is_the_template_moved_and_its_shadow_stays_on_the_lawn) {
    set_up_scene();
    // A copy, because the update rewrites dx_scene.vertices in place.
    const auto before = dx_scene.vertices;
    gs.ball_state.moved_this_stroke[2] = 1;
    // Elements 1 to 3 are x, y and the height above the lawn; element 0 is unused.
    dx_scene.ball_position[2] = {0, 20, 30, 0.5};
    DXUpdateBalls();

    // Built afresh at that place, the ball has the same vertices.
    const auto moved = dx_scene.vertices;
    // The ball state gets the same place, so that a full build gives vertices to compare with the
    // moved ones. That ball rests on the lawn, so z differs by the height of 0.5.
    gs.ball_state.ball_x[2] = 20;
    gs.ball_state.ball_y[2] = 30;
    DXBuildScene();
    const auto& s = dx_scene.part_start;
    for (int v = s.ball_caps[2]; v < s.ball_caps[3]; ++v) {
        const auto& a = moved[static_cast<std::size_t>(v)];
        const auto& b = vertex(v);
        EXPECT_NEAR(a.x, b.x, 1e-5);
        EXPECT_NEAR(a.y, b.y, 1e-5);
        EXPECT_NEAR(a.z, b.z - 0.5, 1e-5) << "raised by its height";
        EXPECT_FLOAT_EQ(a.nx, b.nx);
        EXPECT_FLOAT_EQ(a.tu, before[static_cast<std::size_t>(v)].tu) << "texture rides along";
    }
    for (int v = s.ball_shadow[2]; v < s.ball_shadow[2] + 4; ++v) {
        EXPECT_NEAR(moved[static_cast<std::size_t>(v)].x, vertex(v).x, 1e-5);
        // The height of 0.5 must not reach the shadow, which follows the ball in x and y only.
        EXPECT_FLOAT_EQ(moved[static_cast<std::size_t>(v)].z, 0.001f);
    }
    // Balls that did not move keep their vertices.
    for (int v = s.ball_caps[1]; v < s.ball_caps[2]; ++v)
        EXPECT_FLOAT_EQ(moved[static_cast<std::size_t>(v)].x,
                        before[static_cast<std::size_t>(v)].x);
}

// Runs both ways, since each fails differently: writing 870 vertices where 12 were built would
// overrun the shadows, and writing 12 where 870 were built would leave most of the ball behind.
TEST_F(ball_mesh, a_roundness_change_before_the_rebuild_keeps_updates_to_the_built_layout) {
    for (const auto& [built_with, changed_to] : {std::pair{15, 2}, std::pair{2, 15}}) {
        gs.directx_options.NUM_PHI = built_with;
        set_up_scene();
        const int count = dx_scene.vertex_count();
        const auto before = dx_scene.vertices;
        // The options window closes: the template is made for the new roundness at once.
        gs.directx_options.NUM_PHI = changed_to;
        DXCreateBall();
        // Ball 4 is the one to move because its vertices border on the shadows, where an overrun
        // would show.
        for (int b = 1; b <= 4; ++b) gs.ball_state.moved_this_stroke[b] = b == 4 ? 1 : 0;
        dx_scene.ball_position[4] = {0, 7, 7, 0};
        DXUpdateBalls();
        EXPECT_EQ(dx_scene.vertex_count(), count);
        EXPECT_EQ(dx_scene.built.ball.num_phi, built_with);
        const auto& s = dx_scene.part_start;
        // Ball 4's vertices are rewritten up to its shadow, the next part, and no further.
        const int ball_end = s.ball_shadow[1];
        const double R = sizes().ball_radius;
        EXPECT_FLOAT_EQ(vertex(s.ball_caps[4]).z, static_cast<float>(-2 * R));
        // Ball 4 stood at (16, 7): its last band vertex moved 9 yards west with it.
        EXPECT_NEAR(vertex(ball_end - 1).x, before[static_cast<std::size_t>(ball_end - 1)].x - 9,
                    1e-5);
        for (int v = 0; v < s.ball_caps[4]; ++v)
            EXPECT_FLOAT_EQ(vertex(v).x, before[static_cast<std::size_t>(v)].x) << v;
        for (int v = s.ball_shadow[1]; v < count; ++v) {
            // Ball 4's own shadow has four vertices and moves with it, so it is left out of the
            // comparison.
            if (v >= s.ball_shadow[4] && v < s.ball_shadow[4] + 4) continue;
            EXPECT_FLOAT_EQ(vertex(v).x, before[static_cast<std::size_t>(v)].x) << v;
        }
        // The next build takes the new layout.
        DXBuildScene();
        EXPECT_EQ(dx_scene.built.ball.num_phi, changed_to);
    }
}

TEST_F(ball_mesh, after_a_magnification_change_a_moving_ball_keeps_the_size_of_the_others) {
    set_up_scene();
    gs.display_settings.magnification = 2;
    scale_object_dimensions();
    renew_size_dependents();
    // Read after the rescaling, so R is the new radius that both balls must show.
    const double R = sizes().ball_radius;
    gs.ball_state.moved_this_stroke[1] = 1;
    dx_scene.ball_position[1] = {0, 10, 10, 0};
    DXUpdateBalls();
    EXPECT_FLOAT_EQ(vertex(dx_scene.part_start.ball_caps[1]).z, static_cast<float>(-2 * R));
    // Ball 2 has not moved, so its top at the new height shows that the size change reached it
    // without an update of its own.
    EXPECT_FLOAT_EQ(vertex(dx_scene.part_start.ball_caps[2]).z, static_cast<float>(-2 * R));
}

}  // namespace
}  // namespace tavelin
