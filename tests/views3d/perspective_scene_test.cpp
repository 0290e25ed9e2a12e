/*
 * Checks the list of things the perspective view draws, with their projected positions and the
 * order in which to draw them. Each test sets the view or the ball state in the global state,
 * calls build_perspective_scene() and reads entries by number: 1 to 12 are the uprights, 13 to 18
 * the crowns, 19 to 22 the corner flags, 23 the peg, 24 to 27 the balls and 28 to 31 their clips.
 * The result is a snapshot, so a later change of state needs a new build. Greater depth is nearer
 * the viewer, and depth_order runs from the farthest entry to the nearest.
 */
#include "views3d/perspective_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/course_table.h"
#include "views3d/perspective_fixture.h"

namespace tavelin {
namespace {

using scene_test = testing::perspective_lawn;

// Gives a reference into the scene, so the scene has to outlive it.
const scene_entry& entry(const perspective_scene& s, int i) {
    return s.entries[static_cast<std::size_t>(i)];
}

TEST_F(scene_test, projects_the_corners_and_the_peg_foot_at_the_default_view_and_from_above) {
    struct corner_case {
        const char* what;
        int entry;
        double x, y, depth, factor;  // as the screen shows it, the centre on the lawn's centre
    };
    // Rotation 355, tilt 80: the viewer stands just west of south, 10 degrees above the lawn.
    const corner_case defaults[] = {
        {"south-west", 19, -19.635753899561674, -5.1204264036785085, 18.37019770481616,
         1.580787623437448},
        {"north-west", 20, -11.727054462729576, 2.133946571283559, -15.966911471848082,
         0.7579557521248802},
        {"north-east", 21, 9.084002015636571, 2.368840229402784, -18.37019770481616,
         0.731312789468179},
        {"south-east", 22, 22.730748134378363, -4.136264754139858, 15.96691147184808,
         1.4691584620255775},
        {"peg foot", 23, 0, 0, 0, 1},
    };
    // Rotation 0, tilt 0: the plan from above, north up, without perspective.
    const corner_case plan[] = {
        {"south-west", 19, -14, -17.5, 0, 1}, {"north-west", 20, -14, 17.5, 0, 1},
        {"north-east", 21, 14, 17.5, 0, 1},   {"south-east", 22, 14, -17.5, 0, 1},
        {"peg foot", 23, 0, 0, 0, 1},
    };
    struct view_case {
        double direction, tilt;
        std::span<const corner_case> corners;
    };
    const view_case views[] = {{355, 80, defaults}, {0, 0, plan}};
    for (const auto& v : views) {
        look(v.direction, v.tilt);
        const perspective_scene scene = build_perspective_scene();
        for (const auto& c : v.corners) {
            SCOPED_TRACE(::testing::Message() << v.direction << "/" << v.tilt << " " << c.what);
            // The expected numbers follow from turning the lawn by 5 degrees and tilting it by 80,
            // with factor 50 / (50 - depth). The south-west corner is 18.65 yards towards the
            // viewer after the turn; times sin 80 this is depth 18.37, and 50 / 31.63 gives 1.581.
            // Its x of -12.42 times that factor is -19.64.
            const projected_point& p = entry(scene, c.entry).shown;
            EXPECT_NEAR(p.x, c.x, 1e-9);
            EXPECT_NEAR(p.y, c.y, 1e-9);
            EXPECT_NEAR(p.depth, c.depth, 1e-9);
            EXPECT_NEAR(p.factor, c.factor, 1e-12);
        }
    }
}

TEST_F(scene_test, the_point_looked_at_is_the_origin_of_the_screen) {
    gs.view3d.centre_x = 7;  // hoop 1
    gs.view3d.centre_y = 7;
    // Direction 90 puts the viewer in the east, in line with hoop 1's two uprights, so both have x
    // 0 on the screen.
    look(90, 45);
    const perspective_scene scene = build_perspective_scene();
    EXPECT_NEAR(entry(scene, scene::centre).shown.x, 0, 1e-12);
    EXPECT_NEAR(entry(scene, scene::centre).shown.y, 0, 1e-12);
    // With the viewer in the east, hoop 1's west upright stands straight behind the east one,
    // higher on the screen and smaller.
    const auto& west = entry(scene, 1).shown;
    const auto& east = entry(scene, 2).shown;
    EXPECT_NEAR(west.x, 0, 1e-12);
    EXPECT_NEAR(east.x, 0, 1e-12);
    EXPECT_GT(west.y, east.y);
    EXPECT_LT(west.depth, east.depth);
    EXPECT_LT(west.factor, 1);
    EXPECT_GT(east.factor, 1);
}

TEST_F(scene_test, orders_the_entries_farthest_first_keeping_ties_in_entry_order) {
    struct view_case {
        double direction, tilt;
    };
    // Includes the view from above, where many depths are equal, and the level view at tilt 90.
    for (const auto& v : {view_case{355, 80}, view_case{0, 0}, view_case{270, 90},
                          view_case{90, 35}, view_case{180, 81}}) {
        SCOPED_TRACE(::testing::Message() << v.direction << "/" << v.tilt);
        look(v.direction, v.tilt);
        const perspective_scene scene = build_perspective_scene();
        // Place 0 of depth_order is not used; the 32 entries fill places 1 to 32.
        std::array<int, 32> order{};
        std::copy(scene.depth_order.begin() + 1, scene.depth_order.end(), order.begin());
        std::array<int, 32> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Each entry must occur exactly once. This stops the test on failure, because the numbers
        // are used as indices below.
        for (int i = 0; i < 32; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
        for (std::size_t p = 0; p + 1 < order.size(); ++p) {
            const double here = entry(scene, order[p]).turned.z;
            const double next = entry(scene, order[p + 1]).turned.z;
            // Compares neighbours exactly: equal depths must keep the lower entry number first, so
            // that the drawing order does not depend on the sorting method.
            EXPECT_TRUE(here < next || (here == next && order[p] < order[p + 1]))
                << "places " << p + 1 << " and " << p + 2;
        }
        const auto place_of = [&](int i) { return std::find(order.begin(), order.end(), i); };
        // The holder stands on the peg's top and has to be painted after it.
        EXPECT_LT(place_of(scene::peg), place_of(scene::clip_holder));
    }
}

TEST_F(scene_test, the_default_view_begins_with_the_north_east_flag_and_ends_with_the_south_west) {
    const perspective_scene scene = build_perspective_scene();
    // The north-east corner has depth -18.37 and the south-west one 18.37, the two extremes of
    // this view.
    EXPECT_EQ(scene.depth_order[1], 21);
    EXPECT_EQ(scene.depth_order[32], 19);
}

TEST_F(scene_test,
       from_above_the_flat_entries_come_in_entry_order_then_the_raised_clips_then_crowns) {
    // From above, depth is simply height, so everything at height 0 ties and falls back on entry
    // order.
    look(0, 0);
    gs.ball_state.next_point = {0, 7, 7, 13,
                                13};  // 1 and 2 on 1-back's upright, 3 and 4 on the peg
    const perspective_scene scene = build_perspective_scene();
    std::vector<int> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back(i);
    for (int i = 19; i <= 27; ++i) expected.push_back(i);
    // Entry 32 has height 0 too, so it ends the flat group.
    expected.push_back(32);
    for (int k = 4; k >= 1; --k) expected.push_back(27 + k);  // raised by millionths, 4 lowest
    // The crowns are at the hoop's height, far above the clips' millionths, and so come last in
    // spite of their lower numbers.
    for (int i = 13; i <= 18; ++i) expected.push_back(i);
    const std::vector<int> order(scene.depth_order.begin() + 1, scene.depth_order.end());
    EXPECT_EQ(order, expected);
}

TEST_F(scene_test, the_crowns_take_their_depth_from_the_end_nearer_the_viewer) {
    for (double direction : {180.0, 185.0}) {
        look(direction, 80);
        const perspective_scene scene = build_perspective_scene();
        // Up to 180 degrees the east end counts as the nearer one, beyond that the west end; 180
        // itself goes to the east. The 1.01 puts the point just outside the upright on that side.
        const double side = direction <= 180 ? 1.01 : -1.01;
        for (int h = 1; h <= 6; ++h) {
            const auto& crown = entry(scene, 12 + h);
            EXPECT_DOUBLE_EQ(crown.x, gs.course.hoop_x[static_cast<std::size_t>(h)] +
                                          side * sizes().upright_offset);
            EXPECT_DOUBLE_EQ(crown.z, sizes().hoop_height);
        }
    }
}

TEST_F(scene_test, sets_aside_lifted_and_removed_balls_west_of_the_lawn) {
    auto& balls = gs.ball_state;
    balls.ball_x = {0, 5, 6, 7, 8};
    balls.ball_y = {0, 9, 9, 9, 9};
    balls.ball_status = {0, lifted_block, lifted_striker, temporarily_removed, lifted_striker};
    gs.turn_state.placed = 0;
    // Ball 4 is in play for comparison and has to stay at its own x of 8.
    balls.ball_status[4] = in_play;
    perspective_scene scene = build_perspective_scene();
    const double R = sizes().ball_radius;
    for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(entry(scene, 23 + b).x, -1);
        // Places are 2.5 radii apart by ball number, which leaves half a radius between
        // neighbouring balls.
        EXPECT_DOUBLE_EQ(entry(scene, 23 + b).y, 10 + 2.5 * b * R);
    }
    EXPECT_EQ(entry(scene, 27).x, 8);
    // A lifted ball shows no clip; a removed one keeps its clip on its hoop.
    EXPECT_EQ(entry(scene, 28).clip.code, clip_place_code::not_shown);
    EXPECT_EQ(entry(scene, 29).clip.code, clip_place_code::not_shown);
    // A clip that is not shown still takes the y of its ball's place beside the lawn.
    EXPECT_DOUBLE_EQ(entry(scene, 29).y, 10 + 2.5 * 2 * R);
    EXPECT_EQ(entry(scene, 30).clip.code, clip_place_code::on_crown);

    gs.turn_state.placed = 1;  // the striker put down is drawn where it lies
    // The first scene does not follow the change of placed, so it is built again.
    scene = build_perspective_scene();
    EXPECT_EQ(entry(scene, 25).x, 6);
    EXPECT_EQ(entry(scene, 29).clip.code, clip_place_code::on_crown);
}

TEST_F(scene_test, places_the_clip_entries_on_the_crown_the_upright_and_the_peg) {
    auto& balls = gs.ball_state;
    balls.next_point = {0, 3, 3, 8, 13};  // hoop 3 twice, 2-back (hoop 1), the peg
    const perspective_scene scene = build_perspective_scene();
    const auto& course = gs.course;
    const double uo = sizes().upright_offset;
    // Crown clips stand half an upright offset apart, at k / 2 - 1.25 offsets from the middle for
    // ball k: -0.75 for ball 1 and -0.25 for ball 2.
    EXPECT_DOUBLE_EQ(entry(scene, 28).x, course.hoop_x[3] - 0.75 * uo);  // ball 1 westmost
    EXPECT_DOUBLE_EQ(entry(scene, 29).x, course.hoop_x[3] - 0.25 * uo);
    EXPECT_DOUBLE_EQ(entry(scene, 29).y, course.hoop_y[3]);
    EXPECT_EQ(entry(scene, 29).z, 0);
    // The clip's circle has radius clip_size, so this centre makes it touch the west upright from
    // outside.
    EXPECT_DOUBLE_EQ(entry(scene, 30).x,
                     course.hoop_x[1] - uo - sizes().upright_radius - sizes().clip_size);
    // Clips on an upright or the peg are raised by 5 - b millionths for ball b: 2 for ball 3 and 1
    // for ball 4. From above this draws ball 1's clip last.
    EXPECT_DOUBLE_EQ(entry(scene, 30).z, 2e-6);
    EXPECT_DOUBLE_EQ(entry(scene, 31).x, W() / 2 - sizes().peg_radius / 3 - sizes().clip_size);
    EXPECT_DOUBLE_EQ(entry(scene, 31).y, L() / 2);
    EXPECT_DOUBLE_EQ(entry(scene, 31).z, 1e-6);
}

}  // namespace
}  // namespace tavelin
