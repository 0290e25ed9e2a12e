/*
 * Checks how mouse steps and drags change the camera of the rendered view, and the text that
 * reports it. The camera is the global dx_camera, so the fixture resets it before each test and
 * the expected numbers count from that start. step_camera takes a button and a key code, 1 for
 * SHIFT, 2 for CTRL and 4 for ALT; a drag is measured from the point given to start_camera_drag.
 */
#include "views3d/camera_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

class camera_control : public testing::rendered_test {
  protected:
    camera_control() { reset_rendered_camera(); }
    // Up is negative z, so the height is the observer's z with its sign turned.
    static double height() { return -dx_camera.observer[2]; }
    static void steps(int n, int button, int shift) {
        for (int k = 0; k < n; ++k) step_camera(button, shift);
    }
};

TEST_F(camera_control, starts_behind_the_south_boundary_looking_north_at_the_middle) {
    EXPECT_EQ(dx_camera.observer, (std::array<double, 3>{14, -10, -35}));
    EXPECT_EQ(dx_camera.centre, (std::array<double, 3>{14, 17.5, 0}));
    EXPECT_EQ(dx_camera.view_dir, (std::array<double, 2>{0, 1}));
    EXPECT_EQ(dx_camera.fov_deg, 45);
    EXPECT_EQ(camera_read_out(),
              "Observer is at    x = 14.000    y = -10.000\r\n"
              "Centre of view   x = 14.000    y = 17.500\r\n\r\n"
              "Height of viewer = 35 yards (use SHIFT)\r\n\r\n"
              "Direction of view = 0 degrees (use CTRL)\r\n\r\n"
              "Field of view     = 45 degrees (use ALT or the wheel)");
}

TEST_F(camera_control, shift_lowers_and_raises_the_viewer_within_its_limits) {
    step_camera(1, 1);
    EXPECT_EQ(height(), 34.3) << "35 x 0.98, cut to four decimals without losing a rounding";
    EXPECT_NE(camera_read_out().find("Height of viewer = 34.3 yards"), std::string::npos);
    // Steps of 0.98 alone would still leave about 0.0106 here; the cut to four decimals takes a
    // little more each time and brings the height to its limit.
    steps(400, 1, 1);
    EXPECT_EQ(height(), 0.01);
    steps(500, 2, 1);
    EXPECT_EQ(height(), 100);
}

TEST_F(camera_control, ctrl_walks_the_viewer_round_the_centre) {
    const double distance = 27.5;
    // A step is 2.25 degrees. Button 2 turns downwards from 0, which gives 360 first and then
    // 357.75; 40 steps up add 90 and pass 360, leaving 87.75.
    step_camera(2, 2);
    EXPECT_EQ(dx_camera.direction_deg, 360) << "below 0 becomes 360, the same view";
    step_camera(2, 2);
    EXPECT_EQ(dx_camera.direction_deg, 357.75);
    steps(40, 1, 2);
    EXPECT_EQ(dx_camera.direction_deg, 87.75);
    const auto& c = dx_camera;
    EXPECT_NEAR(std::hypot(c.centre[0] - c.observer[0], c.centre[1] - c.observer[1]), distance,
                1e-9);
    EXPECT_LT(c.observer[0], c.centre[0]) << "looking east from the west";
    EXPECT_EQ(c.observer[2], -35);
}

TEST_F(camera_control, alt_narrows_and_widens_the_field_of_view_within_its_limits) {
    step_camera(1, 4);
    EXPECT_EQ(dx_camera.fov_deg, 44.1);
    steps(300, 1, 4);
    EXPECT_EQ(dx_camera.fov_deg, 1);
    steps(400, 2, 4);
    EXPECT_EQ(dx_camera.fov_deg, 160);
    step_camera(1, 3);
    EXPECT_EQ(dx_camera.fov_deg, 160) << "SHIFT with CTRL changes nothing";
}

TEST_F(camera_control, a_drag_moves_viewer_and_centre_with_the_pointer_from_its_start) {
    start_camera_drag(100, 100);
    // Yards per pixel: proportional to the field of view and to the distance from viewer to
    // centre. Here that is 0.000675 x 44.5, about 0.03, so 10 pixels move the view 0.3 yards.
    const double k = 0.000015 * 45 * std::hypot(0.0, 27.5, 35.0);
    EXPECT_TRUE(drag_camera(1, 0, 90, 120));
    EXPECT_NEAR(dx_camera.centre[0], 14 + 10 * k, 1e-12);
    EXPECT_NEAR(dx_camera.centre[1], 17.5 + 20 * k, 1e-12);
    EXPECT_NEAR(dx_camera.observer[1], -10 + 20 * k, 1e-12);
    // Measured from the drag's start, 10 pixels at a fifth of the rate give 2k; added to the first
    // move they would give 12k.
    EXPECT_TRUE(drag_camera(2, 0, 90, 120));
    EXPECT_NEAR(dx_camera.centre[0], 14 + 2 * k, 1e-12) << "five times finer, from the start";
    const auto before = dx_camera.centre;
    EXPECT_FALSE(drag_camera(3, 0, 0, 0)) << "both buttons";
    EXPECT_FALSE(drag_camera(1, 1, 0, 0)) << "with SHIFT";
    EXPECT_EQ(dx_camera.centre, before);
}

TEST(cut_to_decimals, keeps_a_multiple_that_rounding_put_just_below) {
    EXPECT_EQ(cut_to_decimals(35 * 0.98, 4), 34.3);
    EXPECT_EQ(cut_to_decimals(1.23456, 3), 1.234);
    // A shortfall of 1e-7 is a real one and is cut off, unlike the last-bit error of 35 x 0.98.
    EXPECT_EQ(cut_to_decimals(0.0099999, 4), 0.0099);
}

}  // namespace
}  // namespace tavelin
