/*
 * Builds the scene into one shared vertex array and checks where its parts start, how long they
 * are and what sampled vertices hold. The tests first change the globals the build reads (the game
 * options, the camera centre, the ball state), then call set_up_scene or DXBuildScene, then look
 * at dx_scene. That order matters, because vertices already built do not follow a later change.
 * The expected numbers are written out by hand, so changing the length of one part shifts the
 * expected start of those behind it.
 */
#include "views3d/scene_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

class scene_build : public testing::rendered_test {};

// The pointer refers to the start index inside dx_scene, so it is read when the list is checked,
// not when the entry is made.
struct part_size {
    std::string name;
    int* start;
    int vertices;
};

TEST_F(scene_build, default_scene_parts_follow_each_other_in_the_fixed_order) {
    set_up_scene();
    auto& s = dx_scene.part_start;
    // A ball is two cap fans of 32 vertices and 13 bands of 62, so 64 + 806 = 870. A clip is three
    // pieces of 12 separate triangles, so 3 * 36 = 108.
    const int N = 18, ball = 870, clip = 108;
    std::vector<part_size> parts;
    // Just the odd stripes have vertices; 1, 3, ... 27 make fourteen quads, 56 vertices in all.
    for (std::size_t k = 1; k <= 27; k += 2)
        parts.push_back({"stripe " + std::to_string(k), &s.stripe[k], 4});
    parts.push_back({"boundary", &s.boundary, 5});
    parts.push_back({"off-lawn box", &s.off_lawn_box, 5});
    parts.push_back({"corner posts", &s.corner_posts, 16});
    // Ticks at 0..35 on the west and east sides, 0..28 on the south and north.
    parts.push_back({"yard markers", &s.yard_markers, 4 * 36 + 4 * 29});
    parts.push_back({"flag poles", &s.flag_poles, 8});
    parts.push_back({"view-centre marker", &s.view_centre_marker, 5});
    // Caps and bands alternate ball by ball, while the four shadows come together after the last
    // ball, hence the separate loop below.
    for (std::size_t b = 1; b <= 4; ++b) {
        parts.push_back({"caps " + std::to_string(b), &s.ball_caps[b], 2 * 32});
        parts.push_back({"bands " + std::to_string(b), &s.ball_bands[b], ball - 64});
    }
    for (std::size_t b = 1; b <= 4; ++b)
        parts.push_back({"ball shadow " + std::to_string(b), &s.ball_shadow[b], 4});
    for (std::size_t h = 1; h <= 6; ++h)
        parts.push_back({"hoop shadow " + std::to_string(h), &s.hoop_shadow[h], 4});
    parts.push_back({"peg shadow", &s.peg_shadow, 3});
    for (std::size_t f = 1; f <= 4; ++f)
        parts.push_back({"flag " + std::to_string(f), &s.corner_flag[f], 4});
    for (std::size_t b = 1; b <= 4; ++b)
        parts.push_back({"clip " + std::to_string(b), &s.clip[b], clip});
    for (std::size_t k = 1; k <= 2; ++k)
        parts.push_back({"peg top " + std::to_string(k), &s.peg_top[k], N + 2});
    // A tube has N + 1 pairs of vertices, the last pair closing the seam: 38 vertices, which as a
    // strip give the 36 triangles checked below.
    for (std::size_t u = 1; u <= 12; ++u)
        parts.push_back({"upright " + std::to_string(u), &s.upright[u], 2 * (N + 1)});
    for (std::size_t c = 1; c <= 6; ++c)
        parts.push_back({"crown " + std::to_string(c), &s.crown[c], 24});
    for (std::size_t p = 0; p <= 5; ++p)
        parts.push_back({"peg section " + std::to_string(p), &s.peg_section[p], 2 * (N + 1)});

    // The running sum is both the next part's start and, at the end, the size of the array. A part
    // of the wrong length therefore shows up as a failure of the part after it.
    int expected = 0;
    for (const auto& part : parts) {
        EXPECT_EQ(*part.start, expected) << part.name;
        expected += part.vertices;
    }
    EXPECT_EQ(dx_scene.vertex_count(), expected);
    EXPECT_EQ(expected, 5194);
    // Two vertices make a line, so the 260 yard marker vertices are 130 lines.
    EXPECT_EQ(dx_scene.yard_marker_lines, 130);
    EXPECT_EQ(dx_scene.upright_triangles, 36);
    EXPECT_EQ(dx_scene.peg_section_triangles, 36);
    EXPECT_EQ(dx_scene.clip_triangles, 36);
    EXPECT_EQ(dx_scene.ball_longitudes, 30);
    EXPECT_DOUBLE_EQ(dx_scene.ball_dphi, std::numbers::pi / 15);
}

TEST_F(scene_build, every_build_starts_the_array_afresh) {
    set_up_scene();
    const auto first = dx_scene.vertex_count();
    // A build that appended to the old array would double the count here.
    DXBuildScene();
    EXPECT_EQ(dx_scene.vertex_count(), first);
}

struct stripe_case {
    int lawn_size;
    double mowing_width;
    // Counts the undrawn even stripes too: 28 / 6 = 4.67 gives 5, of which 1, 3 and 5 are drawn.
    int stripes;       // n
    double far_north;  // round(L)
};

class stripes : public scene_build, public ::testing::WithParamInterface<stripe_case> {};

TEST_P(stripes, cover_odd_widths_from_the_west_boundary_to_the_rounded_length) {
    const auto& c = GetParam();
    gs.game_options.lawn_size = c.lawn_size;
    apply_game_options();
    gs.directx_options.mowing_width = c.mowing_width;
    set_up_scene();
    EXPECT_EQ(stripe_count(), c.stripes);
    EXPECT_EQ(dx_scene.built.stripe_count, c.stripes);
    int drawn = 0;
    for (int k = 1; k <= c.stripes; k += 2, ++drawn) {
        const int start = dx_scene.part_start.stripe[static_cast<std::size_t>(k)];
        EXPECT_EQ(start, 4 * drawn);
        const double west = (k - 1) * c.mowing_width, east = k * c.mowing_width;
        // Strip order, east before west and south before north; the even entries are the east
        // corners, which is what the tv check below relies on.
        const double corners[4][2] = {
            {east, 0}, {west, 0}, {east, c.far_north}, {west, c.far_north}};
        for (int v = 0; v < 4; ++v) {
            EXPECT_FLOAT_EQ(vertex(start + v).x, static_cast<float>(corners[v][0])) << k;
            EXPECT_FLOAT_EQ(vertex(start + v).y, static_cast<float>(corners[v][1])) << k;
            // Up is negative z, so the stripes lie slightly below the plane z = 0 and leave room
            // for the shadows above them.
            EXPECT_FLOAT_EQ(vertex(start + v).z, 0.01f);
            EXPECT_FLOAT_EQ(vertex(start + v).tv, v % 2 == 0 ? 0.f : 1.f);
        }
    }
    // After the loop, drawn is the number of odd stripes; with n = 5 it is 3 and the boundary
    // starts at 12.
    EXPECT_EQ(dx_scene.part_start.boundary, 4 * drawn);
}

INSTANTIATE_TEST_SUITE_P(
    widths_and_lawns, stripes,
    ::testing::Values(stripe_case{full_size, 1, 28, 35},  // fourteen stripes, every other yard
                      stripe_case{full_size, 6, 5, 35},   // the last one 24..30, past the boundary
                      stripe_case{full_size, 8, 4, 35},   // 3.5 rounds to the even 4
                      stripe_case{full_size, 28, 1, 35},  // one stripe over the whole lawn
                      stripe_case{three_quarter_size, 1, 21, 26},
                      stripe_case{half_size, 1, 14, 18},     // 17.5 yards round up to 18
                      stripe_case{quarter_size, 1, 7, 9}));  // 8.75 yards

TEST_F(scene_build, the_yard_markers_stop_at_the_rounded_length_of_a_three_quarter_lawn) {
    gs.game_options.lawn_size = three_quarter_size;
    apply_game_options();
    set_up_scene();
    // 0..26 on the sides, 0..21 on the ends, two ticks each.
    EXPECT_EQ(dx_scene.yard_marker_lines, 2 * 27 + 2 * 22);
    // A yard on the sides takes four vertices, two ticks of two, so yard 26 begins 104 vertices
    // into the part.
    const auto& last_side_tick = vertex(dx_scene.part_start.yard_markers + 4 * 26);
    EXPECT_FLOAT_EQ(last_side_tick.y, 26.f);
}

TEST_F(scene_build, the_game_without_centre_hoops_has_four_hoops) {
    choose_game(association_laws, no_centre_hoops_18);
    set_up_scene();
    const auto& s = dx_scene.part_start;
    EXPECT_EQ(dx_scene.built.hoops, 4);
    // Two uprights to a hoop make eight of 38 vertices, and the crowns follow directly after the
    // eighth.
    EXPECT_EQ(s.crown[1] - s.upright[1], 8 * 38);
    EXPECT_EQ(s.peg_section[0] - s.crown[1], 4 * 24);
    // Absent parts have start 0, which cannot be mistaken for a real upright or crown because the
    // first stripe occupies index 0.
    EXPECT_EQ(s.upright[9], 0);
    EXPECT_EQ(s.crown[5], 0);
}

TEST_F(scene_build, the_view_centre_marker_shows_the_camera_centre_of_the_build) {
    dx_camera.centre = {10, 20, 0};
    set_up_scene();
    const int m = dx_scene.part_start.view_centre_marker;
    // The first two points are a line through the centre from south to north, the last three a
    // triangle with its tip on the line's north end.
    const float expected[5][2] = {{10, 18}, {10, 22}, {9.5f, 20}, {10.5f, 20}, {10, 22}};
    for (int v = 0; v < 5; ++v) {
        EXPECT_FLOAT_EQ(vertex(m + v).x, expected[v][0]);
        EXPECT_FLOAT_EQ(vertex(m + v).y, expected[v][1]);
    }
    dx_camera.centre = {5, 5, 0};
    EXPECT_FLOAT_EQ(vertex(m).x, 10.f) << "the marker moves only at the next build";
}

TEST_F(scene_build, corner_posts_stand_on_the_yard_line_or_on_the_corner_in_golf) {
    set_up_scene();
    // A corner has two marks of two vertices, so corner 3 begins at p + 8. This index is used
    // again after the golf build, which works as long as the parts ahead of the posts keep their
    // lengths.
    const int p = dx_scene.part_start.corner_posts;
    // Corner 1, south-west: (0, 1) and (1, 0), each a mark rising from the lawn.
    EXPECT_FLOAT_EQ(vertex(p).x, 0.f);
    EXPECT_FLOAT_EQ(vertex(p).y, 1.f);
    EXPECT_FLOAT_EQ(vertex(p + 1).z, static_cast<float>(-sizes().boundary_mark_length));
    EXPECT_FLOAT_EQ(vertex(p + 2).x, 1.f);
    EXPECT_FLOAT_EQ(vertex(p + 2).y, 0.f);
    // Corner 3, north-east: (W - 1, L) and (W, L - 1).
    EXPECT_FLOAT_EQ(vertex(p + 8).x, static_cast<float>(W() - 1));
    EXPECT_FLOAT_EQ(vertex(p + 10).y, static_cast<float>(L() - 1));

    choose_game(wcf_golf_laws, golf_13);
    DXBuildScene();
    // In golf both marks of corner 1 stand on the same point, so all four vertices share x and y.
    for (int v = 0; v < 4; ++v) {
        EXPECT_FLOAT_EQ(vertex(p + v).x, 0.f);
        EXPECT_FLOAT_EQ(vertex(p + v).y, 0.f);
    }
}

TEST_F(scene_build, the_balls_take_the_colour_set_and_the_flags_do_not) {
    set_up_scene();
    // A reference, so the checks after the second build see the new materials.
    const auto& m = dx_scene.materials;
    EXPECT_EQ(m.ball_materials[1].diffuse, (std::array<float, 4>{0, 0, 1, 1}));
    EXPECT_EQ(m.stripe_material.diffuse, (std::array<float, 4>{0, 0.52f, 0, 0}));
    EXPECT_EQ(m.stripe_material.ambient, m.stripe_material.diffuse);
    gs.game_options.ball_colour_set = secondary_colours;
    DXBuildScene();
    EXPECT_EQ(m.ball_materials[2].diffuse, (std::array<float, 4>{1, 0.5f, 1, 1}));
    EXPECT_EQ(m.ball_materials[3].diffuse, (std::array<float, 4>{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(m.flag_materials[4].diffuse, (std::array<float, 4>{1, 1, 0, 1}));
    EXPECT_EQ(m.peg_materials[3].diffuse, (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(scene_build, a_ball_is_shown_where_it_lies_even_off_the_lawn) {
    gs.ball_state.ball_x[2] = -1;
    gs.ball_state.ball_y[2] = 4;
    set_up_scene();
    // The cap fan starts with the ball's top. The ball rests on z = 0, which puts the top two
    // radii up, at -2R.
    const auto& top = vertex(dx_scene.part_start.ball_caps[2]);
    EXPECT_FLOAT_EQ(top.x, -1.f);
    EXPECT_FLOAT_EQ(top.y, 4.f);
    EXPECT_FLOAT_EQ(top.z, static_cast<float>(-2 * sizes().ball_radius));
    // Coordinates are stored from index 1, x then y; the last entry stays 0 although the ball's
    // centre is one radius up.
    EXPECT_EQ(dx_scene.ball_position[2], (std::array<double, 4>{0, -1, 4, 0}));
}

}  // namespace
}  // namespace tavelin
