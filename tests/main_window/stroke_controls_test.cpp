#include "main_window/stroke_controls.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class stroke_controls : public testing::game_test {};

TEST_F(stroke_controls, the_jump_angle_is_offered_only_for_a_single_ball_stroke) {
    struct jump_case {
        int laws, is_golf, state;
        bool visible;
    };
    const jump_case cases[] = {
        {1, 0, single_ball_stroke, true},  {1, 0, lift_placement, true},
        {1, 0, croquet_stroke, false},     {1, 0, new_ball_placed, false},
        {3, -1, single_ball_stroke, true}, {3, -1, awaiting_ball, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("laws " + std::to_string(c.laws) + ", state " + std::to_string(c.state));
        gs.game_options.laws = c.laws;
        gs.game_options.is_golf_game = c.is_golf;
        gs.turn_state.next_shot_state = c.state;
        tvln_f1.Text1[1].text = "12";
        gauges();
        EXPECT_EQ(tvln_f1.Gauge1[1].visible, c.visible);
        EXPECT_EQ(tvln_f1.Text1[1].visible, c.visible);
        EXPECT_EQ(tvln_f1.Spin1[1].visible, c.visible);
        EXPECT_EQ(tvln_f1.Text1[1].text, c.visible ? "12" : "0");
    }
}

TEST_F(stroke_controls, golf_under_other_laws_leaves_the_jump_controls_alone) {
    gs.game_options.laws = usca_laws;
    gs.game_options.is_golf_game = -1;
    gs.turn_state.next_shot_state = croquet_stroke;
    tvln_f1.Gauge1[1].visible = true;
    tvln_f1.Text1[1].text = "12";
    gauges();
    EXPECT_TRUE(tvln_f1.Gauge1[1].visible);
    EXPECT_EQ(tvln_f1.Text1[1].text, "12");
}

}  // namespace
}  // namespace tavelin
