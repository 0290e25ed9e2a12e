#pragma once
// The graphics device the rendered view draws through: the few operations of a fixed-function
// pipeline that the view's frames use.  The program's device renders with OpenGL into a kept
// image; tests record the commands instead.

#include <array>
#include <optional>

#include "platform/pixel_canvas.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

enum class primitive_kind { line_list, line_strip, triangle_list, triangle_strip, triangle_fan };

// A transform as the scene's maths writes it: row vectors times the matrix, rows first.
using matrix4 = std::array<double, 16>;

struct sun_light {
    bool on = false;
    std::array<double, 3> direction{};  // where the light goes, away from the sun
    double brightness = 0;              // diffuse, grey
    double ambient = 0;                 // the ambient level, grey
};

class render_device {
  public:
    virtual ~render_device() = default;

    // Whether a device can be made on this desktop at all.
    virtual bool available() = 0;
    // A device drawing pictures of width x height pixels, with depth; `plainer` asks for the
    // simplest format that can work, tried after the ordinary one failed.  False: none made.
    virtual bool create(int width, int height, bool plainer) = 0;
    virtual void release() = 0;
    // The pictures from now on are width x height pixels.
    virtual void resize(int width, int height) = 0;

    // The texture `which` from the image; keyed images make the magenta key transparent.
    virtual void load_texture(texture_image which, const ui::pixel_image& image, bool keyed) = 0;
    virtual void set_light(const sun_light& light) = 0;
    virtual void set_sun_enabled(bool on) = 0;
    // Left-handed view and perspective transforms; faces seen counter-clockwise are culled.
    virtual void set_camera(const matrix4& view, const matrix4& projection) = 0;

    // Begins a frame, clearing the picture to the colour and the depth to the far plane, or
    // keeping the last picture as it is.
    virtual void begin_frame(bool clear, long clear_colour) = 0;
    virtual void set_depth_test(bool on) = 0;
    virtual void set_vertices(const vertex_list& vertices) = 0;
    virtual void set_material(const scene_material& material) = 0;
    // Untextured when the texture was never loaded.
    virtual void set_texture(texture_image which) = 0;
    virtual void draw(primitive_kind kind, int start, int primitives) = 0;
    virtual void end_frame() = 0;
    // Shows the frame: the kept picture becomes what was drawn.
    virtual void present() = 0;
};

// The device the rendered view uses; none until the program or a test installs one.
void install_render_device(render_device* device);
render_device* installed_render_device();

}  // namespace tavelin
