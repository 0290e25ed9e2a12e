#include "main_window/rendered_view_window.h"

#include <cmath>
#include <cstdlib>

#include "foundation/developer_switch.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "main_window/lifecycle.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "views3d/camera_control.h"
#include "views3d/rendered_camera.h"
#include "views3d/rendered_options_window.h"
#include "views3d/rendered_scene.h"
#include "views3d/rendered_view.h"
#include "views3d/scene_build.h"
#include "views3d/texture_images.h"

namespace tavelin {

namespace {

// About sixty frames a second while a button is held on the picture.
constexpr std::uint32_t held_step_ms = 16;

bool shown() {
    return current_view() == view_mode::rendered && rendered_view_ready();
}

// As the screen lays the picture out, to the nearest pixel.
int picture_pixels(double twips) {
    return static_cast<int>(std::lround(twips / ui::twips_per_pixel));
}

// The frame timings are the developer's, read in the instruction line's tooltip: the line itself
// goes on saying what the player does next.
void show_timing(const std::string& text, const std::string& description) {
    if (!developer_display_on()) return;
    tvln_f1.Label7.tooltip = description.empty() ? text : description + ": " + text;
}

void redraw_camera() {
    DXSetCamera();
    DXRenderScene();
}

void wait_for_next_step(std::uint32_t since) {
    auto& services = platform::platform();
    while (dx_camera.mouse_held && services.ticks() - since < held_step_ms) services.pump_events();
}

// The press repeats its step once a frame for as long as the button is held; the release and
// the drags arrive through each frame's yield.
void picture_mouse_down(int button, int shift, double x, double y) {
    if (!shown()) return;
    auto& w = tvln_f1;
    w.mouse_pointer = ui::arrow_pointer;
    start_camera_drag(x, y);
    dx_camera.mouse_held = true;
    while (dx_camera.mouse_held && shown()) {
        const std::uint32_t began = platform::platform().ticks();
        step_camera(button, shift);
        view().log() = camera_read_out();
        redraw_camera();
        wait_for_next_step(began);
    }
    w.mouse_pointer = ui::cross_pointer;
}

void picture_mouse_move(int button, int shift, double x, double y) {
    if (!shown() || shift != 0) return;
    auto& w = tvln_f1;
    if (button != ui::left_button && button != ui::right_button) {
        w.mouse_pointer = ui::cross_pointer;
        return;
    }
    w.mouse_pointer = ui::arrow_pointer;
    if (drag_camera(button, shift, x, y)) redraw_camera();
}

void picture_mouse_up(int, int, double, double) {
    dx_camera.mouse_held = false;
    tvln_f1.mouse_pointer = ui::cross_pointer;
}

// The hourglass shows while the texture pictures are drawn and saved.
void renew_textures() {
    if (!shown()) return;
    auto& w = tvln_f1;
    w.mouse_pointer = ui::hourglass_pointer;
    Create_Textures();
    DXSetVariableTextures();
    w.mouse_pointer = ui::default_pointer;
}

void menu_options_DirectX_Click() {
    ui::show_form_modal(tvln_f16);
    auto& w = tvln_f1;
    if (!w.picDisplayArea.visible || !shown()) return;
    w.mouse_pointer = ui::hourglass_pointer;
    renew_rendered_sizes();
    redraw_lawn();
    w.mouse_pointer = ui::default_pointer;
}

}  // namespace

void choose_rendered_view() {
    auto& w = tvln_f1;
    reset_rendered_camera();
    view().log().clear();
    const int width = picture_pixels(w.picDisplayArea.width);
    const int height = picture_pixels(w.picDisplayArea.height);
    if (!DXInitializeDirect3D(width, height)) {
        int cancel = 0;
        Form_Unload(cancel);
        if (cancel != 0) menu_view_plan_Click();
        return;
    }
    DXSetLights();
    DXSetCamera();
    DXBuildScene();
    DXRenderScene();
    w.picDisplayArea.visible = true;
}

void draw_rendered_view() {
    if (!rendered_view_ready()) return;
    auto& area = tvln_f1.picDisplayArea;
    set_rendered_picture_size(picture_pixels(area.width), picture_pixels(area.height));
    // Every change of the sizes (the magnification menu, an opened file) is followed by a
    // redraw, which makes the shadows, the ball template and the textures again for them.
    if (dx_scene.ball_template.radius != gs.equipment_dimensions.ball_radius)
        renew_rendered_sizes();
    DXBuildScene();
    DXSetCamera();
    DXRenderScene();
}

void draw_rendered_animation_frame(int s, bool trails) {
    if (!rendered_view_ready()) return;
    const auto& samples = gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(s)];
    for (int b = 1; b <= 4; ++b) {
        const auto& at = samples[static_cast<std::size_t>(b)];
        dx_scene.ball_position[static_cast<std::size_t>(b)] = {0, at.x, at.y, at.z};
    }
    DXRefreshBallVertices();
    if (trails) {
        DXRenderBallsOnly();
    } else {
        DXRenderScene();
    }
}

void rendered_picture_wheel(int notches) {
    if (!shown() || notches == 0) return;
    const int button = notches > 0 ? ui::left_button : ui::right_button;
    for (int k = 0; k < std::abs(notches); ++k) step_camera(button, ui::alt_key);
    view().log() = camera_read_out();
    redraw_camera();
}

void release_rendered_view() {
    DXReleaseObjects();
}

void connect_rendered_view(main_window& window) {
    set_rendered_timing_display(show_timing);
    window.picDisplayArea.on_mouse_down = picture_mouse_down;
    window.picDisplayArea.on_mouse_move = picture_mouse_move;
    window.picDisplayArea.on_mouse_up = picture_mouse_up;
    window.Label1.on_click = renew_textures;
    window.Label7.on_click = renew_textures;
    window.Label3.on_click = [] {
        if (!shown()) return;
        DXBuildScene();
        redraw_camera();
    };
    window.menu_options_DirectX.on_click = menu_options_DirectX_Click;
}

}  // namespace tavelin
