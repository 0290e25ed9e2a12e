/*
 * Drives the rendered view of the main window through clicks, mouse events and direct calls, with
 * a recording device and a fake platform behind it, and checks what reached the device, the
 * camera, the scene and the controls. The fixture installs the device, and a test then chooses the
 * view, which presents one frame; later frames are counted from there. Game state, camera and
 * scene are globals, so a test changes them directly and then triggers a redraw to see the effect.
 * The first test stands apart: it starts the program itself, without the fixture.
 */
#include "main_window/rendered_view_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/equipment_sizes.h"
#include "main_window/main_window_fixture.h"
#include "main_window/mouse_play.h"
#include "main_window/startup.h"
#include "main_window/views.h"
#include "platform/paths.h"
#include "views3d/recording_device.h"
#include "views3d/rendered_camera.h"
#include "views3d/rendered_options_window.h"
#include "views3d/rendered_scene.h"
#include "views3d/rendered_view.h"

namespace tavelin {
namespace {

// The installed pointer refers to the member `device`. The constructor's body runs once that
// member exists and the destructor's body runs before it is destroyed, so no dead device stays
// installed.
class rendered_view_window : public testing::shown_main_window {
  protected:
    rendered_view_window() { install_render_device(&device); }
    ~rendered_view_window() override { install_render_device(nullptr); }

    void choose() { tvln_f1.menu_view_directx.click(); }

    // Releases the held button once this many more frames have been shown.
    void release_after(int frames) {
        // Call this before the press, because the press does not return until the button is
        // released; the release has to come from the pump hook that runs meanwhile. The target is
        // fixed at the call: with 1 frame presented and 3 asked for, the release comes when the
        // count equals 4.
        fake.on_pump = [this, last = device.presents + frames] {
            if (device.presents == last) tvln_f1.picDisplayArea.on_mouse_up(1, 0, 0, 0);
        };
    }

    testing::recording_device device;
};

// The main window is made with the program's other globals, in an order of the linker's choosing,
// and sets the rendered view's timing display as it is made: the display stays set whichever of
// them was made first.  Nothing here makes the program's state afresh, as the fixtures do.
TEST(rendered_view_window_at_start, the_timing_display_set_as_the_window_is_made_stays_set) {
    // Static, so that the platform installed here still exists after the test returns.
    static testing::fake_platform fake;
    platform::install_platform(fake);
    // The process number keeps test programs running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tavelin-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::set_folders({folder, folder});
    testing::recording_device device;
    // Installed before the program starts and taken away again below, before this local device
    // goes out of scope.
    install_render_device(&device);
    start_program({});
    ui::hide_form(tvln_f4);
    ui::show_form(tvln_f1);
    // The developer display is on when the owner's name equals the developer's, and the timings
    // show in the tooltip then.
    gs.display_settings.owner_name = gs.display_settings.developer_name = "Ann";
    tvln_f1.menu_view_directx.click();
    EXPECT_FALSE(tvln_f1.Label7.tooltip.empty());
    install_render_device(nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(rendered_view_window, choosing_the_view_draws_its_first_frame) {
    auto& w = tvln_f1;
    w.Text2.set_text("a log");
    choose();
    EXPECT_EQ(w.menu_view_directx.caption, "&OpenGL View");
    EXPECT_EQ(w.menu_options_DirectX.caption, "OpenGL Options ...");
    EXPECT_EQ(device.created, 1);
    // The control is measured in units of which 15 make a pixel, so a width of 3000 would ask for
    // a device 200 pixels wide.
    EXPECT_EQ(device.width, std::lround(w.picDisplayArea.width / 15));
    EXPECT_EQ(device.height, std::lround(w.picDisplayArea.height / 15));
    EXPECT_EQ(device.presents, 1);
    EXPECT_TRUE(w.picDisplayArea.visible);
    EXPECT_EQ(w.Text2.text, "");
    EXPECT_EQ(dx_camera.fov_deg, 45);

    // A redraw builds the scene from the game as it now is.
    gs.ball_state.ball_x[1] = 20;
    redraw_lawn();
    // part_start gives the index of the first vertex of ball 1's cap, which carries the ball's own
    // x.
    EXPECT_EQ(device.presents, 2);
    EXPECT_FLOAT_EQ(dx_scene.vertices[static_cast<std::size_t>(dx_scene.part_start.ball_caps[1])].x,
                    20.f);
}

// The instruction line goes on saying what the player does next, in the view and after it; the
// frame timings show in its tooltip on the developer display alone.
TEST_F(rendered_view_window, the_frame_timings_are_the_developers_alone) {
    auto& w = tvln_f1;
    const std::string instruction = "Place Red next to Blue";
    w.Label7.caption = instruction;
    choose();
    gs.ball_state.moved_this_stroke[2] = 1;
    draw_rendered_animation_frame(0, true);
    EXPECT_EQ(w.Label7.caption, instruction);
    EXPECT_EQ(w.Label7.tooltip, "");
    w.menu_view_plan.click();
    EXPECT_EQ(w.Label7.caption, instruction);

    gs.display_settings.owner_name = gs.display_settings.developer_name = "Ann";
    choose();
    EXPECT_EQ(w.Label7.caption, instruction);
    const std::string full_frame =
        "Time to initialise objects, initialise scene, render objects (copy render surface): ";
    // An assertion that stops the test, so back() below is not called on an empty tooltip.
    ASSERT_EQ(w.Label7.tooltip.substr(0, full_frame.size()), full_frame);
    EXPECT_EQ(w.Label7.tooltip.back(), ')');
    // An animation frame reports its timings in a different form from the full frame above.
    draw_rendered_animation_frame(0, true);
    EXPECT_EQ(w.Label7.tooltip.substr(0, 6), "Total=");
    EXPECT_EQ(w.Label7.caption, instruction);
}

TEST_F(rendered_view_window, a_device_failure_is_reported_and_staying_returns_to_the_plan_view) {
    device.can_be_made = false;
    // One answer for each message in turn: the error is acknowledged, then the question about
    // leaving is declined.
    fake.answers = {platform::answer::ok, platform::answer::no};
    choose();
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, "Error creating OpenGL context");
    EXPECT_EQ(fake.messages[1].text, "Exit TAVELIN?");
    EXPECT_FALSE(fake.program_ended);
    EXPECT_EQ(current_view(), view_mode::plan);
    EXPECT_FALSE(tvln_f1.picDisplayArea.visible);
    EXPECT_EQ(device.releases, 1) << "only the failed attempt's";
}

TEST_F(rendered_view_window, the_device_is_released_only_when_the_program_ends) {
    choose();
    // Later counts are compared with this one, so any release made while the view was being set up
    // does not matter.
    const int releases = device.releases;
    // A non-zero value after the call means that the window is to stay open.
    int cancel = 0;
    fake.answers = {platform::answer::no};
    tvln_f1.on_query_unload(cancel);
    EXPECT_NE(cancel, 0);
    EXPECT_EQ(device.releases, releases);
    EXPECT_TRUE(rendered_view_ready());
    fake.answers = {platform::answer::no};
    tvln_f1.menu_file_exit.click();
    EXPECT_EQ(device.releases, releases) << "File > Exit answered No";
    fake.answers = {platform::answer::yes};
    tvln_f1.menu_file_exit.click();
    EXPECT_EQ(device.releases, releases + 1);
    EXPECT_FALSE(rendered_view_ready());
    EXPECT_TRUE(fake.program_ended);
}

TEST_F(rendered_view_window, a_persons_press_beside_the_picture_beeps_and_plays_nothing) {
    choose();
    const int presents = device.presents;
    // This is the form's own mouse event, not the picture's, which is what makes the press fall
    // beside the picture.
    tvln_f1.on_form_mouse_down(1, 0, 10, 10);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(device.presents, presents);
}

TEST_F(rendered_view_window, a_held_button_steps_the_camera_each_frame_until_released) {
    choose();
    release_after(3);
    tvln_f1.picDisplayArea.on_mouse_down(1, 1, 50, 50);
    EXPECT_FALSE(dx_camera.mouse_held);
    // The viewer's height is the negated third coordinate. Two steps of 2% down from 35 give 35 ×
    // 0.98 × 0.98 = 33.614, so a lower height shows that the held button went on stepping beyond
    // two.
    EXPECT_LT(-dx_camera.observer[2], 35 * 0.98 * 0.98);
    EXPECT_NE(tvln_f1.Text2.text.find("Height of viewer = "), std::string::npos);
    EXPECT_EQ(tvln_f1.mouse_pointer, ui::cross_pointer);
    EXPECT_GE(device.presents, 3);
}

TEST_F(rendered_view_window, dragging_pans_the_camera_and_draws_it_again) {
    choose();
    // The press at (100, 100) sets the point the drag starts from, and it needs a release of its
    // own to return. The centre and the frame count are read after it, so the differences below
    // come from the moves alone.
    release_after(1);
    tvln_f1.picDisplayArea.on_mouse_down(1, 0, 100, 100);
    const auto centre = dx_camera.centre;
    const int presents = device.presents;
    // The pointer goes 20 pixels left and the centre moves towards greater x, as if the lawn were
    // pulled along with it.
    tvln_f1.picDisplayArea.on_mouse_move(1, 0, 80, 100);
    EXPECT_GT(dx_camera.centre[0], centre[0]);
    EXPECT_EQ(device.presents, presents + 1);
    // The first argument is a sum of button bits, 1 for left and 2 for right, so 3 means both.
    tvln_f1.picDisplayArea.on_mouse_move(3, 0, 0, 0);
    EXPECT_EQ(device.presents, presents + 1) << "both buttons do not pan";
}

TEST_F(rendered_view_window, the_wheel_narrows_and_widens_the_field_of_view) {
    choose();
    rendered_picture_wheel(2);
    // Each notch in takes 2% off: 45 × 0.98 × 0.98 = 43.218. A notch out adds 2% to the present
    // value, 43.218 × 1.02 = 44.08236, expected below to three decimals as 44.082; so one notch
    // out does not exactly undo one in.
    EXPECT_EQ(dx_camera.fov_deg, 43.218);
    EXPECT_NE(tvln_f1.Text2.text.find("Field of view     = 43.218 degrees"), std::string::npos);
    rendered_picture_wheel(-1);
    EXPECT_EQ(dx_camera.fov_deg, 44.082);
}

TEST_F(rendered_view_window, the_options_window_renews_the_view_when_it_closes) {
    choose();
    // Set before the menu click, since the script plays the user's part while the modal window is
    // open.
    fake.modal_scripts["tvln_f16"] = [](ui::window_model&) {
        tvln_f16.Text1[4].set_text("4");
        tvln_f16.SSCommand1.click();
    };
    tvln_f1.menu_options_DirectX.click();
    EXPECT_EQ(gs.directx_options.NUM_PHI, 4);
    EXPECT_EQ(dx_scene.built.ball.num_phi, 4) << "the scene is rebuilt at once";
    EXPECT_EQ(dx_scene.ball_template.layout.num_phi, 4);
    // One frame from choosing the view and one from the closing of the options.
    EXPECT_EQ(device.presents, 2);
}

TEST_F(rendered_view_window, the_labels_renew_the_textures_or_the_scene) {
    choose();
    const auto loaded = device.textures_loaded.size();
    const unsigned revision = dx_scene.texture_revision;
    tvln_f1.Label1.click();
    tvln_f1.Label7.click();
    // Label1 and Label7 each raise the revision by one and load two textures, hence 2 and 4.
    EXPECT_EQ(dx_scene.texture_revision, revision + 2);
    EXPECT_EQ(device.textures_loaded.size(), loaded + 4) << "the hoop and peg shadows each time";
    const int presents = device.presents;
    gs.ball_state.ball_x[3] = 2;
    tvln_f1.Label3.click();
    EXPECT_EQ(device.presents, presents + 1);
    EXPECT_FLOAT_EQ(dx_scene.vertices[static_cast<std::size_t>(dx_scene.part_start.ball_caps[3])].x,
                    2.f);
}

TEST_F(rendered_view_window, a_new_magnification_resizes_the_ball_template_and_shadows) {
    choose();
    tvln_f1.menu_options_magnification[2].click();
    // Read after the click, because the new magnification changes the ball's radius.
    const double R = gs.equipment_dimensions.ball_radius;
    EXPECT_DOUBLE_EQ(dx_scene.ball_template.radius, R);
    EXPECT_DOUBLE_EQ(dx_scene.built.ball_radius, R);
    // Shadow offsets 1 and 3 lie one ball diameter apart; the small tolerance allows for rounding
    // in the arithmetic.
    EXPECT_NEAR(std::hypot(dx_scene.ball_shadow_offsets[1][1] - dx_scene.ball_shadow_offsets[3][1],
                           dx_scene.ball_shadow_offsets[1][2] - dx_scene.ball_shadow_offsets[3][2]),
                2 * R, 1e-12);

    // A file read with another magnification changes the sizes, then the lawn is redrawn.
    gs.display_settings.magnification = 8;
    scale_object_dimensions();
    // Taken after the scaling, so the single step up belongs to the redraw, which must itself
    // notice that the sizes have changed.
    const unsigned revision = dx_scene.texture_revision;
    redraw_lawn();
    EXPECT_DOUBLE_EQ(dx_scene.ball_template.radius, gs.equipment_dimensions.ball_radius);
    EXPECT_EQ(dx_scene.texture_revision, revision + 1);
}

TEST_F(rendered_view_window, an_animation_frame_shows_the_balls_at_their_samples) {
    choose();
    // Sample 3 of ball 2, matching the frame number passed below.
    auto& sample = gs.trajectory_sample.sampled_trajectory[3][2];
    sample = {1, 9, 11, 0.25};
    gs.ball_state.moved_this_stroke[2] = 1;
    draw_rendered_animation_frame(3, true);
    // The sample's first number, 1, is not carried over: element 0 of the position is 0 and the
    // other three are the sample's.
    EXPECT_EQ(dx_scene.ball_position[2], (std::array<double, 4>{0, 9, 11, 0.25}));
    // The flag and the record are opposites: passing true draws without clearing the frame first,
    // passing false clears it.
    EXPECT_EQ(device.frames_cleared.back(), false);
    draw_rendered_animation_frame(3, false);
    EXPECT_EQ(device.frames_cleared.back(), true);
}

}  // namespace
}  // namespace tavelin
