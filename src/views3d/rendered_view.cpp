/*
 * Turns the shared scene, camera and game settings into commands for the installed render device.
 * A device is installed, then initialised with its textures, then given a camera and lights, after
 * which frames can be drawn; the ready flag makes most entry points do nothing before that. A full
 * frame clears the picture and draws everything with depth, while a balls-only frame adds the
 * balls to the picture already there, after their vertices have been refreshed. Draws take their
 * counts from the layout the vertex array was built with, since the settings may have changed
 * since.
 */
#include "views3d/rendered_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "platform/platform.h"
#include "views3d/ball_mesh.h"
#include "views3d/camera_matrices.h"
#include "views3d/render_device.h"
#include "views3d/rendered_camera.h"
#include "views3d/rendered_scene.h"
#include "views3d/scene_build.h"
#include "views3d/shadows.h"
#include "views3d/texture_images.h"

namespace tavelin {

namespace {

// Not owned: it is released here but never deleted, so the installer must keep it alive while it
// is installed.
render_device* device = nullptr;
// True only from a successful create until the next release, installation or initialisation.
bool ready = false;
// Never below 1, so the aspect in DXSetCamera cannot divide by zero. The size is remembered even
// while no device is ready.
int picture_width = 1, picture_height = 1;
// Made on first use: the main window sets it while the program's globals are being made, which
// may come before those of this file.
std::function<void(const std::string&, const std::string&)>& timing_display() {
    static std::function<void(const std::string&, const std::string&)> shown;
    return shown;
}

// The clear colour is the lawn's wherever no stripe is drawn.
constexpr long lawn_clear_colour = 0x008000;

double now_ms() {
    return static_cast<double>(platform::platform().ticks());
}

bool keyed(texture_image which) {
    return which == texture_image::ball_shadow || which == texture_image::hoop_shadow ||
           which == texture_image::peg_shadow;
}

// Does not check the device; callers make sure there is one.
void load(texture_image which) {
    device->load_texture(which, texture(which), keyed(which));
}

void load_every_texture() {
    for (int k = 0; k < texture_image_count; ++k) load(static_cast<texture_image>(k));
}

// Does nothing when no display has been set.
void show(const std::string& text, const std::string& tooltip) {
    if (const auto& shown = timing_display()) shown(text, tooltip);
}

// The crown takes the colour its uprights have in every other view.
const scene_material& crown_material(int c) {
    const auto& m = dx_scene.materials;
    // Hoop c has uprights 2c - 1 and 2c, and the first of the two decides: hoop 3 looks at upright
    // 5.
    const long colour = gs.drawing_palette.upright_colours[static_cast<std::size_t>(2 * c - 1)];
    // Red is in the lowest byte, so 0xFF0000 is blue and 0x0000FF is red. A mixed colour, or
    // black, falls through to the white material.
    const long red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    if (blue > 0 && red == 0 && green == 0) return m.blue_material;
    if (red > 0 && green == 0 && blue == 0) return m.red_material;
    return m.white_material;
}

// A ball's mesh: the full frame draws the bands from where they begin, then the two caps; the
// balls-only frame the caps first, then the bands counted on from them.
void draw_ball(int i, bool caps_first) {
    // With num_phi 6 and L 12, each cap fan has 14 vertices, so the second starts at caps + 14 and
    // the bands at caps + 28. Each of the 4 bands has 26 vertices and draws 24 triangles, which
    // makes 132 vertices in all. With num_phi 2 there are no bands and the caps alone make the
    // ball.
    const auto& layout = dx_scene.built.ball;
    const int L = layout.longitudes;
    const auto b = static_cast<std::size_t>(i);
    const int caps = dx_scene.part_start.ball_caps[b];
    const int bands = caps_first ? caps + 2 * L + 4 : dx_scene.part_start.ball_bands[b];
    const auto draw_caps = [&] {
        device->draw(primitive_kind::triangle_fan, caps, L);
        device->draw(primitive_kind::triangle_fan, caps + L + 2, L);
    };
    if (caps_first) draw_caps();
    for (int j = 0; j < layout.num_phi - 2; ++j)
        device->draw(primitive_kind::triangle_strip, bands + j * (2 * L + 2), 2 * L);
    if (!caps_first) draw_caps();
}

void draw_stripes_and_lines() {
    const auto& m = dx_scene.materials;
    const auto& s = dx_scene.part_start;
    const auto& options = gs.directx_options;
    // Only the odd stripes have geometry; the clear colour shows through as the even ones. With 7
    // stripes, 1, 3, 5 and 7 are drawn, and the bound of 29 keeps k inside the stripe table.
    if (options.draw_grass != 0) {
        device->set_material(m.stripe_material);
        device->set_texture(texture_image::lawn);
        for (int k = 1; k <= dx_scene.built.stripe_count && k < 29; k += 2)
            device->draw(primitive_kind::triangle_strip, s.stripe[static_cast<std::size_t>(k)], 2);
    }
    device->set_material(m.line_material);
    device->set_texture(texture_image::none);
    // The last argument counts lines, not vertices: a strip of 4 lines uses 5 vertices, while the
    // list of 8 lines for the corner posts uses 16.
    device->draw(primitive_kind::line_strip, s.boundary, 4);
    device->draw(primitive_kind::line_strip, s.off_lawn_box, 4);
    device->draw(primitive_kind::line_list, s.corner_posts, 8);
    device->draw(primitive_kind::line_list, s.flag_poles, 4);
    if (options.draw_grass == 0) device->draw(primitive_kind::line_strip, s.view_centre_marker, 4);
    if (gs.display_settings.show_yardage_markers == 1)
        device->draw(primitive_kind::line_list, s.yard_markers, dx_scene.yard_marker_lines);
}

void draw_balls_and_clips() {
    const auto& s = dx_scene.part_start;
    device->set_texture(texture_image::ball);
    for (int i = 1; i <= 4; ++i) {
        const auto b = static_cast<std::size_t>(i);
        device->set_material(dx_scene.materials.ball_materials[b]);
        draw_ball(i, false);
        // The clip is drawn while the ball still has a point to make, so with 12 points per ball
        // it disappears once next_point reaches 13. A clip without vertices in the array is
        // skipped whatever the score.
        if (dx_scene.built.clip_built[b] &&
            gs.ball_state.next_point[i] <= gs.game_options.points_per_ball)
            device->draw(primitive_kind::triangle_list, s.clip[b], dx_scene.clip_triangles);
    }
}

void draw_shadows() {
    if (gs.directx_options.shadows == 0) return;
    const auto& s = dx_scene.part_start;
    device->set_material(dx_scene.materials.white_material);
    device->set_texture(texture_image::ball_shadow);
    for (std::size_t i = 1; i <= 4; ++i)
        device->draw(primitive_kind::triangle_strip, s.ball_shadow[i], 2);
    device->set_texture(texture_image::hoop_shadow);
    // The count comes from the built layout, as the table has entries for 6 hoops even when only 4
    // stand.
    for (int h = 1; h <= dx_scene.built.hoops; ++h)
        device->draw(primitive_kind::triangle_strip, s.hoop_shadow[static_cast<std::size_t>(h)], 2);
    device->set_texture(texture_image::peg_shadow);
    device->draw(primitive_kind::triangle_strip, s.peg_shadow, 1);
}

void draw_flags() {
    device->set_texture(texture_image::flag);
    for (std::size_t i = 1; i <= 4; ++i) {
        device->set_material(dx_scene.materials.flag_materials[i]);
        device->draw(primitive_kind::triangle_strip, dx_scene.part_start.corner_flag[i], 2);
    }
}

void draw_peg() {
    const auto& m = dx_scene.materials;
    const auto& s = dx_scene.part_start;
    device->set_texture(texture_image::peg);
    for (std::size_t k = 0; k <= 5; ++k) {
        device->set_material(m.peg_materials[k]);
        device->draw(primitive_kind::triangle_strip, s.peg_section[k],
                     dx_scene.peg_section_triangles);
    }
    // A fan of N triangles closes the top, one for each segment round the peg. The body's top
    // takes the material of section 1 and the extension's that of section 0.
    const int N = dx_scene.built.ntheta;
    device->set_material(m.peg_materials[1]);
    device->draw(primitive_kind::triangle_fan, s.peg_top[1], N);
    device->set_material(m.peg_materials[0]);
    device->draw(primitive_kind::triangle_fan, s.peg_top[2], N);
}

}  // namespace

// The previous device is released before it is replaced, and null uninstalls it. Even installing
// the same device again clears the ready flag, so DXInitializeDirect3D must run before anything is
// drawn.
void install_render_device(render_device* installed) {
    if (device != nullptr && device != installed) device->release();
    device = installed;
    ready = false;
}

render_device* installed_render_device() {
    return device;
}

bool rendered_view_ready() {
    return ready && device != nullptr;
}

// Only the device's picture is resized here. The projection keeps the old aspect until DXSetCamera
// runs again.
void set_rendered_picture_size(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == picture_width && height == picture_height) return;
    picture_width = width;
    picture_height = height;
    if (rendered_view_ready()) device->resize(width, height);
}

void set_rendered_timing_display(
    std::function<void(const std::string&, const std::string&)> shown) {
    timing_display() = std::move(shown);
}

// The ball template and the shadows are prepared first, so they are renewed even when no device
// can be made. Any earlier device is released before a new one is created, which lets this be
// called again at any time. On failure the user is told and the view stays not ready.
bool DXInitializeDirect3D(int width, int height) {
    DXCreateBall();
    DXCreateShadows();
    if (device != nullptr) device->release();
    ready = false;
    auto& services = platform::platform();
    if (device == nullptr || !device->available()) {
        services.message_box("Error creating OpenGL context", program_title, platform::icon::none,
                             platform::buttons::ok);
        return false;
    }
    // The ready flag is already false, so this only records the size for create and does not
    // resize the released device.
    set_rendered_picture_size(width, height);
    // The plainer format is tried only when the ordinary one fails; the message appears when both
    // have failed.
    if (!device->create(picture_width, picture_height, false) &&
        !device->create(picture_width, picture_height, true)) {
        services.message_box(
            "Error creating OpenGL device. Try this:" + crlf +
                "    1. Install the Mesa OpenGL drivers (on Debian the package libgl1-mesa-dri)." +
                crlf +
                "    2. Set LIBGL_ALWAYS_SOFTWARE=1 in the desktop's environment (for instance in "
                "~/.profile), so that Mesa draws in software." +
                crlf + "    3. Restart the computer and try running the program again." + crlf +
                "If it still doesn't work, try changing to 16-bit color.",
            program_title, platform::icon::none, platform::buttons::ok);
        return false;
    }
    ready = true;
    // The images must be made before loading, because load_every_texture hands the device whatever
    // the image store holds at that moment.
    Create_Textures();
    load_every_texture();
    return true;
}

// The device stays installed, so DXInitializeDirect3D can bring the view back without a new
// installation.
void DXReleaseObjects() {
    if (device != nullptr) device->release();
    ready = false;
}

// Reloads just the hoop and peg shadows; the other textures stay as they were loaded at
// initialisation.
void DXSetVariableTextures() {
    if (!rendered_view_ready()) return;
    load(texture_image::hoop_shadow);
    load(texture_image::peg_shadow);
}

void DXSetLights() {
    if (!rendered_view_ready()) return;
    const auto& o = gs.directx_options;
    const double e = o.sun_elevation, a = o.sun_azimuth;
    sun_light light;
    light.on = o.direct_sunlight != 0;
    // A unit vector with x east, y north and z downwards, pointing the way the light travels.
    // Azimuth 135 and elevation 45 degrees give about (-0.5, 0.5, 0.71): the sun stands in the
    // south-east and its light goes north-west and down.
    light.direction = {-std::cos(e) * std::sin(a), -std::cos(e) * std::cos(a), std::sin(e)};
    light.brightness = o.sun_brightness;
    light.ambient = o.ambient_brightness;
    device->set_light(light);
}

void DXSetCamera() {
    if (!rendered_view_ready()) return;
    const double began = now_ms();
    // The lights are sent with every camera change, so changed sun settings take effect here too.
    DXSetLights();
    // The up vector is the horizontal heading with a z of 0, so it still has a direction when the
    // viewer looks straight down. In the aspect, the cast comes before the division: 800 by 600
    // gives 1.33, where whole numbers would give 1.
    const auto& c = dx_camera;
    // The aspect is the picture's width over its height, as the vertical field of view needs.
    const matrix4 view =
        look_at_left_handed(c.observer, c.centre, {c.view_dir[0], c.view_dir[1], 0});
    const matrix4 projection =
        perspective_left_handed(c.fov_deg * std::numbers::pi / 180,
                                static_cast<double>(picture_width) / picture_height, 1, 1000);
    device->set_camera(view, projection);
    dx_scene.timing.camera_setup = now_ms() - began;
}

// Must run inside a frame, after set_vertices, since it checks neither the device nor the ready
// flag. Two uprights per hoop make 8 strips for 4 hoops and 12 for 6.
void DXRenderHoops() {
    const auto& m = dx_scene.materials;
    const auto& s = dx_scene.part_start;
    device->set_texture(texture_image::hoop);
    device->set_material(m.white_material);
    for (int u = 1; u <= 2 * dx_scene.built.hoops; ++u)
        device->draw(primitive_kind::triangle_strip, s.upright[static_cast<std::size_t>(u)],
                     dx_scene.upright_triangles);
    for (int c = 1; c <= dx_scene.built.hoops; ++c) {
        device->set_material(crown_material(c));
        // A crown is a box of 6 faces with 4 vertices each, stored one after another, so face 5
        // starts 20 vertices after the crown does.
        for (int face = 0; face < 6; ++face)
            device->draw(primitive_kind::triangle_strip,
                         s.crown[static_cast<std::size_t>(c)] + 4 * face, 2);
    }
}

void DXRenderScene() {
    if (!rendered_view_ready() || dx_scene.vertices.empty()) return;
    auto& timing = dx_scene.timing;
    const double began = now_ms();
    device->begin_frame(true, lawn_clear_colour);
    // Has to be set in each full frame, because a balls-only frame leaves the depth test off.
    device->set_depth_test(true);
    device->set_sun_enabled(gs.directx_options.direct_sunlight != 0);
    // The whole array is handed over before the first draw, as the starts in part_start are
    // indexes into it.
    device->set_vertices(dx_scene.vertices);
    draw_stripes_and_lines();
    draw_balls_and_clips();
    draw_shadows();
    draw_flags();
    DXRenderHoops();
    draw_peg();
    device->end_frame();
    const double presenting = now_ms();
    device->present();
    const double done = now_ms();
    timing.present = done - presenting;
    timing.full_render = done - began;
    show(plain_number_text(timing.scene_build) + "   " + plain_number_text(timing.camera_setup) +
             "   " + plain_number_text(timing.full_render) + "(" +
             plain_number_text(timing.present) + ")",
         "Time to initialise objects, initialise scene, render objects (copy render surface)");
    // Events are handled after the timings are stored and the picture presented, so a handler that
    // starts another frame finds this one complete.
    platform::platform().pump_events();
}

// Must come before DXRenderBallsOnly, which sends no vertices itself and would otherwise draw the
// balls where they last were. The balls change inside the shared array, and the whole array is
// then sent again.
void DXRefreshBallVertices() {
    if (!rendered_view_ready()) return;
    const double began = now_ms();
    DXUpdateBalls();
    device->set_vertices(dx_scene.vertices);
    dx_scene.timing.vertex_refresh = now_ms() - began;
}

void DXRenderBallsOnly() {
    if (!rendered_view_ready() || dx_scene.vertices.empty()) return;
    auto& timing = dx_scene.timing;
    timing.frame_start = now_ms();
    // The picture is not cleared, so the balls of earlier frames remain as trails. The colour
    // passed has no effect on a frame that keeps the picture.
    device->begin_frame(false, lawn_clear_colour);
    device->set_texture(texture_image::none);
    device->set_sun_enabled(gs.directx_options.direct_sunlight != 0);
    // Without the depth test, later draws cover earlier ones: shadows go first so that the balls
    // lie over them, and where balls overlap ball 4 ends on top.
    device->set_depth_test(false);
    if (gs.directx_options.shadows != 0) {
        device->set_material(dx_scene.materials.white_material);
        for (int i = 1; i <= 4; ++i) {
            // A ball that has not moved in this stroke relies on the shadow already in the kept
            // picture. The balls themselves are all drawn again, moved or not.
            if (gs.ball_state.moved_this_stroke[i] != 1) continue;
            device->set_texture(texture_image::ball_shadow);
            device->draw(primitive_kind::triangle_strip,
                         dx_scene.part_start.ball_shadow[static_cast<std::size_t>(i)], 2);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        device->set_material(dx_scene.materials.ball_materials[static_cast<std::size_t>(i)]);
        device->set_texture(texture_image::none);
        draw_ball(i, true);
    }
    device->end_frame();
    device->present();
    const double done = now_ms();
    const double render = done - timing.frame_start;
    // Measured from the end of the previous balls-only frame, so it includes the time spent
    // between frames: ends at 1000 and 1040 give 40. The first frame of a new run counts the whole
    // pause before it.
    timing.frame_interval = done - timing.last_frame_end;
    timing.last_frame_end = done;
    show("Total=" + plain_number_text(timing.frame_interval) + "   Init=" +
             plain_number_text(timing.vertex_refresh) + "  Render=" + plain_number_text(render),
         "");
    platform::platform().pump_events();
}

// The size-dependent data is renewed first, since the textures loaded next are taken from the
// current images. Without a ready device that first step still runs and the other two return at
// once.
void renew_rendered_sizes() {
    renew_size_dependents();
    DXSetVariableTextures();
    DXSetLights();
}

}  // namespace tavelin
