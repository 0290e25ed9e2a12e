#pragma once
// What the rendered view hands the graphics device: the scene's vertex array with the table of
// where each part begins and the layout it was built with, the materials, the ball template,
// the shadow outlines, the texture images and the timings of the last frames.

#include <array>
#include <vector>

#include "foundation/shared_records.h"
#include "platform/pixel_canvas.h"
#include "views3d/scene_vertex.h"

namespace tavelin {

// The first vertex of every part of the scene.
struct scene_part_table {
    std::array<int, 29> stripe{};  // odd stripe numbers 1..27
    int boundary = 0;
    int off_lawn_box = 0;
    int corner_posts = 0;
    int yard_markers = 0;
    int flag_poles = 0;
    int view_centre_marker = 0;
    per_ball<int> ball_caps{};
    per_ball<int> ball_bands{};
    per_ball<int> ball_shadow{};
    per_ball<int> clip{};
    std::array<int, 7> hoop_shadow{};  // hoops 1..6
    int peg_shadow = 0;
    std::array<int, 5> corner_flag{};  // corners 1..4
    std::array<int, 3> peg_top{};      // 1 the body, 2 the extension
    std::array<int, 13> upright{};     // uprights 1..12
    std::array<int, 7> crown{};        // hoops 1..6
    std::array<int, 6> peg_section{};  // sections 0..5
};

// The shape of a ball's mesh for a roundness: L longitudes, NUM_PHI latitude steps.
struct ball_mesh_layout {
    int num_phi = 0;
    int longitudes = 0;  // L = 2 NUM_PHI
    double dtheta = 0;   // pi / NUM_PHI
    double dphi = 0;

    static ball_mesh_layout for_roundness(int num_phi);
    // The two cap fans then NUM_PHI - 2 band strips: 2(L + 2) + (NUM_PHI - 2)(2L + 2).
    int vertices_per_ball() const {
        return 2 * (longitudes + 2) + (num_phi - 2) * (2 * longitudes + 2);
    }
};

// Everything of the scene that the draws must agree with, fixed when the array is built.
struct scene_layout {
    ball_mesh_layout ball;
    int stripe_count = 0;  // n, the stripes the lawn is divided into
    int ntheta = 0;        // segments round an upright and the peg
    int hoops = 0;         // hoops standing: 4 without the centre hoops, else 6
    double ball_radius = 0;
    per_ball<bool> clip_built{};
};

struct template_vertex {
    float x, y, z;  // from the point where the ball touches the lawn
    float nx, ny, nz;
};

// A ball of the magnified radius standing at the origin, in the order of a ball's vertices.
struct ball_template {
    ball_mesh_layout layout;
    double radius = 0;
    std::vector<template_vertex> entries;  // 870 at the most
};

struct scene_material {
    std::array<float, 4> diffuse{};  // r, g, b, a, 0 to 1
    std::array<float, 4> ambient{};  // the same as the diffuse colour
};

struct scene_materials {
    scene_material stripe_material, line_material, white_material, blue_material, red_material;
    std::array<scene_material, 5> flag_materials{};  // corners 1..4
    std::array<scene_material, 6> peg_materials{};   // sections 0..5
    per_ball<scene_material> ball_materials{};
};

// Milliseconds.
struct rendered_timing {
    double scene_build = 0;
    double camera_setup = 0;
    double full_render = 0;
    double present = 0;
    double vertex_refresh = 0;
    double frame_start = 0;
    double frame_interval = 0;
    double last_frame_end = 0;
};

// The texture images by the file each is saved as.
enum class texture_image : int {
    ball,
    ball_shadow,
    hoop_shadow,
    peg_shadow,
    none,
    hoop,
    peg,
    flag,
    lawn,
};
inline constexpr int texture_image_count = 9;

struct rendered_scene {
    vertex_list vertices;
    scene_part_table part_start;
    scene_layout built;  // the layout of `vertices`
    int upright_triangles = 0;
    int peg_section_triangles = 0;
    int clip_triangles = 36;
    int yard_marker_lines = 0;
    scene_materials materials;

    int ball_longitudes = 0;
    double ball_dtheta = 0;
    double ball_dphi = 0;
    // Balls 1..4: 1 x, 2 y, 3 the height above the lawn, yards.
    per_ball<std::array<double, 4>> ball_position{};
    ::tavelin::ball_template ball_template;

    // Corner k (1..4) of a ball's shadow quad from where the ball touches the lawn, of a hoop's
    // shadow square from the hoop's centre; corners 1..3 of the peg's shadow on the lawn.
    // Column 1 east, column 2 north.
    std::array<std::array<double, 3>, 5> ball_shadow_offsets{};
    std::array<std::array<double, 3>, 5> hoop_shadow_offsets{};
    std::array<std::array<double, 3>, 4> peg_shadow_offsets{};

    std::array<ui::pixel_image, texture_image_count> texture_images{};
    // Counts the renewals of the texture images, so the device knows when to load them again.
    unsigned texture_revision = 0;

    rendered_timing timing;

    // The opaque magenta that the shadow textures make transparent.
    static constexpr unsigned colour_key = 0xFFFF00FF;

    int vertex_count() const { return static_cast<int>(vertices.size()); }
};

extern rendered_scene dx_scene;

}  // namespace tavelin
