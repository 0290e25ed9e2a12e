#include "computer_player/golf_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/course_table.h"
#include "golf_fixture.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "tests/main_window/recording_canvas.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class golf_search : public testing::golf_test {
  protected:
    // An American golf game with ball 1 for the stake, `d` yards from the peg so that the peg
    // lies at the bearing `degrees` from the ball.
    void ball_for_the_stake(double d, double degrees) {
        play(usca_laws, golf_13);
        gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
        const double a = degrees * pi / 180;
        put(1, peg_centre().x - d * std::sin(a), peg_centre().y - d * std::cos(a));
    }
    std::optional<golf_stroke> search(int b = 1) {
        return search_single_ball_stroke(b, checks, &straight_line_stroke);
    }
    static void expect_aim(const golf_stroke& stroke, int degrees) {
        const double a = degrees * pi / 180;
        EXPECT_DOUBLE_EQ(stroke.aim_x, gs.ball_state.ball_x[1] + 0.01 * std::sin(a));
        EXPECT_DOUBLE_EQ(stroke.aim_y, gs.ball_state.ball_y[1] + 0.01 * std::cos(a));
    }
};

TEST_F(golf_search, the_trial_strengths_are_the_tenth_powers_of_ten_to_two_decimals) {
    const char* const texts[] = {"1.00",  "1.26",  "1.58",  "2.00", "2.51",  "3.16",
                                 "3.98",  "5.01",  "6.31",  "7.94", "10.00", "12.59",
                                 "15.85", "19.95", "25.12", "31.62"};
    for (int i = 0; i < golf_strengths; ++i) EXPECT_EQ(golf_strength_text(i), texts[i]) << i;
}

// The highest score wins; of equal scores the smaller bearing, then the weaker strength; a table
// of zeros (every swing impeded) gives bearing 0 at the weakest strength.
TEST_F(golf_search, ties_go_to_the_smaller_bearing_then_the_weaker_strength) {
    golf_score_table scores{};
    auto best = best_golf_trial(scores);
    EXPECT_EQ(best.bearing_index, 0);
    EXPECT_EQ(best.strength_index, 0);

    scores[40][9] = scores[40][3] = scores[70][0] = 1.5;
    best = best_golf_trial(scores);
    EXPECT_EQ(best.bearing_index, 40);
    EXPECT_EQ(best.strength_index, 3);

    for (auto& row : scores) row.fill(-5);
    scores[89][15] = -4;
    best = best_golf_trial(scores);
    EXPECT_EQ(best.bearing_index, 89);
    EXPECT_EQ(best.strength_index, 15);
}

bool swing_impeded(int, double, double, double, std::string& text) {
    text = "Mallet impeded by the peg";
    return false;
}

// The chosen bearing, strength, aim and score.  5.01 yards from the peg at a trial bearing, only
// the trial of that bearing and strength stops within a tenth of a yard of it.  With the peg due
// west, 1 yard off, the trials at 268 and 272 degrees both stop that near and score 1: the
// smaller bearing wins.  With every swing impeded nothing is tried and every score stays 0.
TEST_F(golf_search, the_best_trial_is_chosen_and_aimed_along_its_bearing) {
    struct {
        double distance, peg_bearing;
        bool impeded;
        int bearing;
        const char* strength;
        double score;
        int trials;
    } const cases[] = {
        {5.01, 272, false, 272, "5.01", 1, 1440},
        // The peg a yard behind the ball impedes the swing on the 8 bearings round due east.
        {1, 270, false, 268, "1.00", 1, 1440 - 8 * golf_strengths},
        {5.01, 272, true, 0, "1.00", 0, 0},
    };
    for (const auto& c : cases) {
        ball_for_the_stake(c.distance, c.peg_bearing);
        checks = play_lawn_checks();
        if (c.impeded) checks.mallet_is_clear = &swing_impeded;
        straight_strokes = 0;
        fake.pumps = 0;
        const auto stroke = search();
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->bearing_degrees, c.bearing);
        EXPECT_EQ(stroke->strength, c.strength);
        EXPECT_EQ(stroke->score, c.score);
        expect_aim(*stroke, c.bearing);
        EXPECT_EQ(straight_strokes, c.trials);
        EXPECT_EQ(fake.pumps, golf_bearings);
    }
}

// On a slow lawn whose longest stroke is 5 yards, the 7.94-yard trial that would reach the stake
// is not tried: the window would refuse its strength, and the computer would try it again and
// again.  The stroke chosen is one of the strengths the lawn allows.
TEST_F(golf_search, only_strengths_the_lawn_allows_are_tried) {
    ball_for_the_stake(7.94, 272);
    gs.lawn_friction.mu_sliding = gs.lawn_friction.mu_rolling = 2.1;
    update_max_distance_gauge();
    ASSERT_EQ(gs.lawn_friction.max_hit_distance, 5);
    const auto stroke = search();
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->strength, "3.98");
    EXPECT_EQ(straight_strokes, golf_bearings * 7);  // 1.00 to 3.98 yards
}

// The stop button, seen when events are let through before the third bearing: no stroke, and
// the game as it was.
TEST_F(golf_search, the_stop_button_ends_the_search_at_the_next_bearing) {
    ball_for_the_stake(5.01, 272);
    const shared_state before = gs;
    fake.on_pump = [this] {
        if (fake.pumps == 3) gs.run_control.stop_requested = 1;
    };
    EXPECT_FALSE(search());
    EXPECT_EQ(straight_strokes, 2 * golf_strengths);
    gs.run_control.stop_requested = 0;
    EXPECT_TRUE(gs == before);
}

// Show thinking on in the plan view: every trial's resting place as a dot in the ball's colour,
// ringed when it scores, drawn and shown once per bearing; the log ends with the last trial.
// Off, or in another view, nothing is drawn and the log is left alone.
TEST_F(golf_search, the_thinking_is_drawn_once_per_bearing_in_the_plan_view) {
    ball_for_the_stake(5.01, 272);
    testing::recording_canvas lawn;
    tvln_f1.attach_canvas(&lawn);
    const long blue = gs.ball_state.ball_colours[1];
    gs.display_settings.show_thinking = 1;
    menu_view_plan_Click();
    lawn.shapes.clear();
    fake.refreshed_windows.clear();
    search();
    EXPECT_EQ(lawn.of(testing::drawn_shape::point, blue).size(), 1440u);
    EXPECT_FALSE(lawn.of(testing::drawn_shape::circle, blue).empty());
    EXPECT_EQ(fake.refreshed_windows.size(), 90u);
    // The last trial, bearing 356 at 31.62 yards, leaves the lawn and scores nothing.
    EXPECT_EQ(tvln_f1.Text2.text, " 356  31.62\r\nScore=0");

    struct {
        int show_thinking;
        void (*view)();
    } const silent[] = {{0, &menu_view_plan_Click}, {1, &menu_view_three_quarter_Click}};
    for (const auto& c : silent) {
        gs.display_settings.show_thinking = c.show_thinking;
        c.view();
        lawn.shapes.clear();
        tvln_f1.Text2.text = "the last stroke's log";
        search();
        EXPECT_TRUE(lawn.shapes.empty());
        EXPECT_EQ(tvln_f1.Text2.text, "the last stroke's log");
    }
    tvln_f1.attach_canvas(nullptr);
}

}  // namespace
}  // namespace tavelin
