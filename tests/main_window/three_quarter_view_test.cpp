/*
 * Checks the three-quarter view of the lawn: the projection and its inverse, the order in which
 * balls, hoops and peg are drawn, and the shapes that reach the canvas. A test changes gs, calls
 * redraw, which empties the recording canvas and clicks the view's menu entry, and then looks for
 * shapes by kind, colour and first point. Expected places are computed with the projection
 * function that the first test pins to fixed numbers, so a failure there undermines the rest.
 * Later shapes cover earlier ones, so a position in the recorded list stands for depth.
 */
#include "main_window/three_quarter_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/ball_parking.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window_fixture.h"
#include "main_window/recording_canvas.h"
#include "main_window/views.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

class three_quarter_view : public testing::shown_main_window {
  protected:
    three_quarter_view() { tvln_f1.attach_canvas(&canvas); }
    // The window outlives this fixture and its canvas, so it must not keep the pointer.
    ~three_quarter_view() override { tvln_f1.attach_canvas(nullptr); }

    void redraw() {
        // Emptied first, so that shape 0 is the clearing of this picture and index_of cannot find
        // anything from an earlier one.
        canvas.shapes.clear();
        tvln_f1.menu_view_three_quarter.click();
    }

    ui::pixel_point pixel(plane_point p) const { return canvas.to_pixels(p.x, p.y); }

    // Gives false when the shape has too few points, so any kind of shape can be asked about any
    // corner without reading past its end.
    static bool at(const drawn_shape& shape, std::size_t corner, ui::pixel_point p) {
        return shape.points.size() > corner && shape.points[corner].x == p.x &&
               shape.points[corner].y == p.y;
    }

    // Where in the drawing the first shape of this kind and colour lies whose first point is p.
    std::ptrdiff_t index_of(drawn_shape::kind_code kind, long colour, plane_point p) const {
        // Places are compared in whole pixels, as the canvas recorded them, so small differences
        // in the lawn coordinates do not matter.
        const auto target = pixel(p);
        const auto found =
            std::find_if(canvas.shapes.begin(), canvas.shapes.end(), [&](const drawn_shape& s) {
                return s.kind == kind && s.colour == colour && at(s, 0, target);
            });
        // The -1 for a shape that is not there fails both tests made on the result: being at least
        // 0, and being greater than an earlier index.
        return found == canvas.shapes.end() ? -1 : found - canvas.shapes.begin();
    }

    // Read from gs at each call, because apply_game_options can change the lawn's size in the
    // middle of a test.
    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static const equipment_dimensions& sizes() { return gs.equipment_dimensions; }

    testing::recording_canvas canvas;
    const long white = rgb(255, 255, 255);
};

TEST_F(three_quarter_view, projects_lawn_points_and_converts_clicks_back) {
    struct projection_case {
        double x, y, height;
        double view_x, view_y;
    };
    // The values follow view x = x + y / 2 and view y = 0.3 * y + 0.8 * height. The far corner
    // gives 28 + 17.5 = 45.5 and 0.3 * 35 = 10.5, and a height of 0.5 over the foot of the peg
    // adds 0.4, from 5.25 to 5.65.
    const projection_case cases[] = {
        {0, 0, 0, 0, 0},
        {28, 0, 0, 28, 0},
        {28, 35, 0, 45.5, 10.5},  // the far corner of a full lawn
        {0, 35, 0, 17.5, 10.5},
        {14, 17.5, 0, 22.75, 5.25},  // the foot of the peg
        {14, 17.5, 0.5, 22.75, 5.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.height);
        const plane_point view = lawn_to_three_quarter(c.x, c.y, c.height);
        EXPECT_DOUBLE_EQ(view.x, c.view_x);
        EXPECT_DOUBLE_EQ(view.y, c.view_y);
        // The inverse takes a point to lie on the ground, so a raised point would not come back to
        // its start.
        if (c.height != 0) continue;
        const plane_point lawn = three_quarter_to_lawn(c.view_x, c.view_y);
        EXPECT_NEAR(lawn.x, c.x, 1e-12);
        EXPECT_NEAR(lawn.y, c.y, 1e-12);
    }
}

TEST_F(three_quarter_view, sorts_northmost_first_and_breaks_ties_as_the_selection_does) {
    // Hoop keys on a full lawn: 1 and 4 at 7, 2 and 3 at 28, 5 at 10.5, 6 at 24.5; peg 17.5.
    auto& balls = gs.ball_state;
    balls.ball_y = {0, 28, 20, 7, 30};
    // Items 1 to 4 are the balls, 5 to 10 the hoops 1 to 6, and 11 the peg. Each round takes the
    // first largest key and swaps it forward, which carries other items back. Items 3, 5 and 8 tie
    // at 7 and therefore end as 8, 5, 3, where a stable sort would leave them as 3, 5, 8.
    const std::array<int, 11> expected = {4, 1, 6, 7, 10, 2, 11, 9, 8, 5, 3};
    EXPECT_EQ(three_quarter_drawing_order(), expected);
}

TEST_F(three_quarter_view, draws_the_opening_position_in_its_order) {
    redraw();
    const auto& shapes = canvas.shapes;
    ASSERT_GT(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].kind, drawn_shape::clear);
    // The boundary as one closed line round the parallelogram.
    const plane_point corners[] = {{0, 0}, {28, 0}, {45.5, 10.5}, {17.5, 10.5}, {0, 0}};
    // Side i joins corner i to corner i + 1, and the repeated first corner closes the fourth side.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shapes[1 + i].kind, drawn_shape::line);
        EXPECT_TRUE(at(shapes[1 + i], 0, pixel(corners[i]))) << i;
        EXPECT_TRUE(at(shapes[1 + i], 1, pixel(corners[i + 1]))) << i;
    }

    // Every item in the order of the sort, each beginning at its own place.
    const double r = sizes().upright_radius;
    const double R = sizes().ball_radius;
    // Starts at the index of the clearing, so the first item must come after it and every further
    // item after the one before.
    std::ptrdiff_t previous = 0;
    for (int item : three_quarter_drawing_order()) {
        SCOPED_TRACE(item);
        std::ptrdiff_t index = -1;
        if (item <= 4) {
            const plane_point centre =
                lawn_to_three_quarter(gs.ball_state.ball_x[item], gs.ball_state.ball_y[item], R);
            index = index_of(drawn_shape::circle, gs.ball_state.ball_colours[item], centre);
        } else if (item <= 10) {
            // Hoop h has uprights 2h - 1 and 2h, the odd one to the west. Item 10 is hoop 6, so w
            // = 2 * 6 - 1 = 11.
            const int w = 2 * (item - 4) - 1;
            const plane_point foot =
                lawn_to_three_quarter(gs.course.upright_x[w], gs.course.upright_y[w]);
            // The first point of an upright's box is its left edge at the ground, one radius west
            // of the foot's centre.
            index = index_of(drawn_shape::box, white, {foot.x - r, foot.y});
        } else {
            const plane_point foot = lawn_to_three_quarter(W() / 2, L() / 2);
            EXPECT_DOUBLE_EQ(foot.x, 22.75);
            index = index_of(drawn_shape::box, white, {foot.x - sizes().peg_radius, foot.y});
        }
        EXPECT_GT(index, previous);
        previous = index;
    }

    // The four clips of a new game sit on the crown of hoop 1, side by side in ball order.
    const plane_point west = lawn_to_three_quarter(gs.course.upright_x[1], gs.course.upright_y[1]);
    // Heights are drawn at 0.8 of their size, so the top of the crown lies that much of the hoop's
    // height above the foot.
    const double crown_top = west.y + 0.8 * sizes().hoop_height;
    // The clips are half an upright offset apart: ball 1 is at 0.25 offsets east of the west
    // upright and ball 4 at 3.5 / 2 = 1.75.
    for (int b = 1; b <= 4; ++b) {
        EXPECT_GE(index_of(drawn_shape::circle, gs.ball_state.ball_colours[b],
                           {west.x + (b - 0.5) * sizes().upright_offset / 2,
                            crown_top + sizes().clip_size}),
                  0)
            << b;
    }
    // The first hoop's crown is blue, the peg's four bands top to bottom.
    EXPECT_GE(index_of(drawn_shape::box, rgb(0, 0, 128), {west.x - r, crown_top - 2 * r}), 0);
    const plane_point peg = lawn_to_three_quarter(W() / 2, L() / 2);
    const double P = 0.8 * sizes().peg_height;
    const long bands[] = {rgb(0, 0, 128), rgb(128, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0)};
    // The bands begin a third of the way up the peg and follow each other at P / 6: band 4 starts
    // at P / 3 and band 1, the highest, at P / 3 + 3 * P / 6 = 5P / 6.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(index_of(drawn_shape::box, bands[i - 1],
                           {peg.x - sizes().peg_radius, peg.y + P / 3 + (4 - i) * P / 6}),
                  0)
            << i;
    }

    // Then the eight upright boundary marks, the four pennants and the four staffs.
    const std::size_t end = shapes.size();
    const double n = gs.equipment_dimensions.boundary_mark_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    for (std::size_t i = end - 16; i < end - 8; ++i) {
        EXPECT_EQ(shapes[i].kind, drawn_shape::line);
        EXPECT_EQ(shapes[i].points[0].x, shapes[i].points[1].x);
        // The mark's height is n in the plane of the view itself, without the factor 0.8 that the
        // projection puts on heights.
        EXPECT_EQ(shapes[i].points[0].y - shapes[i].points[1].y, pixel({0, 0}).y - pixel({0, n}).y);
    }
    EXPECT_TRUE(at(shapes[end - 16], 0, pixel({d, 0})));
    for (std::size_t i = end - 8; i < end - 4; ++i) EXPECT_EQ(shapes[i].kind, drawn_shape::polygon);
    // The staffs stand upright at the projected corners.
    EXPECT_TRUE(at(shapes[end - 3], 0, pixel({17.5, 10.5})));
    // The second staff stands at the north-west corner, lawn point (0, 35). Equal x at both ends
    // shows that it does not lean as the west side of the lawn does.
    EXPECT_EQ(shapes[end - 3].points[0].x, shapes[end - 3].points[1].x);
}

TEST_F(three_quarter_view, a_ball_south_of_a_hoop_is_drawn_over_it) {
    gs.ball_state.ball_status[2] = in_play;
    gs.ball_state.ball_x[2] = 14;
    gs.ball_state.ball_y[2] = 20;  // south of hoop 6 at 24.5
    redraw();
    const double r = sizes().upright_radius;
    const plane_point foot =
        lawn_to_three_quarter(gs.course.upright_x[11], gs.course.upright_y[11]);
    const auto hoop = index_of(drawn_shape::box, white, {foot.x - r, foot.y});
    const auto ball = index_of(drawn_shape::circle, gs.ball_state.ball_colours[2],
                               lawn_to_three_quarter(14, 20, sizes().ball_radius));
    // A missing hoop would give -1, and the comparison after it would then pass for any ball that
    // was found.
    ASSERT_GE(hoop, 0);
    EXPECT_GT(ball, hoop);
}

// A ball in hand waits beside the west boundary, off the lawn, and is drawn clear of its line
// at every magnification and lawn size, as the plan view draws it.
TEST_F(three_quarter_view, a_ball_in_hand_is_drawn_clear_of_the_west_boundary) {
    struct hand_case {
        lawn_size_code lawn_size;
        double magnification;
    };
    const hand_case cases[] = {
        {full_size, 1}, {full_size, 5}, {full_size, 8}, {quarter_size, 5}, {quarter_size, 8}};
    auto& balls = gs.ball_state;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "lawn size " << c.lawn_size << ", x" << c.magnification);
        gs.game_options.lawn_size = c.lawn_size;
        gs.display_settings.magnification = c.magnification;
        // Applied before the balls are taken in hand, so that their waiting places suit this lawn
        // size and magnification.
        apply_game_options();
        for (int b = 1; b <= 4; ++b) {
            take_ball_in_hand(b);
            balls.ball_status[b] = in_hand;
        }
        redraw();
        // The boundary's line in pixels, with the lawn's centre on its positive side.
        const auto south = pixel(lawn_to_three_quarter(0, 0));
        const auto north = pixel(lawn_to_three_quarter(0, L()));
        // Gives the signed distance in pixels of p from the boundary line, as a cross product
        // divided by the line's length. With south at (0, 0) and north at (3, -4), the point (5,
        // 0) gives (3 * 0 + 4 * 5) / 5 = 4, and a point on the other side gives a negative number.
        const auto side = [&](ui::pixel_point p) {
            const double dx = north.x - south.x, dy = north.y - south.y;
            return (dx * (p.y - south.y) - dy * (p.x - south.x)) / std::hypot(dx, dy);
        };
        const double inside = side(pixel(lawn_to_three_quarter(W() / 2, L() / 2)));
        for (int b = 1; b <= 4; ++b) {
            // The ball is the largest circle of its colour; its clip is the other.
            const auto circles = canvas.of(drawn_shape::circle, balls.ball_colours[b]);
            const auto ball = std::max_element(
                circles.begin(), circles.end(),
                [](const drawn_shape& p, const drawn_shape& q) { return p.radius < q.radius; });
            ASSERT_NE(ball, circles.end()) << b;
            // The sign is turned so that the lawn's centre counts as positive whichever way the
            // line runs; a negative offset then means off the lawn.
            const double offset = side(ball->points[0]) * (inside > 0 ? 1 : -1);
            // The centre must lie farther out than the ball's own radius. With a radius of 6
            // pixels an offset of -7 passes, while -6 would touch the line and fail.
            EXPECT_LT(offset, -static_cast<double>(ball->radius)) << b;
        }
    }
}

TEST_F(three_quarter_view, shows_the_clips_on_the_crown_or_beside_the_west_upright) {
    struct clip_case {
        int ball, next_point;
        double across, up;  // from the top of hoop 4's west upright, in upright offsets o
        bool on_crown;
    };
    const clip_case cases[] = {
        {3, 4, 2.5 / 2, 0, true},  // hoop 4: on its crown, in the third place
        {1, 9, 0, -0.5, false},    // 3-back: beside hoop 4's west upright, ball 1 highest
        {3, 9, 0, -2.5, false},
    };
    const double o = sizes().upright_offset;
    const double r = sizes().upright_radius;
    const double clip = sizes().clip_size;
    // Upright 7 is the west one of hoop 4, since 2 * 4 - 1 = 7.
    const plane_point west = lawn_to_three_quarter(gs.course.upright_x[7], gs.course.upright_y[7]);
    const double top = west.y + 0.8 * sizes().hoop_height;
    auto& balls = gs.ball_state;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ball << " for " << c.next_point);
        // The other balls go back to point 1, so their clips hang at another hoop and cannot be
        // taken for the one under test.
        balls.next_point = {0, 1, 1, 1, 1};
        balls.next_point[c.ball] = c.next_point;
        redraw();
        // On the crown the clip's centre is one clip size above the top. Beside the hoop it stands
        // west of the upright by r + clip and drops by ball - 0.5 offsets, which is 0.5 for ball 1
        // and 2.5 for ball 3, so the clips do not share a place.
        const plane_point centre = c.on_crown ? plane_point{west.x + c.across * o, top + clip}
                                              : plane_point{west.x - r - clip, top + c.up * o};
        EXPECT_GE(index_of(drawn_shape::circle, balls.ball_colours[c.ball], centre), 0);
        EXPECT_EQ(tvln_f1.Panel3D6[c.ball].caption, gs.course.point_names[c.next_point]);
    }
}

TEST_F(three_quarter_view, the_game_without_centre_hoops_sorts_them_but_draws_none) {
    gs.game_options.game_type = 5;
    apply_game_options();
    redraw();
    const double r = sizes().upright_radius;
    for (int h = 1; h <= 6; ++h) {
        const plane_point foot =
            lawn_to_three_quarter(gs.course.upright_x[2 * h], gs.course.upright_y[2 * h]);
        // Looks for the even-numbered, east upright of each hoop. Hoops 1 to 4 must have one,
        // while the centre hoops 5 and 6 must leave no box behind.
        EXPECT_EQ(index_of(drawn_shape::box, white, {foot.x - r, foot.y}) >= 0, h <= 4) << h;
    }
}

TEST_F(three_quarter_view, yardage_markers_and_a_dashed_grid) {
    redraw();
    // The count without markers or grid is the base from which the lines added by each setting are
    // measured.
    const auto plain = canvas.of(drawn_shape::line, white).size();
    gs.display_settings.show_yardage_markers = 1;
    redraw();
    // A lawn of 28 by 35 yards has 27 whole yards inside its width and 34 inside its length. Each
    // gets a marker at both ends, 122 lines in all, whereas the grid below draws one dashed line
    // for each, 61 in all.
    EXPECT_EQ(canvas.of(drawn_shape::line, white).size(), plain + 2 * 27 + 2 * 34);
    // Switched off again, or the markers would be counted together with the grid.
    gs.display_settings.show_yardage_markers = 0;
    gs.display_settings.show_yardage_grid = 1;
    redraw();
    const auto lines = canvas.of(drawn_shape::line, white);
    const auto dashed = std::count_if(lines.begin(), lines.end(), [](const drawn_shape& s) {
        return s.style == ui::draw_style::dash;
    });
    EXPECT_EQ(dashed, 27 + 34);
    EXPECT_EQ(lines.size(), plain + 27 + 34);
}

}  // namespace
}  // namespace tavelin
