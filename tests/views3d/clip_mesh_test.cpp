/*
 * Checks where the rendered view puts each ball's clip: on a hoop's crown, on an upright, on the
 * peg's extension, or nowhere. The first tests set next_point, have DXAddClip write one clip into
 * an empty list and compare the box round its vertices with sizes taken from the equipment. The
 * parametrised test asks clip_position() alone for the place, over many courses and laws. Up is
 * negative z, so a larger z is lower.
 */
#include "views3d/clip_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/course_table.h"
#include "views3d/clip_position.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

struct extent {
    double x_min, x_max, y_min, y_max, z_min, z_max;
    double x_mid() const { return (x_min + x_max) / 2; }
};

class clip_mesh : public testing::rendered_test {
  protected:
    // The box round ball i's clip as built.
    static extent clip_extent(std::size_t i) {
        // A list of its own, so the box holds this clip and nothing else of the scene.
        vertex_list v;
        DXAddClip(v, static_cast<int>(i));
        // Starts inside out, so that the first vertex sets all six bounds.
        extent e{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
        for (const auto& p : v) {
            e = {std::min<double>(e.x_min, p.x), std::max<double>(e.x_max, p.x),
                 std::min<double>(e.y_min, p.y), std::max<double>(e.y_max, p.y),
                 std::min<double>(e.z_min, p.z), std::max<double>(e.z_max, p.z)};
        }
        // A ball without a clip would leave the box inside out; the count reports that case.
        EXPECT_EQ(v.size(), 108u);
        return e;
    }
    static double r() { return sizes().upright_radius; }
    static double off() { return sizes().upright_offset; }
    static double hh() { return sizes().hoop_height; }
};

TEST_F(clip_mesh, clips_for_a_first_circuit_hoop_stand_on_its_crown_west_to_east) {
    for (int b = 1; b <= 4; ++b) gs.ball_state.next_point[b] = 3;
    const double hx = gs.course.hoop_x[3], hy = gs.course.hoop_y[3];
    // Places along the crown in steps of 0.6 of the upright offset, element 0 unused. Ball 1 is
    // 0.9 of the offset west of the middle and ball 4 as far east, so all four stay between the
    // uprights.
    const double along[] = {0, -1.5, -0.5, 0.5, 1.5};
    for (std::size_t b = 1; b <= 4; ++b) {
        const auto e = clip_extent(b);
        EXPECT_NEAR(e.x_mid(), hx + 0.6 * off() * along[b], 1e-5) << b;
        EXPECT_NEAR(e.x_max - e.x_min, 3 * r(), 1e-5);
        // The legs rise 6r from r below the crown's underside.
        EXPECT_NEAR(e.z_max, r() - hh(), 1e-5);
        EXPECT_NEAR(e.z_min, -hh() - 5 * r(), 1e-5);
        EXPECT_NEAR(e.y_min, hy - 2.1 * r(), 1e-5);
        EXPECT_NEAR(e.y_max, hy + 2.1 * r(), 1e-5);
    }
}

TEST_F(clip_mesh, clips_for_a_back_hoop_go_on_the_uprights_the_second_pair_lower) {
    // 3-back is hoop 4 run northward.
    for (int b = 1; b <= 4; ++b) gs.ball_state.next_point[b] = 9;
    const double hx = gs.course.hoop_x[4];
    const double west = hx - off(), east = hx + off();
    // Odd balls take the west upright and even balls the east one. A clip is 6r wide and reaches
    // 4r outwards from the upright's middle but 2r inwards, so the two sides mirror each other.
    const double x_min[] = {0, west - 4 * r(), east - 2 * r(), west - 4 * r(), east - 2 * r()};
    for (std::size_t b = 1; b <= 4; ++b) {
        const auto e = clip_extent(b);
        EXPECT_NEAR(e.x_min, x_min[b], 1e-5) << b;
        EXPECT_NEAR(e.x_max, x_min[b] + 6 * r(), 1e-5) << b;
        // Balls 3 and 4 share the uprights with 1 and 2, so their clips sit 0.6 of the offset
        // lower; adding to z lowers them.
        const double Z0 = 3 * r() - hh() + (b >= 3 ? 0.6 * off() : 0);
        EXPECT_NEAR(e.z_max, Z0 + 1.5 * r(), 1e-5) << b;
    }
}

TEST_F(clip_mesh, clips_for_the_peg_go_down_its_extension_in_ball_order) {
    // The last point of this course is the peg, so next_point equals the number of points.
    for (int b = 1; b <= 4; ++b) gs.ball_state.next_point[b] = gs.game_options.points_per_ball;
    for (std::size_t b = 1; b <= 4; ++b) {
        const auto e = clip_extent(b);
        EXPECT_NEAR(e.x_min, W() / 2 - 4 * r(), 1e-5);
        // Counted down from 4/3 of the peg's height, which is above the peg itself. Each ball adds
        // 0.6 of the offset, so ball 1 is highest and ball 4 lowest.
        const double Z0 =
            -4.0 / 3 * sizes().peg_height - r() + 0.6 * off() * static_cast<double>(b);
        EXPECT_NEAR(e.z_max, Z0 + 1.5 * r(), 1e-5) << b;
    }
}

TEST_F(clip_mesh, a_ball_that_has_finished_has_no_clip) {
    // One past the last point means the ball has finished.
    gs.ball_state.next_point[2] = gs.game_options.points_per_ball + 1;
    set_up_scene();
    // The clip takes no vertices, so the next clip starts at the same index; clip_built records
    // that there is none to move.
    EXPECT_EQ(dx_scene.part_start.clip[3], dx_scene.part_start.clip[2]);
    EXPECT_FALSE(dx_scene.built.clip_built[2]);
    EXPECT_TRUE(dx_scene.built.clip_built[1]);
}

// A game, a point in it and the expected place. The hoop is 0 where the clip is on the peg or not
// shown.
struct placement_case {
    int laws, game_type, point;
    clip_place_code code;
    int hoop;
};

class clip_places : public clip_mesh, public ::testing::WithParamInterface<placement_case> {};

// The rendered view seats each clip where the views' one rule places it.
TEST_P(clip_places, follow_the_hoop_and_name_of_the_point) {
    const auto& c = GetParam();
    // The same point number means different hoops in different games, so the game has to be chosen
    // for each case.
    choose_game(c.laws, c.game_type);
    gs.ball_state.next_point[2] = c.point;
    const auto place = clip_position(2);
    EXPECT_EQ(place.code, c.code);
    EXPECT_EQ(place.hoop, c.hoop);
}

using enum clip_place_code;

// The rows sit on both sides of each change of place, such as points 6 and 7 or 12, 13 and 14 of
// the standard game. The two golf_7 rows differ only in their laws, which decide whether point 7
// is a hoop or the peg.
INSTANTIATE_TEST_SUITE_P(
    courses, clip_places,
    ::testing::Values(placement_case{association_laws, standard_26, 6, on_crown, 6},
                      placement_case{association_laws, standard_26, 7, on_upright, 2},
                      placement_case{association_laws, standard_26, 12, on_upright, 5},
                      placement_case{association_laws, standard_26, 13, on_peg, 0},
                      placement_case{association_laws, standard_26, 14, not_shown, 0},
                      // Starting at hoop 3: point 5 is 1-back and point 4 still hoop 6.
                      placement_case{association_laws, start_hoop3_22, 4, on_crown, 6},
                      placement_case{association_laws, start_hoop3_22, 5, on_upright, 2},
                      // Starting at hoop 5: 1-back is point 3.
                      placement_case{association_laws, start_hoop5_18, 2, on_crown, 6},
                      placement_case{association_laws, start_hoop5_18, 3, on_upright, 2},
                      placement_case{association_laws, no_centre_hoops_18, 4, on_crown, 4},
                      placement_case{association_laws, no_centre_hoops_18, 5, on_upright, 2},
                      placement_case{usca_laws, standard_26, 12, on_upright, 5},
                      placement_case{usca_laws, start_hoop5_18, 8, on_upright, 5},
                      placement_case{association_laws, four_point, 2, on_peg, 0},
                      // In golf the last point is a hoop too.
                      placement_case{wcf_golf_laws, golf_7, 7, on_upright, 2},
                      placement_case{usca_laws, golf_7, 7, on_peg, 0}));

}  // namespace
}  // namespace tavelin
