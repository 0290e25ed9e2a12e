/*
 * Works the controls of the perspective view and checks the point looked at, the angles, their
 * captions and that the picture is drawn again. The fixture attaches a recording canvas to the
 * main window and chooses the view, so a test starts with the view already drawn once. Combo2
 * picks the point looked at, and the Spin2 buttons turn, tilt and move the view; the results are
 * read from `gs.view3d` and `gs.view_state`. The canvas keeps what was drawn until it is emptied,
 * so a test empties it before the step whose redraw it checks.
 */
#include "main_window/perspective_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/lawn_setup.h"
#include "main_window/main_window_fixture.h"
#include "main_window/recording_canvas.h"
#include "main_window/views.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

class perspective_controls : public testing::shown_main_window {
  protected:
    perspective_controls() {
        // Attached before the view is chosen, so that the first drawing is recorded too; the first
        // test checks it without doing anything more.
        tvln_f1.attach_canvas(&canvas);
        tvln_f1.menu_view_3D.click();
    }
    // The window outlives the fixture. This body runs before the member `canvas` is destroyed, so
    // the window is never left pointing at a dead canvas.
    ~perspective_controls() override { tvln_f1.attach_canvas(nullptr); }

    // Whether the view was cleared and drawn again since the record was emptied.
    bool drawn_again() const {
        // A clear alone would also be found if the picture were emptied and nothing drawn, so at
        // least four lines in the line colour are asked for as well.
        return !canvas.of(drawn_shape::clear, tvln_f1.back_colour).empty() &&
               canvas.of(drawn_shape::line, gs.drawing_palette.line_colour).size() >= 4;
    }

    testing::recording_canvas canvas;
};

TEST_F(perspective_controls, choosing_the_view_shows_its_frame_and_draws_it_looking_at_the_centre) {
    auto& w = tvln_f1;
    EXPECT_TRUE(w.Frame4.visible);
    EXPECT_EQ(w.Combo2.list_index, 0);
    EXPECT_DOUBLE_EQ(gs.view3d.centre_x, gs.lawn_geometry.lawn_width / 2);
    EXPECT_DOUBLE_EQ(gs.view3d.centre_y, gs.lawn_geometry.lawn_length / 2);
    EXPECT_TRUE(drawn_again());
    // The view is framed on the point looked at: the peg's foot in the middle of the free area.
    const auto& frame = gs.view_state;
    EXPECT_DOUBLE_EQ(frame.view_x_min, -27.5);
    EXPECT_DOUBLE_EQ(frame.view_x_max, 27.5);
    w.menu_view_plan.click();
    EXPECT_FALSE(w.Frame4.visible);
}

TEST_F(perspective_controls, lists_the_peg_the_balls_and_the_hoops_in_the_words_of_the_laws) {
    // The order gives the entry numbers used in the next test: the peg is 0, ball n is entry n,
    // and hoop n is entry n + 4.
    const std::vector<std::string> association = {"Peg",    "Blue",   "Red",    "Black",
                                                  "Yellow", "Hoop 1", "Hoop 2", "Hoop 3",
                                                  "Hoop 4", "Hoop 5", "Hoop 6"};
    EXPECT_EQ(tvln_f1.Combo2.items, association);

    auto& options = gs.game_options;
    options.laws = usca_laws;
    options.terminology = wicket_and_stake;
    options.ball_colour_set = 2;
    apply_game_options();
    // The options are applied and the view chosen again before the list is read. All eleven
    // entries differ from those above, so one left over from the old list would show.
    tvln_f1.menu_view_3D.click();
    const std::vector<std::string> american = {"Stake",    "Green",    "Pink",     "Brown",
                                               "White",    "Wicket 1", "Wicket 2", "Wicket 3",
                                               "Wicket 4", "Wicket 5", "Wicket 6"};
    EXPECT_EQ(tvln_f1.Combo2.items, american);
}

TEST_F(perspective_controls, looks_at_the_chosen_point_and_draws_again) {
    auto& w = tvln_f1;
    auto& balls = gs.ball_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    balls.ball_x[3] = 20.5;
    balls.ball_y[3] = 12.25;
    struct choice_case {
        int entry;
        double x, y;
    };
    // Entry 5 is given in plain numbers, which also fixes the lawn at 28 by 35. The others follow
    // from its size: entry 7, for example, is (21, 28). No case picks the entry already selected,
    // so each one is a real change, and the last returns to the peg.
    const choice_case cases[] = {
        {5, 7, 7},  // "Hoop 1" on a full lawn: W / 4, L / 5
        {6, W / 4, 4 * L / 5},
        {7, 3 * W / 4, 4 * L / 5},
        {8, 3 * W / 4, L / 5},
        {9, W / 2, 3 * L / 10},
        {10, W / 2, 7 * L / 10},
        {3, 20.5, 12.25},                       // black where it lies
        {1, balls.ball_x[1], balls.ball_y[1]},  // blue at its place off the lawn
        {0, W / 2, L / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        canvas.shapes.clear();
        w.Combo2.set_list_index(c.entry);
        EXPECT_DOUBLE_EQ(gs.view3d.centre_x, c.x);
        EXPECT_DOUBLE_EQ(gs.view3d.centre_y, c.y);
        EXPECT_TRUE(drawn_again());
    }
    // Confirms that the case for Blue did look at a point off the lawn: a chosen ball is followed
    // there and not held to the lawn's edge.
    EXPECT_LT(balls.ball_x[1], 0);
    // With no entry chosen the point stays.
    gs.view3d.centre_x = 3;
    w.Combo2.set_list_index(-1);
    EXPECT_EQ(gs.view3d.centre_x, 3);
}

TEST_F(perspective_controls, turns_tilts_and_moves_within_their_limits_showing_the_angles) {
    auto& w = tvln_f1;
    auto& view = gs.view_state;
    auto& centre = gs.view3d;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    struct step_case {
        int index, direction;  // -1 down, +1 up
        double before, after;
    };
    // Direction goes by 5 and wraps, so 0 down gives 355 and 355 up gives 0. Tilt stays within 0
    // to 90, by 5 below 80 and by 1 above it; at 80 itself the step depends on the way, 75 down
    // but 81 up. The centre moves by 1 and stops at the lawn's edges, so W - 0.5 goes only to W.
    const step_case cases[] = {
        {0, -1, 0, 355},     {0, +1, 355, 0}, {0, +1, 100, 105},
        {0, -1, 5, 0},       {1, -1, 80, 75}, {1, +1, 80, 81},
        {1, -1, 81, 80},     {1, +1, 90, 90}, {1, -1, 0, 0},
        {1, +1, 75, 80},     {1, +1, 0, 5},   {1, -1, 90, 89},
        {2, -1, 0, 0},       {2, +1, W, W},   {2, -1, 10, 9},
        {2, +1, W - 0.5, W}, {3, +1, L, L},   {3, -1, 0.5, 0},
        {3, +1, 17.5, 18.5}, {2, +1, -1, 0},  // from a ball's place off the lawn back onto it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Spin2(" << c.index << ") " << c.direction << " from " << c.before);
        // Points at the four live values in the order of the Spin2 indices, so one index picks
        // both the button and the value it changes.
        double* value[] = {&view.view_direction, &view.view_tilt, &centre.centre_x,
                           &centre.centre_y};
        *value[c.index] = c.before;
        canvas.shapes.clear();
        auto& button = w.Spin2[static_cast<std::size_t>(c.index)];
        if (c.direction < 0)
            button.on_spin_down();
        else
            button.on_spin_up();
        EXPECT_DOUBLE_EQ(*value[c.index], c.after);
        // Both captions are checked after every step, so a step that moves the centre must leave
        // the angles shown correctly too.
        EXPECT_EQ(w.Panel3D10[0].caption, std::to_string(static_cast<int>(view.view_direction)));
        EXPECT_EQ(w.Panel3D10[1].caption, std::to_string(static_cast<int>(view.view_tilt)));
        EXPECT_TRUE(drawn_again());
    }
    // From the default the tilt runs up by fives to 80 and by ones above it.
    view.view_tilt = 0;
    std::vector<double> tilts;
    for (int i = 0; i < 28; ++i) {
        Spin2_SpinUp(1);
        tilts.push_back(view.view_tilt);
    }
    // Sixteen steps of 5 reach 80 at index 15, ten steps of 1 reach 90 at index 25, and the last
    // two steps stay there.
    EXPECT_EQ(tilts[15], 80);
    EXPECT_EQ(tilts[16], 81);
    EXPECT_EQ(tilts[25], 90);
    EXPECT_EQ(tilts[27], 90);
}

TEST_F(perspective_controls, a_redraw_of_the_window_draws_the_view_and_a_new_game_resets_it) {
    auto& view = gs.view_state;
    // None of these three values is the one a new game sets, so the reset below cannot pass
    // unnoticed. They are written directly, and the redraw has to pick them up from the state.
    view.view_direction = 270;
    view.view_tilt = 30;
    gs.view3d.centre_x = 2;
    canvas.shapes.clear();
    redraw_lawn();
    EXPECT_TRUE(drawn_again());
    apply_game_options();
    EXPECT_EQ(view.view_direction, 355);
    EXPECT_EQ(view.view_tilt, 80);
    EXPECT_EQ(gs.view3d.centre_x, gs.lawn_geometry.lawn_width / 2);
    EXPECT_EQ(tvln_f1.Panel3D10[0].caption, "355");
    EXPECT_EQ(tvln_f1.Panel3D10[1].caption, "80");
}

}  // namespace
}  // namespace tavelin
