#pragma once
// A render device that keeps every command the rendered view gives it, and can refuse to be
// made, as a desktop without OpenGL would.

#include <string>
#include <vector>

#include "views3d/render_device.h"

namespace tavelin::testing {

struct draw_command {
    primitive_kind kind;
    int start, primitives;
    scene_material material;
    texture_image texture;
    bool depth_test;
    bool sun;
};

class recording_device : public render_device {
  public:
    // How it answers.
    bool can_be_made = true;    // false: no device of any kind on this desktop
    int creations_refused = 0;  // the first n attempts to create it fail

    // What it was told.
    int created = 0, releases = 0, plainer_requests = 0, presents = 0;
    int width = 0, height = 0;
    std::vector<texture_image> textures_loaded;
    std::vector<bool> keyed;
    sun_light light;
    matrix4 view{}, projection{};
    std::vector<bool> frames_cleared;
    std::vector<draw_command> draws;  // of the last frame
    int vertices_given = 0;

    bool available() override { return can_be_made; }
    bool create(int w, int h, bool plainer) override {
        if (plainer) ++plainer_requests;
        if (creations_refused > 0) {
            --creations_refused;
            return false;
        }
        ++created;
        width = w;
        height = h;
        return true;
    }
    void release() override { ++releases; }
    void resize(int w, int h) override {
        width = w;
        height = h;
    }
    void load_texture(texture_image which, const ui::pixel_image&, bool is_keyed) override {
        textures_loaded.push_back(which);
        keyed.push_back(is_keyed);
    }
    void set_light(const sun_light& given) override {
        light = given;
        sun = given.on;
    }
    void set_sun_enabled(bool on) override { sun = on; }
    void set_camera(const matrix4& v, const matrix4& p) override {
        view = v;
        projection = p;
    }
    void begin_frame(bool clear, long) override {
        frames_cleared.push_back(clear);
        draws.clear();
    }
    void set_depth_test(bool on) override { depth = on; }
    void set_vertices(const vertex_list& vertices) override {
        vertices_given = static_cast<int>(vertices.size());
    }
    void set_material(const scene_material& m) override { material = m; }
    void set_texture(texture_image which) override { texture = which; }
    void draw(primitive_kind kind, int start, int primitives) override {
        draws.push_back({kind, start, primitives, material, texture, depth, sun});
    }
    void end_frame() override {}
    void present() override { ++presents; }

  private:
    scene_material material;
    texture_image texture = texture_image::none;
    bool depth = false;
    bool sun = false;
};

}  // namespace tavelin::testing
