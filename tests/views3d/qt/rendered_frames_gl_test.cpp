// The rendered view drawn for real with OpenGL (Mesa's software renderer under Xvfb), its
// pictures checked by the colour of what shows at chosen points.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "views3d/camera_control.h"
#include "views3d/camera_matrices.h"
#include "views3d/qt/gl_device.h"
#include "views3d/rendered_fixture.h"
#include "views3d/rendered_view.h"

namespace tavelin {
namespace {

struct colour {
    int red, green, blue;
};

class rendered_frames : public testing::rendered_test {
  protected:
    rendered_frames() {
        install_render_device(&device);
        gs.ball_state.ball_x[1] = 6;
        gs.ball_state.ball_y[1] = 8;
    }
    ~rendered_frames() override { install_render_device(nullptr); }

    void draw() {
        reset_rendered_camera();
        ASSERT_TRUE(DXInitializeDirect3D(640, 480));
        DXSetLights();
        DXSetCamera();
        DXBuildScene();
        DXRenderScene();
    }
    // Where a scene point shows, seen by the camera as the view starts.
    static picture_point where(double x, double y, double z = 0) {
        reset_rendered_camera();
        const auto view = look_at_left_handed(dx_camera.observer, dx_camera.centre, {0, 1, 0});
        const auto projection = perspective_left_handed(std::numbers::pi / 4, 640.0 / 480, 1, 1000);
        const auto p = project(view, projection, {x, y, z}, 640, 480);
        EXPECT_TRUE(p.has_value());
        return p.value_or(picture_point{0, 0});
    }
    // The colour where a scene point shows in the last picture.
    colour at(double x, double y, double z = 0) const {
        const auto p = where(x, y, z);
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    colour pixel(int x, int y) const {
        const QImage& picture = device.picture();
        const QRgb c = picture.pixel(std::clamp(x, 0, picture.width() - 1),
                                     std::clamp(y, 0, picture.height() - 1));
        return {qRed(c), qGreen(c), qBlue(c)};
    }
    static bool is(const colour& c, int red, int green, int blue, int tolerance = 2) {
        return std::abs(c.red - red) <= tolerance && std::abs(c.green - green) <= tolerance &&
               std::abs(c.blue - blue) <= tolerance;
    }

    qt::gl_device device;
};

// The lit colour of a surface of this material, 0 to 255: ambient plus the sun by the angle.
int lit(double material, double sun_on_surface) {
    const double level = material * (0.7 + 0.5 * sun_on_surface);
    return static_cast<int>(std::lround(std::min(level, 1.0) * 255));
}

TEST_F(rendered_frames, the_default_scene_shows_the_lawn_its_stripes_shadows_and_balls) {
    draw();
    ASSERT_EQ(device.picture().width(), 640);
    const double up = std::sin(45 * std::numbers::pi / 180);
    // Beyond the far boundary the clear colour, the lawn's, and no sky.
    EXPECT_TRUE(is(pixel(320, 2), 0, 128, 0));
    // A mown stripe, lit by the sun, and the lawn between two stripes.
    const colour stripe = at(0.5, 17.2);
    EXPECT_TRUE(is(stripe, 0, lit(0.52, up), 0)) << stripe.green;
    EXPECT_TRUE(is(at(1.5, 17.2), 0, 128, 0));
    // The peg's shadow falls to the north-west, lit by the ambient light alone.
    const double reach = 1.5 / std::sqrt(2.0);
    const colour shadow = at(14 - reach, 17.5 + reach, 0.001);
    EXPECT_TRUE(is(shadow, 0, static_cast<int>(std::lround(0.7 * 128)), 0, 3)) << shadow.green;
    // Ball 1 is blue, its texture's white showing through.
    const double R = gs.equipment_dimensions.ball_radius;
    const colour ball = at(6, 8 - 0.5 * R, -R);
    EXPECT_EQ(ball.red, 0);
    EXPECT_EQ(ball.green, 0);
    EXPECT_GT(ball.blue, 100);
    EXPECT_TRUE(device.picture().save(QString::fromStdString((folder / "frame.png").string())));
}

TEST_F(rendered_frames, without_the_sun_the_ambient_light_alone_and_without_grass_no_stripes) {
    gs.directx_options.direct_sunlight = 0;
    draw();
    EXPECT_TRUE(is(at(0.5, 17.2), 0, lit(0.52, 0), 0));
    gs.directx_options.draw_grass = 0;
    DXBuildScene();
    DXRenderScene();
    EXPECT_TRUE(is(at(0.5, 17.2), 0, 128, 0));
    EXPECT_TRUE(is(at(26.5, 17.2), 0, 128, 0));
}

TEST_F(rendered_frames, balls_only_frames_leave_trails_that_the_next_full_frame_removes) {
    draw();
    const double R = gs.equipment_dimensions.ball_radius;
    gs.ball_state.moved_this_stroke[1] = 1;
    for (int step = 1; step <= 10; ++step) {
        dx_scene.ball_position[1] = {0, 6 + 0.5 * step, 8, 0};
        DXRefreshBallVertices();
        DXRenderBallsOnly();
    }
    // Where the ball was at the third step it still shows.
    const colour trail = at(7.5, 8 - 0.5 * R, -R);
    EXPECT_GT(trail.blue, 100) << "the trail of the moving ball";
    gs.ball_state.ball_x[1] = 11;
    DXBuildScene();
    DXRenderScene();
    EXPECT_LT(at(7.5, 8 - 0.5 * R, -R).blue, 50) << "gone after the full frame";
}

TEST_F(rendered_frames, the_lawns_corners_and_centre_show_where_the_camera_puts_them) {
    gs.directx_options.draw_grass = 0;
    draw();
    // The boundary's white corners and the view-centre marker at the middle of the picture.
    const auto white_near = [&](double x, double y) {
        const auto p = where(x, y);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const colour c = pixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                if (c.red > 200 && c.green > 200 && c.blue > 200) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(white_near(0, 0));
    EXPECT_TRUE(white_near(28, 0));
    EXPECT_TRUE(white_near(0, 35));
    EXPECT_TRUE(white_near(28, 35));
    EXPECT_TRUE(white_near(14, 17.5));
    EXPECT_TRUE(device.picture().save(QString::fromStdString((folder / "bare.png").string())));
}

}  // namespace
}  // namespace tavelin
