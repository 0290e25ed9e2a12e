/*
 * Drives the options window of the rendered view through its boxes, check boxes and buttons, and
 * checks what reaches gs.directx_options. The fixture shows a fresh window over a new game, so the
 * boxes start with the default settings. Pressing OK either applies the settings and hides the
 * window, or shows a message and leaves it open with the settings as they were. Messages and beeps
 * are read back from the fake platform.
 */
#include "views3d/rendered_options_window.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/windows.h"
#include "support/degree.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

using testing::degree;

class rendered_options : public testing::rendered_test {
  protected:
    rendered_options() {
        // tvln_f16 outlives a test, so a new window replaces it first; typed text, ticks or focus
        // from the test before would otherwise carry over.
        tvln_f16 = rendered_options_window{};
        ui::show_form(tvln_f16);
    }
    static ui::text_box& box(std::size_t k) { return tvln_f16.Text1[k]; }
    // Types the text into box k and presses OK.
    void ok_with(std::size_t k, const std::string& text) {
        box(k).set_text(text);
        tvln_f16.SSCommand1.click();
    }
    std::string last_message() const {
        return fake.messages.empty() ? "" : fake.messages.back().text;
    }
};

TEST_F(rendered_options, shows_the_settings_when_activated) {
    EXPECT_EQ(tvln_f16.caption, "Specify Options for OpenGL View");
    EXPECT_EQ(box(0).text, "135.0");
    EXPECT_EQ(box(1).text, "45.0");
    EXPECT_EQ(box(2).text, "0.5");
    EXPECT_EQ(box(3).text, "0.7");
    EXPECT_EQ(box(4).text, "15");
    EXPECT_EQ(box(5).text, "18");
    EXPECT_EQ(box(6).text, "1");
    EXPECT_EQ(tvln_f16.SSCheck1[0].value, 1);
    EXPECT_EQ(tvln_f16.SSCheck2.value, 1);
    EXPECT_TRUE(box(6).enabled);
    EXPECT_EQ(tvln_f16.SSPanel1[3].caption, "Ball roundness (2 to 15)");
    EXPECT_EQ(box(0).max_length, 8);
}

struct refusal_case {
    std::size_t box;
    std::string typed;
    std::string message;
    std::string shown;  // empty: the box keeps what was typed
};

class refusals : public rendered_options, public ::testing::WithParamInterface<refusal_case> {};

TEST_P(refusals, warn_and_leave_the_window_open_with_nothing_applied) {
    const auto& c = GetParam();
    const auto before = gs.directx_options.sun_brightness;
    // 0.9 is valid and differs from the starting 0.5, so the brightness would change if OK applied
    // one box before refusing another. In the rows that type into box 2 itself, the typed text
    // replaces it.
    box(2).set_text("0.9");
    ok_with(c.box, c.typed);
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(last_message(), c.message);
    EXPECT_EQ(fake.messages.back().shown_icon, platform::icon::exclamation);
    // Where a row gives shown, the window has replaced the text with the nearest value it accepts:
    // 15.6 becomes 15 and 1.9 becomes 2.
    EXPECT_EQ(box(c.box).text, c.shown.empty() ? c.typed : c.shown);
    EXPECT_EQ(tvln_f16.focus, &box(c.box));
    EXPECT_TRUE(tvln_f16.visible);
    EXPECT_EQ(gs.directx_options.sun_brightness, before);
}

INSTANTIATE_TEST_SUITE_P(
    boxes, refusals,
    ::testing::Values(
        refusal_case{0, "360.1",
                     "Azimuth of sun from north (measured eastwards) must must be between 0 and "
                     "360\xC2\xB0.",
                     ""},
        refusal_case{1, "9.9",
                     "Elevation of sun must be between 10 and 90\xC2\xB0 above the hozion.", ""},
        refusal_case{1, "90.5",
                     "Elevation of sun must be between 10 and 90\xC2\xB0 above the hozion.", ""},
        refusal_case{2, "1.1", "Brightness of sun must be between 0 and 1.", ""},
        refusal_case{3, "2", "Brightness of ambient light must be between 0 and 1.", ""},
        refusal_case{4, "1.9", "NUM_PHI must be greater than 1", "2"},
        refusal_case{4, "15.6", "NUM_PHI must be less than 16", "15"},
        refusal_case{5, "1", "NTHETA must be greater than 1", "2"},
        refusal_case{5, "36.7", "NTHETA must be less than 37", "36"},
        refusal_case{6, "0.5", "Width of mowing strip must be greater than 1 yard.", "1"},
        refusal_case{6, "28.5", "Width of mowing strip must be less than lawn width.", "28"},
        refusal_case{2, ".", "Please type a number in this box.", ""}));

TEST_F(rendered_options, ok_applies_every_box_at_its_limits) {
    // SSCheck1[1] is the shadows and SSCheck2 the grass. With no grass the strip width in box 6 is
    // disabled, yet OK still applies the 28 put there.
    tvln_f16.SSCheck1[1].set_value(0);
    tvln_f16.SSCheck2.set_value(0);
    EXPECT_FALSE(box(6).enabled);
    box(0).set_text("360");
    box(1).set_text("90");
    box(2).set_text("1");
    box(3).set_text("0");
    box(4).set_text("15.4");
    box(5).set_text("2");
    ok_with(6, "28");
    EXPECT_TRUE(fake.messages.empty()) << last_message();
    EXPECT_FALSE(tvln_f16.visible);
    const auto& o = gs.directx_options;
    EXPECT_DOUBLE_EQ(o.sun_azimuth, 360 * degree);
    EXPECT_DOUBLE_EQ(o.sun_elevation, 90 * degree);
    EXPECT_EQ(o.sun_brightness, 1);
    EXPECT_EQ(o.ambient_brightness, 0);
    EXPECT_EQ(o.NUM_PHI, 15);
    EXPECT_EQ(o.NTHETA, 2);
    EXPECT_EQ(o.mowing_width, 28);
    EXPECT_EQ(o.shadows, 0);
    // The sun's box was left ticked: its value is 1 but the setting is stored as -1, so a
    // comparison with 1 would fail after OK.
    EXPECT_EQ(o.direct_sunlight, -1);
    EXPECT_EQ(o.draw_grass, 0);

    ui::show_form(tvln_f16);
    ok_with(0, "0");
    ok_with(1, "10");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(gs.directx_options.sun_azimuth, 0);
}

TEST_F(rendered_options, reset_then_cancel_changes_no_setting) {
    tvln_f16.SSCheck1[0].set_value(0);
    box(0).set_text("10");
    box(4).set_text("5");
    // SSCommand3 puts the starting values back into the boxes but not the roundness; SSCommand2
    // then closes the window without writing the boxes to the settings.
    tvln_f16.SSCommand3.click();
    EXPECT_EQ(box(0).text, "135.0");
    EXPECT_EQ(box(3).text, "0.7");
    EXPECT_EQ(tvln_f16.SSCheck1[0].value, 1);
    EXPECT_EQ(box(4).text, "5") << "the roundness keeps what it shows";
    const auto before = gs.directx_options.NUM_PHI;
    tvln_f16.SSCommand2.click();
    EXPECT_FALSE(tvln_f16.visible);
    EXPECT_EQ(gs.directx_options.NUM_PHI, before);
}

TEST_F(rendered_options, boxes_take_digits_and_one_point_and_refill_when_left_empty) {
    // The key is passed by reference, and the window sets it to 0 to swallow it.
    int key = '-';
    box(0).on_key_press(key);
    EXPECT_EQ(key, 0) << "no minus sign can be typed";
    EXPECT_EQ(fake.beeps, 1);
    key = '.';
    box(2).on_key_press(key);
    EXPECT_EQ(key, 0) << "0.5 has its point already";
    key = '7';
    box(2).on_key_press(key);
    EXPECT_EQ(key, '7');

    // Moving on from the empty box 3 fills it with 0 and brings the focus back to it, so box 4
    // does not keep it.
    tvln_f16.set_focus(box(3));
    box(3).set_text("");
    tvln_f16.set_focus(box(4));
    EXPECT_EQ(box(3).text, "0");
    EXPECT_EQ(tvln_f16.focus, &box(3));
}

}  // namespace
}  // namespace tavelin
