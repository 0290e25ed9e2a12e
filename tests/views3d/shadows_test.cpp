/*
 * Checks the shadow geometry against formulas worked out separately in the tests. A sun position
 * goes in through sun_at, which has the offsets in dx_scene computed again, and the tests then
 * compare the corners of the ball, hoop and peg shadows with the expected lengths and directions.
 * The last test builds the whole scene to see that the hoop offsets arrive in the vertex array.
 */
#include "views3d/shadows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/degree.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

using testing::degree;

class shadows : public testing::rendered_test {
  protected:
    // Takes degrees and stores radians. Both calls are needed after the angles are set, since the
    // offsets in dx_scene are stored results and would otherwise still belong to the previous sun.
    static void sun_at(double azimuth, double elevation) {
        gs.directx_options.sun_azimuth = azimuth * degree;
        gs.directx_options.sun_elevation = elevation * degree;
        DXCreateShadows();
        set_hoop_and_peg_shadows();
    }
    // Corners count from 1, with x at index 1 and y at index 2, so this is a distance in the plane
    // of the lawn.
    static double distance(std::size_t a, std::size_t b) {
        const auto& c = dx_scene.ball_shadow_offsets;
        return std::hypot(c[a][1] - c[b][1], c[a][2] - c[b][2]);
    }
};

TEST_F(shadows, a_ball_shadow_is_two_radii_wide_and_two_radii_over_the_sine_long) {
    const double R = sizes().ball_radius;
    struct sun_case {
        // The shadow ellipse has half-length R / sin(e) and its centre lies R / tan(e) away from
        // the sun. The end nearer the sun is the difference of the two, which equals R * tan(e /
        // 2); at 90 degrees that is R.
        double elevation, length, towards_sun;
    };
    for (const auto [elevation, length, towards] :
         {sun_case{45, 2 * R / std::sin(45 * degree), R * std::tan(22.5 * degree)},
          sun_case{10, 2 * R / std::sin(10 * degree), R * std::tan(5 * degree)},
          sun_case{90, 2 * R, R}}) {
        sun_at(135, elevation);
        EXPECT_NEAR(distance(1, 2), length, 1e-9) << elevation;
        EXPECT_NEAR(distance(3, 4), length, 1e-9);
        EXPECT_NEAR(distance(1, 3), 2 * R, 1e-9);
        // Corner 1 lies `towards` along the sun's bearing and R across from the contact point.
        const auto& c1 = dx_scene.ball_shadow_offsets[1];
        // Azimuth runs clockwise from north, so this unit vector points at the sun: at 135 degrees
        // it is (0.71, -0.71), south-east.
        const double sx = std::sin(135 * degree), sy = std::cos(135 * degree);
        EXPECT_NEAR(c1[1] * sx + c1[2] * sy, towards, 1e-9);
        // The component at right angles to the sun's bearing, which is half the shadow's width.
        EXPECT_NEAR(c1[1] * sy - c1[2] * sx, R, 1e-9);
        if (elevation == 10) {
            EXPECT_NEAR(distance(1, 2) / R, 11.52, 0.01);
        }
    }
}

TEST_F(shadows, under_a_sun_straight_above_the_ball_shadow_is_centred_under_the_ball) {
    sun_at(135, 90);
    const auto& c = dx_scene.ball_shadow_offsets;
    // Corners 1 and 4 are diagonally opposite, so a zero sum puts the middle of the quad on the
    // contact point.
    EXPECT_NEAR(c[1][1] + c[4][1], 0, 1e-9);
    EXPECT_NEAR(c[1][2] + c[4][2], 0, 1e-9);
    EXPECT_NEAR(peg_shadow_reach(), sizes().peg_radius, 1e-9);
}

// Names the edges that stay beside the hoop. With the sun exactly north or south the east edge is
// the fixed one, and with it exactly east or west the south edge.
struct square_case {
    double azimuth;
    bool east_edge_fixed, south_edge_fixed;
};

class hoop_squares : public shadows, public ::testing::WithParamInterface<square_case> {};

TEST_P(hoop_squares, reach_from_the_hoop_away_from_the_sun) {
    const auto& c = GetParam();
    sun_at(c.azimuth, 45);
    const double r = sizes().upright_radius, off = sizes().upright_offset;
    const double hh = sizes().hoop_height;
    const double Lc = hh + 2 * r;  // tan 45 = 1
    const double az = c.azimuth * degree;
    // The side is the larger of the east-west and north-south extents, so the shadow fits both
    // ways. At azimuth 90 the first term wins with Lc + 3r + 2 * off.
    const double Wq = std::max(std::abs(Lc * std::sin(az)) + 3 * r + 2 * off,
                               std::abs(Lc * std::cos(az)) + 2 * r);
    const auto box = hoop_shadow_box();
    EXPECT_NEAR(box.east - box.west, Wq, 1e-9);
    EXPECT_NEAR(box.north - box.south, Wq, 1e-9);
    if (c.east_edge_fixed) {
        EXPECT_NEAR(box.east, off + 1.5 * r, 1e-9);
    } else {
        EXPECT_NEAR(box.west, -off - 1.5 * r, 1e-9);
    }
    if (c.south_edge_fixed) {
        EXPECT_NEAR(box.south, -r, 1e-9);
    } else {
        EXPECT_NEAR(box.north, r, 1e-9);
    }
    const auto& h = dx_scene.hoop_shadow_offsets;
    // Corner 1 is south-east and corner 4 north-west, compared exactly because they should be the
    // box's own values.
    EXPECT_EQ(h[1][1], box.east);
    EXPECT_EQ(h[1][2], box.south);
    EXPECT_EQ(h[4][1], box.west);
    EXPECT_EQ(h[4][2], box.north);
}

// A sun in the east keeps the square's east edge by the hoop, one in the south its south edge.
INSTANTIATE_TEST_SUITE_P(
    quadrants, hoop_squares,
    ::testing::Values(square_case{135, true, true}, square_case{45, true, false},
                      square_case{180, true, true}, square_case{90, true, true},
                      square_case{270, false, true}, square_case{315, false, false},
                      square_case{0, true, false}));

TEST_F(shadows, the_peg_shadow_points_away_from_the_sun) {
    sun_at(135, 45);
    const double P = peg_shadow_reach();
    EXPECT_NEAR(P, 4.0 / 3 * sizes().peg_height + sizes().peg_radius, 1e-9);
    const auto& p = dx_scene.peg_shadow_offsets;
    const double cx = W() / 2, cy = L() / 2;
    const double az = 135 * degree;
    // Corner 3 is the tip. At azimuth 135 it lies north-west of the peg, at cx - 0.71P and cy +
    // 0.71P.
    EXPECT_NEAR(p[3][1], cx - P * std::sin(az), 1e-9);
    EXPECT_NEAR(p[3][2], cy - P * std::cos(az), 1e-9);
    // The base is as long as the shadow reaches, with the peg at its middle.
    EXPECT_NEAR(std::hypot(p[1][1] - p[2][1], p[1][2] - p[2][2]), P, 1e-9);
    EXPECT_NEAR((p[1][1] + p[2][1]) / 2, cx, 1e-9);
}

TEST_F(shadows, shadow_quads_lie_just_above_the_stripes_at_each_hoop) {
    set_up_scene();
    for (std::size_t h = 1; h <= 6; ++h) {
        const int start = dx_scene.part_start.hoop_shadow[h];
        for (std::size_t k = 1; k <= 4; ++k) {
            const auto& v = vertex(start + static_cast<int>(k) - 1);
            EXPECT_FLOAT_EQ(
                v.x, static_cast<float>(gs.course.hoop_x[h] + dx_scene.hoop_shadow_offsets[k][1]));
            // Nearer the viewer than the stripes at 0.01, because up is negative z.
            EXPECT_FLOAT_EQ(v.z, 0.001f);
            EXPECT_FLOAT_EQ(v.nz, 1.f);
        }
    }
    EXPECT_FLOAT_EQ(vertex(dx_scene.part_start.peg_shadow + 2).tu, 0.5f);
}

}  // namespace
}  // namespace tavelin
