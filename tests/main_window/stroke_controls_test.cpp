/*
 * Drives the main window's stroke controls through their event handlers and checks that text
 * boxes, gauges, spin buttons, croquet options and command buttons keep in step. Index 0 of Text1,
 * Gauge1 and Spin1 belongs to the strength and index 1 to the jump angle, while Text3 holds the
 * croquet ratio. A text set in a box moves its gauge, and gauge clicks and spin steps write back
 * into the box. What is shown also depends on the game state in gs, which must be set before
 * gauges or button_set is called.
 */
#include "main_window/stroke_controls.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class stroke_controls : public testing::game_test {
  protected:
    // The gauge clicks, the clamped texts and the spin steps below all count on 94 as the top of
    // the strength range.
    void SetUp() override { tvln_f1.Gauge1[0].max = 94; }
    static std::string& strength() { return tvln_f1.Text1[0].text; }
    static std::string& jump() { return tvln_f1.Text1[1].text; }
};

// The computer's strength and ratio show as a person would type them, in at most four
// characters, while a stroke takes them exactly; a text typed over them counts as it reads.
TEST_F(stroke_controls, the_computers_values_show_in_the_boxes_format_and_stay_exact) {
    struct shown_case {
        double value;
        const char* text;
    } const cases[] = {
        {23.950291, "24"}, {41.47, "41.5"}, {9.996, "10"},     {9.949, "9.95"},
        {0.5, "0.5"},      {123.4, "123"},  {3.14159, "3.14"}, {0, "0"},
    };
    // The four characters include the point, so 41.47 is rounded to 41.5 and 123.4 to 123. Zeros
    // left at the end go, and so does a bare point: 9.996 rounds up to 10, not 10.0.
    for (const auto& c : cases) EXPECT_EQ(stroke_box_text(c.value), c.text) << c.value;

    write_exact_strength(23.950291);
    write_exact_ratio(3.14159);
    EXPECT_EQ(strength(), "24");
    EXPECT_EQ(tvln_f1.Text3.text, "3.14");
    EXPECT_EQ(tvln_f1.Gauge1[0].value, 24);
    // The box reads 24, yet the stroke gets the exact value, because the text is still the one
    // that write_exact_strength put there.
    EXPECT_EQ(strength_in_box(), 23.950291);
    EXPECT_EQ(ratio_in_box(), 3.14159);
    // Typed again as it was shown, the text is what counts.
    for (const char* typed : {"2", "24"}) tvln_f1.Text1[0].set_text(typed);
    // Typed key by key, the text passes through "3." before it reads 3.14 again. That change is
    // enough to drop the stored 3.14159.
    for (const char* typed : {"3.", "3.14"}) tvln_f1.Text3.set_text(typed);
    EXPECT_EQ(strength_in_box(), 24);
    EXPECT_EQ(ratio_in_box(), 3.14);
}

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
        // The flag is a number, with -1 for true and 0 for false.
        gs.game_options.is_golf_game = c.is_golf;
        gs.turn_state.next_shot_state = c.state;
        tvln_f1.Text1[1].text = "12";
        gauges();
        EXPECT_EQ(tvln_f1.Gauge1[1].visible, c.visible);
        EXPECT_EQ(tvln_f1.Text1[1].visible, c.visible);
        EXPECT_EQ(tvln_f1.Spin1[1].visible, c.visible);
        // Hiding the box also sets it to 0, or the 12 typed earlier would remain as an angle that
        // the player can no longer see.
        EXPECT_EQ(tvln_f1.Text1[1].text, c.visible ? "12" : "0");
    }
}

TEST_F(stroke_controls, golf_under_other_laws_leaves_the_jump_controls_alone) {
    gs.game_options.laws = usca_laws;
    gs.game_options.is_golf_game = -1;
    gs.turn_state.next_shot_state = croquet_stroke;
    // Set by hand to a state that a croquet stroke takes away in the test above, so that any
    // change made by gauges would show.
    tvln_f1.Gauge1[1].visible = true;
    tvln_f1.Text1[1].text = "12";
    gauges();
    EXPECT_TRUE(tvln_f1.Gauge1[1].visible);
    EXPECT_EQ(tvln_f1.Text1[1].text, "12");
}

TEST_F(stroke_controls, a_gauge_click_writes_the_value_under_it_from_1_to_the_maximum) {
    auto& w = tvln_f1;
    struct click_case {
        int index;
        double x;  // twips from the gauge's left
        const char* text;
    };
    const double width = w.Gauge1[0].width;
    // The scale runs between margins of 15 twips. Halfway along it the strength is 94 / 2 = 47,
    // and a quarter of the way along the jump gauge, which ends at 40, the angle is 10. A click on
    // the left edge gives 1 and not 0, and one in the right margin still gives the maximum.
    const click_case cases[] = {
        {0, 0, "1"},
        {0, width, "94"},
        {0, 15 + (width - 30) / 2, "47"},
        {1, width - 15, "40"},
        {1, 15 + (width - 30) / 4, "10"},
    };
    for (const auto& c : cases) {
        w.Gauge1[static_cast<std::size_t>(c.index)].on_mouse_down(ui::left_button, 0, c.x, 100);
        EXPECT_EQ(w.Text1[static_cast<std::size_t>(c.index)].text, c.text) << c.x;
        EXPECT_EQ(w.focus, &w.Text1[static_cast<std::size_t>(c.index)]);
    }
    // Writing the box moved the gauge in turn. The last strength click was the one in the middle,
    // and the two jump clicks after it left this gauge alone.
    EXPECT_EQ(w.Gauge1[0].value, 47);
}

TEST_F(stroke_controls, the_gauge_follows_its_box_without_correcting_the_text) {
    auto& w = tvln_f1;
    // Halves go to the even number, so 12.5 gives 12 and 13.5 gives 14. A text without a number
    // counts as 0, and 250 stops the gauge at 94 while the box keeps what was typed.
    const std::pair<const char*, int> cases[] = {{"12.5", 12}, {"13.5", 14}, {"0", 0},
                                                 {"", 0},      {"250", 94},  {".", 0}};
    for (const auto& [text, value] : cases) {
        w.Text1[0].set_text(text);
        EXPECT_EQ(w.Gauge1[0].value, value) << text;
        EXPECT_EQ(strength(), text);
    }
    w.Text1[1].set_text("55");
    EXPECT_EQ(w.Gauge1[1].value, 40);
}

TEST_F(stroke_controls, the_spin_buttons_step_by_yards_and_by_tenths_below_a_yard) {
    auto& w = tvln_f1;
    struct spin_case {
        int index;
        bool up;
        const char* before;
        const char* after;
        bool beeps;
        bool takes_focus;
    };
    // From one yard up a step drops the fraction and moves by one, so 15.7 goes down to 14 and up
    // to 16; below a yard it moves by tenths. The strength stops at 0.1 and the jump angle at 0,
    // with a beep and the text unchanged. A strength of 100, beyond the range, comes back to 94
    // without a beep.
    const spin_case cases[] = {
        {0, false, "0.15", "0.1", false, false}, {0, false, "0.1", "0.1", true, false},
        {0, false, "1", "0.9", false, false},    {0, false, "2", "1", false, true},
        {0, false, "100", "94", false, false},   {0, false, "15.7", "14", false, true},
        {0, true, "0.95", "1", false, false},    {0, true, "0.9", "1", false, false},
        {0, true, "94", "94", true, false},      {0, true, "15.7", "16", false, true},
        {1, false, "0", "0", true, false},       {1, false, "10", "9", false, true},
        {1, true, "40", "40", true, false},      {1, true, "0", "1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down"));
        const auto i = static_cast<std::size_t>(c.index);
        // Cleared for each case, or the focus taken by an earlier spin would be mistaken for this
        // one's.
        w.focus = nullptr;
        w.Text1[i].set_text(c.before);
        fake.beeps = 0;
        if (c.up)
            w.Spin1[i].on_spin_up();
        else
            w.Spin1[i].on_spin_down();
        EXPECT_EQ(w.Text1[i].text, c.after);
        EXPECT_EQ(fake.beeps, c.beeps ? 1 : 0);
        // The focus moves for whole steps within the range, such as 2 to 1, but not for tenths, at
        // a limit, or when 100 is brought back to 94.
        EXPECT_EQ(w.focus == &w.Text1[i], c.takes_focus);
    }
}

TEST_F(stroke_controls, a_kind_of_croquet_stroke_sets_the_ratio_and_a_typed_ratio_clears_it) {
    auto& w = tvln_f1;
    const std::pair<std::size_t, const char*> kinds[] = {{1, "10"}, {2, "4"}, {3, "2"}, {4, "1"}};
    for (const auto& [k, ratio] : kinds) {
        ui::select_option(w.Option2, k);
        EXPECT_EQ(w.Text3.text, ratio);
        // Entry 0 holds the ratio in use, and choosing kind k makes it equal to entry k.
        EXPECT_EQ(gs.croquet_ratios[0], gs.croquet_ratios[k]);
        EXPECT_EQ(w.focus, &w.Text3);
    }
    ui::select_option(w.Option2, 3);
    int key = '5';
    // The handler takes the key by reference and refuses it by setting it to 0. Here the key
    // survives, and the chosen kind is cleared because a typed ratio need no longer match it.
    w.Text3.on_key_press(key);
    EXPECT_EQ(key, '5');
    EXPECT_FALSE(w.Option2[3].value);
    // The box takes four characters at most, and only a decimal number.
    w.Text3.text = "2.55";
    key = '5';
    w.Text3.on_key_press(key);
    EXPECT_EQ(key, 0);
    // With room for more characters, the minus sign is refused for what it is and not for the
    // length of the text.
    w.Text3.text = "2";
    key = '-';
    w.Text3.on_key_press(key);
    EXPECT_EQ(key, 0);
}

TEST_F(stroke_controls, the_log_switches_its_font_when_clicked_and_takes_no_typing) {
    auto& log = tvln_f1.Text2;
    log.click();
    EXPECT_EQ(log.font_name, "Courier");
    EXPECT_EQ(log.font_size, 8);
    // The second click covers the way back, so the two fonts take turns and neither is final.
    log.click();
    EXPECT_EQ(log.font_name, "Small Fonts");
    EXPECT_EQ(log.font_size, 6.75);
    int key = 'a';
    log.on_key_press(key);
    EXPECT_EQ(key, 0);
}

TEST_F(stroke_controls, the_command_buttons_follow_the_game_and_give_way_to_the_stop_button) {
    auto& w = tvln_f1;
    struct button_case {
        int laws, golf, handicap_format, state, running;
        bool bisque, claim, removal, stop;
    };
    // The last row repeats the second with the sequence flag at -1, and the bisque and claim
    // buttons then make way for the stop button. In the other rows the bisque button needs
    // handicap play and a single-ball stroke, and the claim button a single-ball stroke outside
    // golf.
    const button_case cases[] = {
        {1, 0, level_play, single_ball_stroke, 0, false, true, false, false},
        {1, 0, handicap_play, single_ball_stroke, 0, true, true, false, false},
        {1, 0, full_bisque, croquet_stroke, 0, false, false, false, false},
        {2, 0, level_play, single_ball_stroke, 0, false, true, true, false},
        {2, 0, level_play, croquet_stroke, 0, false, false, false, false},
        {2, -1, level_play, single_ball_stroke, 0, false, false, false, false},
        {3, -1, handicap_play, single_ball_stroke, 0, true, false, true, false},
        {3, -1, level_play, croquet_stroke, 0, false, false, true, false},
        {1, 0, handicap_play, single_ball_stroke, -1, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.laws) + " " + std::to_string(c.state));
        gs.game_options.laws = c.laws;
        gs.game_options.is_golf_game = c.golf;
        gs.game_options.handicap_format = c.handicap_format;
        gs.turn_state.next_shot_state = c.state;
        gs.run_control.sequence_running = c.running;
        button_set();
        EXPECT_EQ(w.Command3D1.visible, c.bisque);
        EXPECT_EQ(w.Command3D2.visible, c.claim);
        EXPECT_EQ(w.Command3D5.visible, c.removal);
        EXPECT_EQ(w.Command3D6.visible, c.stop);
    }
}

}  // namespace
}  // namespace tavelin
