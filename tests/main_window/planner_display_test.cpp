#include "main_window/planner_display.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "main_window/startup.h"
#include "main_window/main_window.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

using planner_display = testing::game_test;

// The plan's listing replaces the log and its lists fill the four list boxes, the sorted ones in
// the order of their text; the snapshot takes the Ball buttons as they stand.
TEST_F(planner_display, the_plan_fills_the_log_and_the_lists) {
    start_program({});
    testing::lay_out_test_lawn();
    testing::clear_lawn();
    gs.turn_state.number_of_turns = 5;
    for (int b = 1; b <= 4; ++b) testing::place_ball(b, 4 + 5 * b, 10);
    for (int b = 1; b <= 4; ++b) tvln_f1.Ball[b].enabled = b == 2;
    const plan_snapshot snapshot = planner_snapshot();
    EXPECT_TRUE(snapshot.ball_enabled[2]);
    EXPECT_FALSE(snapshot.ball_enabled[1]);
    EXPECT_EQ(snapshot.ball_x, gs.ball_state.ball_x);

    tvln_f1.Text2.text = "old log";
    const stroke_plan plan = a_find_best_stroke(snapshot);
    show_plan(plan);
    EXPECT_EQ(tvln_f1.Text2.text, plan.log_text());
    EXPECT_EQ(tvln_f1.Text2.font_name, "Courier");
    EXPECT_EQ(tvln_f1.Text2.font_size, 8);
    const auto lines = plan.lists.list_box_lines();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tvln_f1.List1[i].items, lines[i]) << i;
    // Shown again, the lists are replaced, not added to.
    show_plan(plan);
    EXPECT_EQ(tvln_f1.List1[1].items, lines[1]);
}

}  // namespace
}  // namespace tavelin
