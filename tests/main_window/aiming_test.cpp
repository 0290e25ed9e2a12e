#include "main_window/aiming.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>

#include "laws/placement_checks.h"
#include "main_window/mouse_play_fixture.h"
#include "main_window/recording_canvas.h"
#include "main_window/three_quarter_view.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class aiming : public testing::mouse_play_test {
  protected:
    aiming() { tvln_f1.attach_canvas(&canvas); }
    ~aiming() override { tvln_f1.attach_canvas(nullptr); }

    // Blue in play at (10, 10) with its single-ball stroke due.
    static void blue_to_play() {
        testing::place_ball(1, 10, 10);
        start_turn(1);
    }
    std::size_t polygons_in(long colour) const {
        return canvas.of(testing::drawn_shape::polygon, colour).size();
    }

    testing::recording_canvas canvas;
};

TEST_F(aiming, the_pointer_shows_where_a_click_on_the_lawn_is_possible) {
    auto& w = tvln_f1;
    struct pointer_case {
        double x, y;
        int pointer;
    };
    const pointer_case plan_cases[] = {
        {-1, 5, ui::cross_pointer},
        {29, 36, ui::cross_pointer},
        {-1.01, 5, ui::no_drop_pointer},
        {5, 36.01, ui::no_drop_pointer},
    };
    for (const auto& c : plan_cases) {
        point_at(c.x, c.y);
        EXPECT_EQ(w.mouse_pointer, c.pointer) << c.x << " " << c.y;
    }
    EXPECT_EQ(w.plan_view.pointer_x, 29);  // the last point within a yard of the lawn
    EXPECT_EQ(w.plan_view.pointer_y, 36);
    EXPECT_TRUE(canvas.shapes.empty());

    w.menu_view_three_quarter.click();
    const plane_point inside = lawn_to_three_quarter(5, 5);
    point_at(inside.x, inside.y);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    EXPECT_EQ(w.plan_view.pointer_x, inside.x);
    const plane_point edge = lawn_to_three_quarter(0, 5);
    point_at(edge.x, edge.y);
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);

    w.menu_view_3D.click();
    point_at(0, 0);
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);
    w.menu_view_directx.click();
    point_at(0, 0);
    EXPECT_EQ(w.mouse_pointer, ui::default_pointer);
    w.menu_view_plan.click();
    gs.turn_state.next_shot_state = game_over;
    point_at(5, 5);
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);
}

TEST_F(aiming, the_mallet_head_follows_a_clear_aim_behind_the_ball) {
    auto& w = tvln_f1;
    blue_to_play();
    const long mallet = gs.drawing_palette.mallet_colour;
    const long lawn = gs.drawing_palette.lawn_colour;
    canvas.shapes.clear();
    point_at(10, 15);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    EXPECT_DOUBLE_EQ(w.mallet_angle, 0);
    EXPECT_EQ(polygons_in(mallet), 1u);
    EXPECT_EQ(polygons_in(lawn), 0u);
    // The head's face lies two radii behind the ball's centre.
    const auto head = canvas.of(testing::drawn_shape::polygon, mallet)[0];
    const auto face = canvas.to_pixels(10, 10 - 2 * R());
    EXPECT_EQ((head.points[0].y + head.points[1].y) / 2, face.y);

    canvas.shapes.clear();
    point_at(15, 10);
    EXPECT_DOUBLE_EQ(w.mallet_angle, pi / 2);
    EXPECT_EQ(polygons_in(lawn), 1u);  // the old head erased
    EXPECT_EQ(polygons_in(mallet), 1u);
    for (int b = 1; b <= 4; ++b) {
        const auto outlines =
            canvas.of(testing::drawn_shape::circle, gs.ball_state.ball_colours[b]);
        ASSERT_EQ(outlines.size(), 1u) << b;
        EXPECT_EQ(outlines[0].fill, ui::default_colour) << b;
    }
    EXPECT_EQ(canvas.of(testing::drawn_shape::box, gs.drawing_palette.line_colour).size(), 1u);
}

TEST_F(aiming, an_impeded_swing_is_named_in_the_log_and_refuses_the_click) {
    auto& w = tvln_f1;
    blue_to_play();
    testing::place_ball(2, 10, 9);
    point_at(10, 15);
    EXPECT_EQ(w.Text2.text, "Mallet impeded by Red ball");
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);
    EXPECT_EQ(w.mallet_angle, -1);
    EXPECT_EQ(polygons_in(gs.drawing_palette.mallet_colour), 0u);
    person_mouse_down(ui::left_button, 0, 10, 15);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(y_of(1), 10);

    // A clear aim takes the refusal out of the log, but no other text.
    point_at(10, 5);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    EXPECT_TRUE(w.Text2.text.empty());
    w.Text2.set_text("Red ball 1 yard away");
    point_at(12, 5);
    EXPECT_EQ(w.Text2.text, "Red ball 1 yard away");
    // While the swing stays impeded every movement writes the refusal again.
    point_at(10, 15);
    w.Text2.set_text("something else");
    point_at(10.1, 15);
    EXPECT_EQ(w.Text2.text, "Mallet impeded by Red ball");
}

// Blue against the south of the peg, the other balls touching it west, north-west and east: every
// swing is impeded, and then none is, as the game could not go on otherwise.
TEST_F(aiming, a_ball_hemmed_in_on_every_side_may_still_be_played) {
    auto& w = tvln_f1;
    const double peg_y = 17.5, two_R = 2 * R() + 0.001;
    const double y = peg_y - gs.equipment_dimensions.peg_radius - R() - 0.001;
    testing::place_ball(1, 14, y);
    testing::place_ball(2, 14 - two_R, y);
    testing::place_ball(3, 14 + two_R, y);
    testing::place_ball(4, 14, y - two_R);
    start_turn(1);
    ASSERT_FALSE(mallet_can_swing_somewhere(1, 14, y));
    w.Text1[0].set_text("2");
    w.Text1[1].set_text("0");
    click(20, y + 3);
    EXPECT_FALSE(w.Text2.text.starts_with("Mallet")) << w.Text2.text;
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_NE(x_of(1), 14);
}

// Blue north of the peg croquets Red north of it; Black and Yellow touch Blue south-east and
// south-west.  Only swings southwards are free, and a croquet stroke may not go there: every
// swing it may take is allowed.
TEST_F(aiming, a_croquet_stroke_hemmed_in_on_every_side_it_may_take_may_still_be_played) {
    auto& w = tvln_f1;
    const double gap = 2 * R() + 0.001;
    const double y = 17.5 + gs.equipment_dimensions.peg_radius + R() + 0.001;
    testing::place_ball(1, 14, y);
    testing::place_ball(2, 14, y + gap);
    for (const auto& [b, bearing] : {std::pair{3, 125.0}, std::pair{4, 235.0}}) {
        const double a = bearing * pi / 180;
        testing::place_ball(b, 14 + gap * std::sin(a), y + gap * std::cos(a));
    }
    start_turn(1);
    gs.turn_state.next_shot_state = croquet_stroke;
    gs.turn_state.croqueted_ball = 2;
    ASSERT_TRUE(mallet_can_swing_somewhere(1, 14, y));
    ASSERT_FALSE(mallet_can_swing_somewhere(1, 14, y, 0, pi / 2));
    point_at(15, y + 3);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    // A single-ball stroke from there has its free swings, and the others stay refused.
    gs.turn_state.next_shot_state = single_ball_stroke;
    point_at(15, y + 3);
    EXPECT_EQ(w.mouse_pointer, ui::no_drop_pointer);
}

TEST_F(aiming, no_mallet_is_drawn_unless_a_stroke_is_due) {
    auto& w = tvln_f1;
    blue_to_play();
    for (int state : {awaiting_ball, place_for_croquet, new_ball_placed, replace_on_line}) {
        gs.turn_state.next_shot_state = state;
        point_at(10, 15);
        EXPECT_EQ(w.mouse_pointer, ui::cross_pointer) << state;
    }
    gs.turn_state.next_shot_state = croquet_stroke;
    w.Frame6.visible = true;
    point_at(10, 15);
    EXPECT_EQ(w.mouse_pointer, ui::cross_pointer);
    EXPECT_EQ(w.mallet_angle, -1);
    EXPECT_TRUE(canvas.of(testing::drawn_shape::polygon, gs.drawing_palette.mallet_colour).empty());
    w.Frame6.visible = false;
    point_at(10, 15);
    EXPECT_EQ(w.mallet_angle, 0);
}

}  // namespace
}  // namespace tavelin
