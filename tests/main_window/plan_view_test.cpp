/*
 * Checks what the lawn plan draws by recording it instead of showing it. Each fixture test
 * prepares the global game state, triggers some drawing through the shared window and then
 * inspects the recorded shapes for kind, order, colour and place. Expected places are given in
 * yards and mostly converted by the canvas's own to_pixels, so they follow whatever scale the
 * drawing set. Because shapes accumulate, a test clears the recording before the drawing it wants
 * to count. The last test needs no window and checks a plain lookup.
 */
#include "main_window/plan_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main_window/lawn_setup.h"
#include "main_window/main_window_fixture.h"
#include "main_window/recording_canvas.h"
#include "main_window/views.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

// The canvas belongs to the fixture while the window only holds a pointer to it, so the destructor
// detaches it before the member is destroyed. Otherwise the window would be left pointing at a
// dead canvas.
class plan_view : public testing::shown_main_window {
  protected:
    plan_view() { tvln_f1.attach_canvas(&canvas); }
    ~plan_view() override { tvln_f1.attach_canvas(nullptr); }

    // Lays the lawn out again under changed options and redraws it.
    void redraw_under_new_options() {
        apply_game_options();
        // Cleared after the options are applied, so that anything drawn by that step stays out of
        // the recording and the indexes below count from the redraw alone.
        canvas.shapes.clear();
        menu_view_plan_Click();
    }

    testing::recording_canvas canvas;
    const long white = rgb(255, 255, 255);
};

TEST_F(plan_view, draws_the_lawn_in_its_order) {
    redraw_under_new_options();
    std::vector<drawn_shape::kind_code> kinds;
    for (const auto& shape : canvas.shapes) kinds.push_back(shape.kind);
    std::vector<drawn_shape::kind_code> expected = {drawn_shape::clear, drawn_shape::box,
                                                    drawn_shape::box};
    // Drawing order decides what covers what, so the whole sequence is compared and not just the
    // totals. The later checks by index rest on it too.
    for (int b = 1; b <= 4; ++b) expected.push_back(drawn_shape::circle);
    expected.push_back(drawn_shape::point);  // the peg
    expected.push_back(drawn_shape::circle);
    for (int i = 1; i <= 12; ++i) {
        expected.push_back(drawn_shape::point);
        expected.push_back(drawn_shape::circle);
    }
    for (int mark = 1; mark <= 8; ++mark) expected.push_back(drawn_shape::line);
    for (int flag = 1; flag <= 4; ++flag) expected.push_back(drawn_shape::polygon);
    for (int flag = 1; flag <= 4; ++flag) expected.push_back(drawn_shape::line);
    EXPECT_EQ(kinds, expected);

    const auto& shapes = canvas.shapes;
    // Positions in the list: 0 is the clear, 1 and 2 the boxes, 3 to 6 the balls, 7 and 8 the
    // peg's point and circle. Upright i then has its point at 7 + 2i and its circle at 8 + 2i, so
    // the first circle is 10 and the twelfth 32.
    EXPECT_EQ(shapes[0].colour, rgb(0, 128, 0));  // cleared to the lawn's green
    EXPECT_EQ(shapes[1].colour, white);
    EXPECT_EQ(shapes[1].fill, ui::default_colour);  // boundary and parking box are outlines
    // The balls are discs of their own colour, parked in the box.
    for (int b = 1; b <= 4; ++b) {
        const auto& disc = shapes[static_cast<std::size_t>(2 + b)];
        EXPECT_EQ(disc.colour, gs.ball_state.ball_colours[b]);
        EXPECT_EQ(disc.fill, gs.ball_state.ball_colours[b]);
        EXPECT_EQ(disc.points[0].x, canvas.to_pixels(-1, 0).x);
        EXPECT_EQ(tvln_f1.Panel3D6[static_cast<std::size_t>(b)].caption, "Hoop 1");
    }
    EXPECT_EQ(shapes[8].fill, white);  // the peg
    EXPECT_EQ(shapes[8].points[0].x, canvas.to_pixels(14, 17.5).x);
    // The first hoop's uprights are blue, the last hoop's red, all outlined in white.
    EXPECT_EQ(shapes[10].fill, rgb(0, 0, 128));
    EXPECT_EQ(shapes[12].fill, rgb(0, 0, 128));
    // 10 + 2 * 8 = 26 is the circle of the ninth upright, the first of the fifth pair drawn.
    EXPECT_EQ(shapes[10 + 2 * 8].fill, rgb(128, 0, 0));
    EXPECT_EQ(shapes[10].colour, white);
    EXPECT_EQ(shapes[14].fill, white);
}

TEST_F(plan_view, yardage_markers_and_grid_run_to_the_rounded_lawn_sizes) {
    gs.game_options.lawn_size = half_size;  // 17.5 by 14: y up to 16 (16.5 to even), x to 13
    redraw_under_new_options();
    // The plan has other white lines, such as the flag staffs, so the markers are measured as an
    // increase over this count.
    const auto plain_lines = canvas.of(drawn_shape::line, white).size();
    gs.display_settings.show_yardage_markers = 1;
    redraw_under_new_options();
    // A yard step adds two marker lines but only one grid line: 2 * 13 + 2 * 16 = 58 here, against
    // 13 + 16 = 29 dotted lines below.
    EXPECT_EQ(canvas.of(drawn_shape::line, white).size(), plain_lines + 2 * 13 + 2 * 16);

    gs.display_settings.show_yardage_markers = 0;
    gs.display_settings.show_yardage_grid = 1;
    redraw_under_new_options();
    std::size_t dotted = 0;
    for (const auto& line : canvas.of(drawn_shape::line, white))
        dotted += line.style == ui::draw_style::dot ? 1 : 0;
    EXPECT_EQ(dotted, 13u + 16u);
    // The lines after the grid are solid again.
    EXPECT_EQ(canvas.shapes.back().style, ui::draw_style::solid);
}

TEST_F(plan_view, the_game_without_centre_hoops_draws_eight_uprights) {
    gs.game_options.game_type = 5;
    redraw_under_new_options();
    // The peg, eight uprights and the four balls.
    EXPECT_EQ(canvas.of(drawn_shape::circle, white).size(), 1u + 8u);
}

TEST_F(plan_view, golf_marks_stand_at_the_middles_and_eighths_of_the_boundaries) {
    gs.game_options.laws = wcf_golf_laws;
    gs.game_options.game_type = 8;
    redraw_under_new_options();
    const auto lines = canvas.of(drawn_shape::line, white);
    // Eight boundary marks and four flag staffs. The marks are drawn first, so indexes 0 to 7 are
    // the marks; a wrong count stops the test before they are read.
    ASSERT_EQ(lines.size(), 8u + 4u);
    const double n = gs.equipment_dimensions.boundary_mark_length;
    // Each row holds a start on the boundary and an end n yards outside it. On the 28 by 35 lawn
    // the middles are 14 and 17.5, and an eighth of the width is 3.5, which gives 14 - 3.5 = 10.5
    // and 14 + 3.5 = 17.5 along the short sides.
    const double mark_ends[8][4] = {
        {0, 17.5, -n, 17.5},      {28, 17.5, 28 + n, 17.5}, {10.5, 0, 10.5, -n},
        {10.5, 35, 10.5, 35 + n}, {14, 0, 14, -n},          {14, 35, 14, 35 + n},
        {17.5, 0, 17.5, -n},      {17.5, 35, 17.5, 35 + n},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const auto from = canvas.to_pixels(mark_ends[i][0], mark_ends[i][1]);
        const auto to = canvas.to_pixels(mark_ends[i][2], mark_ends[i][3]);
        EXPECT_EQ(lines[i].points[0].x, from.x) << i;
        EXPECT_EQ(lines[i].points[0].y, from.y) << i;
        EXPECT_EQ(lines[i].points[1].x, to.x) << i;
        EXPECT_EQ(lines[i].points[1].y, to.y) << i;
    }
}

TEST_F(plan_view, a_lifted_striker_waits_in_the_in_hand_column_until_it_is_put_down) {
    auto& balls = gs.ball_state;
    const double R = gs.equipment_dimensions.ball_radius;
    balls.ball_status[3] = lifted_striker;
    // The ball keeps these lawn coordinates while it is in hand; only the value of placed decides
    // whether they are used for drawing.
    balls.ball_x[3] = 20;
    balls.ball_y[3] = 30;
    gs.turn_state.placed = 0;
    canvas.shapes.clear();
    redraw_lawn();
    const auto in_hand = canvas.of(drawn_shape::circle, balls.ball_colours[3]);
    // Exactly one disc: the ball must not also appear at its stored spot.
    ASSERT_EQ(in_hand.size(), 1u);
    // The height in the column depends on the ball's number, in steps of 2.5 radii, so ball 3
    // waits 7.5 radii above y = 17.5.
    EXPECT_EQ(in_hand[0].points[0].y, canvas.to_pixels(-1, 17.5 + 2.5 * R * 3).y);

    gs.turn_state.placed = 1;
    canvas.shapes.clear();
    redraw_lawn();
    EXPECT_EQ(canvas.of(drawn_shape::circle, balls.ball_colours[3])[0].points[0].x,
              canvas.to_pixels(20, 30).x);
}

TEST_F(plan_view, pennants_are_filled_in_pixels_and_the_staffs_drawn_in_yards) {
    canvas.shapes.clear();
    draw_corner_flags();
    const auto& palette = gs.drawing_palette;
    ASSERT_EQ(canvas.shapes.size(), 8u);
    for (std::size_t i = 1; i <= 4; ++i) {
        const auto& pennant = canvas.shapes[i - 1];
        EXPECT_EQ(pennant.kind, drawn_shape::polygon);
        EXPECT_EQ(pennant.colour, palette.flag_colours[i]);
        EXPECT_EQ(pennant.fill, palette.flag_colours[i]);
        // Row 0 of a flag's shape is where its staff starts and rows 1 to 3 are the pennant's
        // corners, with x in column 1 and y in column 2.
        const auto& shape = palette.flag_shape[i];
        for (std::size_t p = 1; p <= 3; ++p) {
            EXPECT_EQ(pennant.points[p - 1].x, canvas.to_pixels(shape[p][1], shape[p][2]).x);
            EXPECT_EQ(pennant.points[p - 1].y, canvas.to_pixels(shape[p][1], shape[p][2]).y);
        }
        // All four pennants come before the first staff, so the staff of flag i is at 3 + i, from
        // 4 to 7.
        const auto& staff = canvas.shapes[3 + i];
        EXPECT_EQ(staff.colour, rgb(255, 255, 255));
        EXPECT_EQ(staff.points[0].x, canvas.to_pixels(shape[0][1], shape[0][2]).x);
    }
    EXPECT_FALSE(canvas.scale().pixels);  // the lawn's scale is back
}

TEST_F(plan_view, the_mallet_head_faces_its_aim_and_reaches_back_its_length) {
    // 20 pixels a yard, y up from 30 at the top.
    tvln_f1.set_user_scale(0, 30, 40, -30);
    draw_mallet(10, 10, 2, 1, 0, rgb(128, 64, 0));
    const auto& corners = gs.drawing_palette.mallet_polygon;
    // The face is centred on (10, 10), which is pixel (200, (30 - 10) * 20 = 400). A width of 1
    // yard spans 190 to 210, and a length of 2 yards reaches back to y = 8, pixel 440. Corners 0
    // and 1 are the face, 2 and 3 the rear.
    const long expected[4][2] = {{190, 400}, {210, 400}, {210, 440}, {190, 440}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].x, expected[i][0]) << i;
        EXPECT_EQ(corners[i].y, expected[i][1]) << i;
    }
    ASSERT_EQ(canvas.shapes.back().kind, drawn_shape::polygon);
    EXPECT_EQ(canvas.shapes.back().fill, rgb(128, 64, 0));
    EXPECT_FALSE(canvas.scale().pixels);
}

TEST_F(plan_view, the_swing_erases_the_aimed_head_and_ends_with_the_face_at_the_ball) {
    auto& w = tvln_f1;
    const auto& sizes = gs.equipment_dimensions;
    const auto& palette = gs.drawing_palette;
    gs.turn_state.striker = 1;
    gs.ball_state.ball_x[1] = 14;
    gs.ball_state.ball_y[1] = 10;
    w.mallet_angle = 1.0;
    canvas.shapes.clear();
    draw_mallet_swing(0);
    // One polygon wipes out the aimed head, then 21 positions take two polygons each, 43 in all.
    // The first pair shows the pattern: lawn colour, then mallet colour.
    ASSERT_EQ(canvas.shapes.size(), 1u + 21u * 2u);
    EXPECT_EQ(canvas.shapes[0].fill, palette.lawn_colour);
    EXPECT_EQ(canvas.shapes[1].fill, palette.lawn_colour);
    EXPECT_EQ(canvas.shapes[2].fill, palette.mallet_colour);
    // Aiming north, the last head's face lies one radius south of the ball's centre.
    const double face_y = 10 - sizes.ball_radius;
    EXPECT_EQ(canvas.shapes.back().points[0].y, canvas.to_pixels(14, face_y).y);
    EXPECT_EQ(canvas.shapes.back().points[2].y,
              canvas.to_pixels(14, face_y - sizes.mallet_length).y);
    EXPECT_EQ(w.mallet_angle, -1);
}

TEST_F(plan_view, defined_movements_join_each_balls_waypoints_in_its_colour) {
    auto& store = gs.motion_record_store;
    gs.user_movements.user_movements_exist = -1;
    // Indexed by ball, this is the number of the last waypoint counted from 0. Ball 1 has
    // waypoints 0 to 2 and so two joining lines, ball 3 has one line, and a value of 0 leaves a
    // single waypoint with nothing to join.
    store.last_motion_record = {0, 2, 0, 1, 0};
    store.motion_records[1][0].x = 5;
    store.motion_records[1][1].x = 6;
    store.motion_records[1][2].x = 8;
    store.motion_records[3][1].y = 4;
    canvas.shapes.clear();
    redraw_lawn();
    const auto& colours = gs.ball_state.ball_colours;
    EXPECT_EQ(canvas.of(drawn_shape::line, colours[1]).size(), 2u);
    EXPECT_EQ(canvas.of(drawn_shape::line, colours[2]).size(), 0u);  // one waypoint: nothing
    EXPECT_EQ(canvas.of(drawn_shape::line, colours[3]).size(), 1u);
    EXPECT_EQ(canvas.of(drawn_shape::line, colours[1])[1].points[1].x, canvas.to_pixels(8, 0).x);
    // The movement editor's frame stands in for the log frame.
    EXPECT_TRUE(tvln_f1.Frame7.visible);
}

TEST_F(plan_view, the_selected_waypoint_of_the_edited_ball_is_ringed) {
    auto& store = gs.motion_record_store;
    auto& editor = gs.movement_editor;
    gs.user_movements.user_movements_exist = -1;
    store.last_motion_record[2] = 1;
    store.motion_records[2][0].x = 10;
    store.motion_records[2][0].y = 12;
    store.motion_records[2][1].x = 15;
    store.motion_records[2][1].y = 12;
    tvln_f1.Combo4.set_list_index(1);
    editor.edit_ball = 2;
    const long red = gs.ball_state.ball_colours[2];
    // The ball's disc has the same outline colour as the ring, so the ring is told apart by having
    // no fill. The canvas is read afresh at each call, so the helper serves both redraws.
    const auto rings = [&] {
        std::vector<drawn_shape> found;
        for (const auto& shape : canvas.of(drawn_shape::circle, red))
            if (shape.fill == ui::default_colour) found.push_back(shape);
        return found;
    };
    // Rows count from 1 but motion records from 0: row 2 is record 1, at (15, 12).
    editor.waypoint_row = 2;
    canvas.shapes.clear();
    redraw_lawn();
    ASSERT_EQ(rings().size(), 1u);
    EXPECT_EQ(rings()[0].points[0].x, canvas.to_pixels(15, 12).x);
    EXPECT_EQ(rings()[0].points[0].y, canvas.to_pixels(15, 12).y);
    // The ring's radius is half a yard on the lawn's scale, not a fixed number of pixels.
    EXPECT_EQ(rings()[0].radius, canvas.to_pixel_length(0.5));
    // With no row selected, as after reading a position, there is no waypoint to ring.
    editor.waypoint_row = 0;
    canvas.shapes.clear();
    redraw_lawn();
    EXPECT_TRUE(rings().empty());
}

TEST(clip_upright_hoop, maps_the_second_half_of_the_course_to_the_hoops) {
    // Only points 7 to 12 name a hoop, and they swap within pairs: odd points give point - 5 (7 to
    // 2, 11 to 6), even ones point - 7 (8 to 1, 12 to 5). The points on either side, 0 to 6 and
    // 13, must give 0.
    const int hoops[14] = {0, 0, 0, 0, 0, 0, 0, 2, 1, 4, 3, 6, 5, 0};
    for (int point = 0; point < 14; ++point)
        EXPECT_EQ(clip_upright_hoop(point), hoops[point]) << point;
}

}  // namespace
}  // namespace tavelin
