#pragma once
// The rendered view's device on this desktop: OpenGL through Qt, a context on an offscreen
// surface drawing into a framebuffer of the picture's size, read back after every frame into
// the kept picture that the window shows.  The framebuffer keeps what was drawn between
// frames, which gives the balls-only frames their trails.

#include <QImage>
#include <array>
#include <functional>
#include <memory>

#include "views3d/render_device.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_2_1;

namespace tavelin::qt {

class gl_device final : public render_device {
  public:
    gl_device();
    ~gl_device() override;
    gl_device(const gl_device&) = delete;
    gl_device& operator=(const gl_device&) = delete;

    bool available() override;
    bool create(int width, int height, bool plainer) override;
    void release() override;
    void resize(int width, int height) override;

    void load_texture(texture_image which, const ui::pixel_image& image, bool keyed) override;
    void set_light(const sun_light& light) override;
    void set_sun_enabled(bool on) override;
    void set_camera(const matrix4& view, const matrix4& projection) override;
    void begin_frame(bool clear, long clear_colour) override;
    void set_depth_test(bool on) override;
    void set_vertices(const vertex_list& vertices) override;
    void set_material(const scene_material& material) override;
    void set_texture(texture_image which) override;
    void draw(primitive_kind kind, int start, int primitives) override;
    void end_frame() override;
    void present() override;

    // The last frame presented.
    const QImage& picture() const { return kept; }
    // Runs after every present, so a window can show the new picture.
    std::function<void()> on_presented;

  private:
    bool current();
    void apply_camera_and_light();

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    QOpenGLFunctions_2_1* gl = nullptr;
    unsigned vertex_buffer = 0;
    int vertex_count = 0;
    std::array<unsigned, texture_image_count> textures{};
    matrix4 view_matrix{}, projection_matrix{};
    sun_light light;
    bool sun_enabled = false;
    QImage kept;
};

}  // namespace tavelin::qt
