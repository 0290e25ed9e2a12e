#include "views3d/perspective_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/course_table.h"
#include "main_window/recording_canvas.h"
#include "views3d/perspective_fixture.h"
#include "views3d/perspective_scene.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

class perspective_view : public testing::perspective_lawn {
  protected:
    perspective_view() {
        // 55 yards across 800 pixels and the same scale down, the origin in the middle.
        canvas.set_user_scale(-27.5, 20.625, 55, -41.25);
    }

    void draw() {
        canvas.shapes.clear();
        exp3d2(canvas);
    }

    ui::pixel_point pixel(double x, double y) const { return canvas.to_pixels(x, y); }

    static bool at(const drawn_shape& shape, std::size_t corner, ui::pixel_point p) {
        return shape.points.size() > corner && shape.points[corner].x == p.x &&
               shape.points[corner].y == p.y;
    }

    // Where in the drawing the first shape of this kind and colour lies whose first point is p.
    std::ptrdiff_t index_of(drawn_shape::kind_code kind, long colour, ui::pixel_point p) const {
        const auto found =
            std::find_if(canvas.shapes.begin(), canvas.shapes.end(), [&](const drawn_shape& s) {
                return s.kind == kind && s.colour == colour && at(s, 0, p);
            });
        return found == canvas.shapes.end() ? -1 : found - canvas.shapes.begin();
    }

    std::size_t count(drawn_shape::kind_code kind) const {
        return static_cast<std::size_t>(
            std::count_if(canvas.shapes.begin(), canvas.shapes.end(),
                          [kind](const drawn_shape& s) { return s.kind == kind; }));
    }

    static long line_colour() { return gs.drawing_palette.line_colour; }
    static long ball_colour(int b) { return gs.ball_state.ball_colours[b]; }

    testing::recording_canvas canvas;
};

TEST_F(perspective_view, clears_then_outlines_the_lawn_through_its_projected_corners) {
    struct view_case {
        double direction, tilt;
        double corners[4][2];  // south-west, north-west, north-east, south-east on the screen
    };
    const view_case views[] = {
        {355,
         80,
         {{-19.635753899561674, -5.1204264036785085},
          {-11.727054462729576, 2.133946571283559},
          {9.084002015636571, 2.368840229402784},
          {22.730748134378363, -4.136264754139858}}},
        {0, 0, {{-14, -17.5}, {-14, 17.5}, {14, 17.5}, {14, -17.5}}},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(::testing::Message() << v.direction << "/" << v.tilt);
        look(v.direction, v.tilt);
        draw();
        const auto& shapes = canvas.shapes;
        ASSERT_GT(shapes.size(), 5u);
        EXPECT_EQ(shapes[0].kind, drawn_shape::clear);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& side = shapes[1 + i];
            const auto* from = v.corners[i];
            const auto* to = v.corners[(i + 1) % 4];
            EXPECT_EQ(side.kind, drawn_shape::line);
            EXPECT_EQ(side.colour, line_colour());
            EXPECT_TRUE(at(side, 0, pixel(from[0], from[1]))) << i;
            EXPECT_TRUE(at(side, 1, pixel(to[0], to[1]))) << i;
        }
    }
}

TEST_F(perspective_view, stands_the_peg_on_its_foot_white_below_its_bands) {
    // At 80 the discs of so thin a peg are less than a pixel high; 45 shows them.
    for (double tilt : {45.0, 0.0}) {
        SCOPED_TRACE(tilt);
        look(tilt == 0 ? 0 : 355, tilt);
        draw();
        const auto& sizes = gs.equipment_dimensions;
        const double cos_b = std::cos(tilt * std::numbers::pi / 180);
        const double H = sizes.peg_height * std::sin(tilt * std::numbers::pi / 180);
        // The peg's foot lies on the point looked at, where the perspective factor is 1.
        const auto foot = index_of(drawn_shape::ellipse, line_colour(), pixel(0, 0));
        ASSERT_GE(foot, 0);
        const auto& disc = canvas.shapes[static_cast<std::size_t>(foot)];
        EXPECT_EQ(disc.fill, line_colour());
        EXPECT_EQ(disc.radius, canvas.to_pixel_length(sizes.peg_radius));
        EXPECT_EQ(disc.y_radius, canvas.to_pixel_height(sizes.peg_radius * cos_b));
        const auto& body = canvas.shapes[static_cast<std::size_t>(foot) + 1];
        EXPECT_EQ(body.kind, drawn_shape::box);
        EXPECT_TRUE(at(body, 0, pixel(-sizes.peg_radius, 0)));
        EXPECT_TRUE(at(body, 1, pixel(sizes.peg_radius, H)));
        // Then bands 4 (yellow) up to 1 (blue), a disc and a box each, and the blue top.
        const auto& bands = gs.drawing_palette.peg_band_colours;
        for (int j = 4; j >= 1; --j) {
            const std::size_t k = static_cast<std::size_t>(foot) + 2 + 2 * (4 - j);
            EXPECT_EQ(canvas.shapes[k].kind, drawn_shape::ellipse) << j;
            EXPECT_EQ(canvas.shapes[k].colour, bands[j]) << j;
            EXPECT_TRUE(at(canvas.shapes[k], 0, pixel(0, (6 - j) * H / 6))) << j;
            EXPECT_EQ(canvas.shapes[k + 1].kind, drawn_shape::box) << j;
            EXPECT_TRUE(at(canvas.shapes[k + 1], 1, pixel(sizes.peg_radius, (7 - j) * H / 6)));
        }
        const auto& top = canvas.shapes[static_cast<std::size_t>(foot) + 10];
        EXPECT_EQ(top.colour, bands[1]);
        EXPECT_TRUE(at(top, 0, pixel(0, H)));
    }
}

// The shapes of each entry in the order the scene sorts them: a corner flag is a staff and a
// pennant, so the first flag drawn follows the outline and the last ends the picture.
TEST_F(perspective_view, paints_back_to_front_from_the_north_east_flag_to_the_south_west) {
    draw();
    const auto& shapes = canvas.shapes;
    const perspective_scene scene = build_perspective_scene();
    const auto& north_east = scene.entries[21].shown;
    const auto& south_west = scene.entries[19].shown;
    EXPECT_TRUE(at(shapes[5], 0, pixel(north_east.x, north_east.y)));
    EXPECT_EQ(shapes[5].kind, drawn_shape::line);
    EXPECT_EQ(shapes[6].kind, drawn_shape::polygon);
    EXPECT_EQ(shapes[6].colour, gs.drawing_palette.flag_colours[3]);
    const auto& staff = shapes[shapes.size() - 2];
    const auto& pennant = shapes.back();
    EXPECT_TRUE(at(staff, 0, pixel(south_west.x, south_west.y)));
    EXPECT_EQ(pennant.kind, drawn_shape::polygon);
    EXPECT_EQ(pennant.colour, gs.drawing_palette.flag_colours[1]);
    EXPECT_EQ(pennant.fill, gs.drawing_palette.flag_colours[1]);
    // The pennant's corners are whole pixels: the top of the staff, the tip, 0.6 up the staff.
    const double Q = south_west.factor * gs.equipment_dimensions.flag_height;
    const double sin_b = std::sin(80 * std::numbers::pi / 180);
    EXPECT_TRUE(at(pennant, 0, pixel(south_west.x, south_west.y + Q * sin_b)));
    EXPECT_TRUE(at(pennant, 2, pixel(south_west.x, south_west.y + 0.6 * Q * sin_b)));

    // Every ball is drawn after everything behind it: the parked balls west of the lawn come
    // after the north-east flag and before the south-west one.
    for (int b = 1; b <= 4; ++b) {
        const auto& ball = scene.entries[static_cast<std::size_t>(23 + b)].shown;
        const double radius = ball.factor * gs.equipment_dimensions.ball_radius;
        const auto found =
            index_of(drawn_shape::circle, ball_colour(b), pixel(ball.x, ball.y + radius * sin_b));
        EXPECT_GT(found, 6) << b;
        EXPECT_LT(found, static_cast<std::ptrdiff_t>(shapes.size()) - 2) << b;
    }
}

TEST_F(perspective_view, at_a_level_tilt_every_disc_is_a_line) {
    look(355, 90);
    draw();
    EXPECT_EQ(count(drawn_shape::ellipse), 0u);
    const double N = gs.equipment_dimensions.peg_radius;
    const auto foot = index_of(drawn_shape::line, line_colour(), pixel(-N, 0));
    ASSERT_GE(foot, 0);
    EXPECT_TRUE(at(canvas.shapes[static_cast<std::size_t>(foot)], 1, pixel(N, 0)));
}

TEST_F(perspective_view,
       builds_each_crown_of_five_faces_and_leaves_out_the_centre_hoops_in_game_5) {
    draw();
    const std::size_t pennants = 4;
    EXPECT_EQ(count(drawn_shape::polygon), pennants + 6 * 5);
    // Every crown but the first hoop's (blue) and the last's (red) is white.
    const long white = rgb(255, 255, 255);
    EXPECT_EQ(canvas.of(drawn_shape::polygon, white).size(), 4 * 5u);

    play(no_centre_hoops_18);
    start_new_game();
    draw();
    EXPECT_EQ(count(drawn_shape::polygon), pennants + 4 * 5);
    EXPECT_EQ(canvas.of(drawn_shape::polygon, white).size(), 2 * 5u);
    const perspective_scene scene = build_perspective_scene();
    for (int u = 9; u <= 12; ++u) {
        const auto& foot = scene.entries[static_cast<std::size_t>(u)].shown;
        EXPECT_EQ(index_of(drawn_shape::ellipse, line_colour(), pixel(foot.x, foot.y)), -1) << u;
    }
}

TEST_F(perspective_view, hangs_the_clips_on_an_upright_clip_1_highest) {
    gs.ball_state.next_point = {0, 7, 7, 1, 1};  // 1 and 2 for 1-back, on hoop 2's west upright
    draw();
    const auto& clip = gs.equipment_dimensions.clip_size;
    const auto one = canvas.of(drawn_shape::circle, ball_colour(1));
    const auto two = canvas.of(drawn_shape::circle, ball_colour(2));
    ASSERT_EQ(one.size(), 2u);  // the ball and its clip
    ASSERT_EQ(two.size(), 2u);
    const perspective_scene scene = build_perspective_scene();
    const auto& entry = scene.entries[28].shown;
    const double sin_b = std::sin(80 * std::numbers::pi / 180);
    const double hh = gs.equipment_dimensions.hoop_height;
    const auto clip_one = std::find_if(one.begin(), one.end(), [&](const drawn_shape& s) {
        return at(s, 0, pixel(entry.x, entry.y + entry.factor * (hh - 0.5 * 2.2 * clip) * sin_b));
    });
    ASSERT_NE(clip_one, one.end());
    EXPECT_EQ(clip_one->radius, canvas.to_pixel_length(entry.factor * clip));
    const auto clip_two = std::min_element(two.begin(), two.end(),
                                           [](auto& a, auto& b) { return a.radius < b.radius; });
    // 2.2 clip sizes lower, nearly the same factor.
    EXPECT_NEAR(static_cast<double>(clip_two->points[0].y - clip_one->points[0].y),
                canvas.to_pixel_height(2.2 * clip * sin_b), 1.5);
}

TEST_F(perspective_view, puts_the_crown_clips_over_the_crown_ball_1_westmost) {
    gs.ball_state.next_point = {0, 2, 2, 2, 2};
    look(0, 0);  // from above, north up
    draw();
    std::ptrdiff_t first = -1;
    for (int k = 1; k <= 4; ++k) {
        const double x =
            gs.course.hoop_x[2] + (k / 2.0 - 1.25) * gs.equipment_dimensions.upright_offset;
        const auto found = index_of(drawn_shape::circle, ball_colour(k),
                                    pixel(x - W() / 2, gs.course.hoop_y[2] - L() / 2));
        ASSERT_GE(found, 0) << k;
        if (k == 1) first = found;
        EXPECT_EQ(found, first + k - 1);  // in ball order, ball 1 at the west end
    }
    // Straight after the crown's five faces.
    for (std::ptrdiff_t i = first - 5; i < first; ++i) {
        const auto& face = canvas.shapes[static_cast<std::size_t>(i)];
        EXPECT_EQ(face.kind, drawn_shape::polygon);
        EXPECT_EQ(face.colour, gs.drawing_palette.upright_colours[4]);
    }
}

TEST_F(perspective_view, shows_the_peg_clips_over_the_holder_only_from_the_west) {
    gs.ball_state.next_point = {0, 13, 1, 1, 1};
    for (double direction : {270.0, 90.0}) {
        SCOPED_TRACE(direction);
        look(direction, 60);
        draw();
        const auto clips = canvas.of(drawn_shape::circle, ball_colour(1));
        ASSERT_EQ(clips.size(), 2u);  // the ball and its clip
        const auto clip = std::min_element(clips.begin(), clips.end(),
                                           [](auto& a, auto& b) { return a.radius < b.radius; });
        const auto clip_at = index_of(drawn_shape::circle, ball_colour(1), clip->points[0]);
        // The holder stands on the peg's top, at the point looked at.
        const double H = gs.equipment_dimensions.peg_height * std::sin(std::numbers::pi / 3);
        const auto holder = index_of(drawn_shape::box, line_colour(),
                                     pixel(-gs.equipment_dimensions.peg_radius / 3, H));
        ASSERT_GE(holder, 0);
        if (direction > 180)
            EXPECT_GT(clip_at, holder);
        else
            EXPECT_LT(clip_at, holder);
    }
}

}  // namespace
}  // namespace tavelin
