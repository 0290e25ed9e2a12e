#include "laws/golf_offside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "laws/offside_window.h"
#include "laws/replacement.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "support/offside_script.h"

namespace tavelin {
namespace {

using testing::offside_offer;
using testing::place_ball;
using testing::scripted_offside;

// A golf game in which Blue's stroke has just scored a hoop and every ball is for hoop 2; the balls
// stand in a row across the south of the lawn, all exempt from the offside rule (as the scorer
// and the balls touching it are) until a test says otherwise.
class golf_offside : public testing::stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        play_game(wcf_golf_laws, golf_13);
        auto& balls = gs.ball_state;
        balls.ball_side = {0, 1, 2, 1, 2};
        balls.ball_player = {0, 1, 2, 1, 2};
        for (int b = 1; b <= 4; ++b) {
            place_ball(b, 2.0 * b, 1);
            balls.last_roqueted[b] = 3;
            balls.responsible_side[b] = balls.ball_side[b];
        }
        for_point(2);
        tvln_f1.Text2.text.clear();
    }

    static void for_point(int e) { gs.ball_state.next_point.fill(e); }
    // Ball b where a stroke of its own side left it, not exempt.
    static void left_at(int b, double x, double y) {
        place_ball(b, x, y);
        gs.ball_state.last_roqueted[b] = 0;
    }
    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static double x_of(int b) { return gs.ball_state.ball_x[b]; }
    static double y_of(int b) { return gs.ball_state.ball_y[b]; }
    static int status(int b) { return gs.ball_state.ball_status[b]; }
};

// Which balls are offside depends on the next hoop: beyond the halfway line toward it (the line
// itself included) and within reach of it; the halfway point proposed is the next hoop's side.
TEST_F(golf_offside, offside_balls_by_the_next_hoop) {
    struct {
        const char* name;
        int e;
        double fx, dx, fy, dy;  // Black at (fx W + dx, fy L + dy)
        int last_roqueted;
        bool moved_by_other_side;
        bool offered, west;
    } const cases[] = {
        {"hoop 2, on the halfway line", 2, 0.25, 0, 0.5, 0, 0, false, true, true},
        {"hoop 2, short of the halfway line", 2, 0.25, 0, 0.5, -0.01, 0, false, false, false},
        {"hoop 2, beyond the line but out of reach", 2, 1, -0.5, 0.5, 1, 0, false, false, false},
        {"hoop 3", 3, 0.5, 0, 0.8, 0, 0, false, true, false},
        {"hoop 4", 4, 0.75, 0, 0.5, 0, 0, false, true, false},
        {"hoop 5", 5, 0.625, 0, 0.3, 0, 0, false, true, true},
        {"hoop 5, east of its line", 5, 0.625, 0.01, 0.3, 0, 0, false, false, false},
        {"1-back", 7, 0.375, 0, 0.8, 0, 0, false, true, true},
        {"the scorer or a ball touching it", 2, 0.25, 0, 0.8, -1, 3, false, false, false},
        {"moved by a ball of the other side", 2, 0.25, 0, 0.8, -1, 1, false, false, false},
        {"moved by the other side's stroke", 2, 0.25, 0, 0.8, -1, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_offside offside(fake);
        fake.shown_windows.clear();
        for_point(c.e);
        left_at(3, c.fx * W() + c.dx, c.fy * L() + c.dy);
        gs.ball_state.last_roqueted[3] = c.last_roqueted;
        gs.ball_state.responsible_side[3] = c.moved_by_other_side ? 2 : 1;
        playing_for_next_hoop();
        if (c.offered) {
            ASSERT_EQ(offside.shown.size(), 1u);
            EXPECT_EQ(offside.shown[0], (std::vector<offside_offer>{{3, c.west}}));
            EXPECT_EQ(x_of(3), c.west ? 0 : W());
            EXPECT_EQ(y_of(3), L() / 2);
        } else {
            EXPECT_TRUE(offside.shown.empty());
            EXPECT_TRUE(fake.shown_windows.empty());
        }
        gs.ball_state.responsible_side[3] = 1;
    }
}

// One row per offside ball, stacked from the top whichever balls they are; unticking a row's box
// hides the owner's choice, and that ball stays where it lies.
TEST_F(golf_offside, the_rows_follow_the_offside_balls) {
    auto& w = tvln_f11;
    left_at(1, W() / 4, 0.8 * L());
    left_at(4, W() / 4 + 1, 0.8 * L());
    std::vector<double> tops, frame_tops;
    bool returned_choice_hidden = false;
    fake.modal_scripts["tvln_f11"] = [&](ui::window_model&) {
        tops.clear();
        frame_tops.clear();
        for (std::size_t d = 1; d <= 4; ++d) {
            EXPECT_EQ(w.Check1[d].visible, w.SSPanel1[d].visible);
            if (!w.SSPanel1[d].visible) continue;
            EXPECT_EQ(w.SSPanel1[d].caption, gs.ball_state.ball_colour_names[d]);
            EXPECT_EQ(w.Check1[d].value, 1);
            EXPECT_TRUE(w.Frame1[d].visible);
            EXPECT_EQ(w.Check1[d].top, w.SSPanel1[d].top);
            tops.push_back(w.SSPanel1[d].top);
            frame_tops.push_back(w.Frame1[d].top);
        }
        if (w.SSPanel1[1].visible) {
            w.Check1[1].set_value(0);
            returned_choice_hidden = !w.Frame1[1].visible;
        }
        w.SSCommand1.click();
    };
    playing_for_next_hoop();
    EXPECT_EQ(tops, (std::vector<double>{950, 1550}));
    EXPECT_EQ(frame_tops, (std::vector<double>{850, 1450}));
    EXPECT_EQ(w.SSFrame1.height, 2200);
    EXPECT_EQ(w.SSCommand1.top, 2350);
    EXPECT_EQ(w.height, 3300);
    EXPECT_EQ(w.top, (fake.screen.height * ui::twips_per_pixel - 3300) / 2);
    EXPECT_TRUE(returned_choice_hidden);
    EXPECT_EQ(x_of(1), W() / 4);  // declined
    EXPECT_EQ(x_of(4), 0);
    EXPECT_FALSE(w.visible);

    // The next showing starts from no rows: Yellow alone takes the first.
    gs.ball_state.last_roqueted[1] = 3;
    left_at(4, W() / 4 + 1, 0.8 * L());
    playing_for_next_hoop();
    EXPECT_EQ(tops, (std::vector<double>{950}));
    EXPECT_FALSE(w.SSPanel1[1].visible);
    EXPECT_EQ(w.height, 2700);
}

// A ball whose halfway point is taken waits off the lawn, at that point, and comes back in the
// first replacement after a stroke that finds nothing in its way, even with no ball to replace.
TEST_F(golf_offside, a_ball_on_a_taken_spot_waits_and_comes_back) {
    scripted_offside offside(fake);
    left_at(1, W() / 4, 0.8 * L());
    left_at(3, W() / 4 + 1, 0.8 * L());
    playing_for_next_hoop();
    EXPECT_EQ(offside.shown[0], (std::vector<offside_offer>{{1, true}, {3, true}}));
    EXPECT_EQ(status(1), in_play);
    EXPECT_EQ(status(3), temporarily_removed);
    EXPECT_EQ(x_of(3), 0);
    EXPECT_EQ(y_of(3), L() / 2);

    // Red plays; Blue still stands on the spot.
    gs.turn_state.striker = 2;
    place_ball(2, 10, 10);
    replace_balls_after_stroke();
    EXPECT_EQ(status(3), temporarily_removed);
    EXPECT_EQ(tvln_f1.Text2.text, "");

    // Blue plays away from it.
    gs.turn_state.striker = 1;
    place_ball(1, 5, L() / 2);
    replace_balls_after_stroke();
    EXPECT_EQ(status(3), in_play);
    EXPECT_EQ(x_of(3), 0);
    EXPECT_EQ(y_of(3), L() / 2);
    EXPECT_EQ(tvln_f1.Text2.text, "\r\nBlack replaced in it's proper position");
}

// The spot is taken by the balls that stay where they are, whatever their numbers, and by the
// balls returned before; a ball leaving the spot for another halfway point does not take it.
TEST_F(golf_offside, whether_a_halfway_point_is_taken) {
    struct {
        const char* name;
        bool black_offside, black_west;
        int blue_status;
    } const cases[] = {
        {"Black stays on the spot", false, false, temporarily_removed},
        {"Black leaves it for the east", true, false, in_play},
        {"Black comes to it after Blue", true, true, in_play},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_offside offside(fake);
        offside.west[3] = c.black_west;
        left_at(1, W() / 4, 0.8 * L());
        left_at(3, 0.1, L() / 2 + 0.1);
        gs.ball_state.last_roqueted[3] = c.black_offside ? 0 : 3;
        playing_for_next_hoop();
        EXPECT_EQ(status(1), c.blue_status);
        EXPECT_EQ(x_of(1), 0);
        if (c.black_offside) {
            EXPECT_EQ(status(3), c.black_west ? temporarily_removed : in_play);
        }
    }
}

// For a side the computer plays, the window shows its proposals for two seconds and takes them.
TEST_F(golf_offside, a_computer_player_returns_every_ball_as_proposed) {
    gs.player_entry.player_auto[1] = -1;
    for_point(3);
    left_at(1, 0.75 * W(), 0.8 * L() - 1);
    left_at(2, 0.75 * W() - 1, 0.8 * L());
    fake.shown_windows.clear();
    const int pumps = fake.pumps;
    const auto before = fake.clock_ms;
    playing_for_next_hoop();  // no script: a modal showing would fail
    EXPECT_EQ(fake.shown_windows, std::vector<std::string>{"tvln_f11"});
    EXPECT_EQ(fake.pumps, pumps + 1);
    EXPECT_GE(fake.clock_ms - before, 2000u);
    EXPECT_FALSE(tvln_f11.visible);
    EXPECT_EQ(x_of(1), W());
    EXPECT_EQ(status(1), in_play);
    EXPECT_EQ(x_of(2), W());
    EXPECT_EQ(status(2), temporarily_removed);
}

}  // namespace
}  // namespace tavelin
