/*
 * Checks how the window tvln_f10 works out one pair of lawn values from the other, when it lets
 * the player keep them, and what then reaches gs.lawn_friction and the main window's gauge. Every
 * test opens it through the Options menu with a script that acts while it is showing, and looks at
 * the game state once the menu click has returned. The window can stay loaded between showings, so
 * several tests open it repeatedly to see what it remembers and what it takes afresh from the game
 * state.
 */
#include "tools/lawn_speed_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

// Entries of Combo1, which chooses the pair the player types; the other pair is then worked out
// and its boxes are disabled.
constexpr int by_speed_and_ratio = 0, by_coefficients = 1;

class lawn_speed_window_test : public testing::game_test {
  protected:
    lawn_speed_window_test() {
        start_program({});
        update_max_distance_gauge();
    }

    // Opens the window from the Options menu and acts in it.
    void set_lawn_speed(std::function<void()> act) {
        // The script is registered before the click, because the click shows the window and runs
        // it. Callers capture locals by reference and check results straight afterwards, so act
        // must have finished when the click returns.
        fake.modal_scripts["tvln_f10"] = [act](ui::window_model&) { act(); };
        tvln_f1.menu_options_set_lawn_speed.click();
    }

    // In the order lawn speed, friction ratio, sliding coefficient, rolling coefficient; the tests
    // index Text1 by the same order.
    static std::vector<std::string> boxes() {
        std::vector<std::string> shown;
        for (const auto& box : tvln_f10.Text1) shown.push_back(box.text);
        return shown;
    }

    // Closes the window without OK or Cancel: the unload query comes first, as that is where the
    // window can react to being closed, then the form is hidden.
    static void close_box() {
        int cancel = 0;
        tvln_f10.on_query_unload(cancel);
        ui::hide_form(tvln_f10);
    }
};

// The rolling coefficient is the sliding one divided by the ratio: 0.481337 / 7.5 = 0.064178. Only
// the typed pair is open to editing.
TEST_F(lawn_speed_window_test, the_first_showing_finds_the_average_lawn) {
    set_lawn_speed([] {
        const auto& w = tvln_f10;
        EXPECT_EQ(w.caption, "Lawn Speed and Coefficients of Friction");
        EXPECT_EQ(w.Combo2.list_index, 3);
        EXPECT_EQ(w.Combo2.text, "Average lawn (10 second)");
        EXPECT_EQ(w.Combo1.list_index, by_speed_and_ratio);
        EXPECT_EQ(boxes(), (std::vector<std::string>{"10", "7.5", "0.481337", "0.064178"}));
        EXPECT_EQ(w.Panel3D1[7].caption, "94");
        EXPECT_TRUE(w.SSCommand1.enabled);
        EXPECT_TRUE(w.Text1[0].enabled && w.Text1[1].enabled);
        EXPECT_FALSE(w.Text1[2].enabled || w.Text1[3].enabled);
        tvln_f10.SSCommand1.click();
    });
    EXPECT_EQ(gs.lawn_friction.max_hit_distance, 94);
}

TEST_F(lawn_speed_window_test, each_standard_lawn_gives_its_coefficients_and_longest_stroke) {
    struct lawn_case {
        int entry;
        const char *seconds, *sliding, *rolling;
        double longest;
    };
    // At a fixed ratio the coefficients fall with the square of the seconds: 0.481337 * (10 /
    // 14)^2 = 0.245580. The longest stroke grows by about the same factor, 94 * 1.96 = 184, in
    // whole numbers.
    const lawn_case cases[] = {
        {1, "14", "0.245580", "0.032744", 184}, {2, "12", "0.334262", "0.044568", 135},
        {3, "10", "0.481337", "0.064178", 94},  {4, "8", "0.752089", "0.100279", 60},
        {5, "6", "1.337047", "0.178273", 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        set_lawn_speed([&c] {
            auto& w = tvln_f10;
            w.Combo2.set_list_index(c.entry);
            EXPECT_EQ(boxes(), (std::vector<std::string>{c.seconds, "7.5", c.sliding, c.rolling}));
            EXPECT_EQ(w.Combo2.list_index, c.entry);
            EXPECT_EQ(w.Panel3D1[7].caption, std::to_string(static_cast<int>(c.longest)));
            w.SSCommand1.click();
        });
        const auto& f = gs.lawn_friction;
        EXPECT_EQ(f.lawn_speed, std::stod(c.seconds));
        EXPECT_EQ(f.friction_ratio, 7.5);
        // Exact comparison works because OK keeps the coefficients as rounded to the six decimals
        // shown, not the unrounded results.
        EXPECT_EQ(f.mu_sliding, std::stod(c.sliding));
        EXPECT_EQ(f.mu_rolling, std::stod(c.rolling));
        EXPECT_EQ(f.max_hit_distance, c.longest);
        EXPECT_EQ(tvln_f1.Gauge1[0].max, c.longest);

        // Given as coefficients, the lawn comes back to its speed and ratio.
        set_lawn_speed([&c] {
            auto& w = tvln_f10;
            EXPECT_EQ(w.Combo2.list_index, c.entry);
            w.Combo1.set_list_index(by_coefficients);
            EXPECT_TRUE(w.Text1[2].enabled && w.Text1[3].enabled);
            EXPECT_FALSE(w.Text1[0].enabled || w.Text1[1].enabled);
            // The added zero changes the text but not the value, which is enough to set off the
            // calculation. The standard lawn is dropped even though the numbers still match it,
            // and the speed and ratio come back with four decimals.
            w.Text1[3].set_text(std::string(c.rolling) + "0");
            EXPECT_EQ(w.Combo2.list_index, 0);
            EXPECT_EQ(w.Text1[0].text, std::string(c.seconds) + ".0000");
            EXPECT_EQ(w.Text1[1].text, "7.5000");
            w.SSCommand1.click();
        });
    }
}

// Entry 0, shown as a dash, stands for a lawn that is not in the list. The boxes are typed one
// after the other and the derived pair must fit both: 0.079808 / 5 = 0.015962.
TEST_F(lawn_speed_window_test, typing_a_lawn_of_its_own_leaves_the_standard_lawns) {
    set_lawn_speed([] {
        auto& w = tvln_f10;
        w.Text1[0].set_text("20");
        w.Text1[1].set_text("5");
        EXPECT_EQ(w.Combo2.list_index, 0);
        EXPECT_EQ(w.Combo2.text, "-");
        EXPECT_EQ(boxes(), (std::vector<std::string>{"20", "5", "0.079808", "0.015962"}));
        EXPECT_EQ(w.Panel3D1[7].caption, "400");
        w.SSCommand1.click();
    });
    EXPECT_EQ(gs.lawn_friction.max_hit_distance, 400);
    EXPECT_EQ(gs.lawn_friction.lawn_speed, 20);
}

TEST_F(lawn_speed_window_test, values_out_of_range_hide_the_derived_pair_and_disable_ok) {
    struct range_case {
        int basis;
        std::size_t box;
        const char* text;
        bool in_range;
    };
    // The ends of a range belong to it: ratio 100 and coefficient 0.01 are accepted. Both rows
    // also keep the derived pair within its ranges, since OK would otherwise stay disabled for
    // that reason.
    const range_case cases[] = {
        {by_speed_and_ratio, 0, "0.5", false},   {by_speed_and_ratio, 0, "101", false},
        {by_speed_and_ratio, 0, "", false},      {by_speed_and_ratio, 1, "0.9", false},
        {by_speed_and_ratio, 1, "100.5", false}, {by_speed_and_ratio, 1, "100", true},
        {by_coefficients, 2, "0.009", false},    {by_coefficients, 2, "10.1", false},
        {by_coefficients, 3, "0.005", false},    {by_coefficients, 3, ".", false},
        {by_coefficients, 3, "0.01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "'");
        set_lawn_speed([&c] {
            auto& w = tvln_f10;
            w.Combo1.set_list_index(c.basis);
            w.Text1[c.box].set_text(c.text);
            // The pair that was not typed: boxes 2 and 3 for speed and ratio, boxes 0 and 1 for
            // coefficients.
            const std::size_t derived = c.basis == by_speed_and_ratio ? 2 : 0;
            EXPECT_EQ(w.SSCommand1.enabled, c.in_range);
            EXPECT_EQ(w.Text1[derived].visible, c.in_range);
            EXPECT_EQ(w.Text1[derived + 1].visible, c.in_range);
            EXPECT_TRUE(w.Text1[c.box].visible);
            // With nothing to work from, the longest stroke keeps the figure of the last good
            // lawn.
            if (!c.in_range) {
                EXPECT_EQ(w.Panel3D1[7].caption, "94");
            }
            // Back in range, everything shows again.
            w.Combo2.set_list_index(3);
            EXPECT_TRUE(w.SSCommand1.enabled);
            for (const auto& box : w.Text1) EXPECT_TRUE(box.visible);
            // Cancel keeps the lawn in the game state at its default, so that the next case starts
            // from 94 again.
            w.SSCommand2.click();
        });
        EXPECT_TRUE(fake.messages.empty());
    }
}

// The pair worked out must lie within its ranges too: a lawn kept with a coefficient or a speed
// beyond them would make positions that no file could hold.  The pair is shown, so that the
// player sees which value is too large or too small, and OK stays disabled.
TEST_F(lawn_speed_window_test, a_derived_value_out_of_range_disables_ok) {
    struct derived_case {
        int basis;
        const char *first, *second;
        std::vector<std::string> derived;
        bool kept;
    };
    // All typed values here are in range; only the results decide. Speed 1 with ratio 7.5 needs a
    // sliding coefficient of 48.13, above 10, while ratio 1 brings it down to 6.52. Coefficients
    // 10 and 0.064178 give a ratio of 155.8, above 100; 10 and 10 give a speed of 0.8078, below 1;
    // and 0.1 over 1 gives a ratio of 0.1.
    const derived_case cases[] = {
        {by_speed_and_ratio, "1", "7.5", {"48.133680", "6.417824"}, false},
        {by_speed_and_ratio, "1", "1", {"6.524771", "6.524771"}, true},
        {by_speed_and_ratio, "100", "1", {"0.000652", "0.000652"}, false},
        {by_speed_and_ratio, "10", "100", {"6.514534", "0.065145"}, true},
        {by_coefficients, "10", "0.064178", {"10.0779", "155.8166"}, false},
        {by_coefficients, "10", "0.1", {"8.0713", "100.0000"}, true},
        {by_coefficients, "10", "10", {"0.8078", "1.0000"}, false},
        {by_coefficients, "0.1", "1", {"3.9228", "0.1000"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        set_lawn_speed([&c] {
            auto& w = tvln_f10;
            w.Combo1.set_list_index(c.basis);
            const std::size_t first = c.basis == by_speed_and_ratio ? 0 : 2;
            const std::size_t derived = c.basis == by_speed_and_ratio ? 2 : 0;
            // The lawn may be out of range between the two entries, so nothing is checked until
            // both are in.
            w.Text1[first].set_text(c.first);
            w.Text1[first + 1].set_text(c.second);
            EXPECT_EQ(w.SSCommand1.enabled, c.kept);
            EXPECT_TRUE(w.Text1[derived].visible && w.Text1[derived + 1].visible);
            EXPECT_EQ((std::vector<std::string>{w.Text1[derived].text, w.Text1[derived + 1].text}),
                      c.derived);
            w.SSCommand2.click();
        });
    }
}

TEST_F(lawn_speed_window_test, cancel_and_the_close_box_leave_the_lawn_as_it_was) {
    // A copy, not a reference, so that it still holds the old values when the lambda below
    // compares them with the live ones.
    const auto before = gs.lawn_friction;
    const int gauge_before = tvln_f1.Gauge1[0].max;
    const auto unchanged = [&] {
        const auto& f = gs.lawn_friction;
        EXPECT_EQ(f.lawn_speed, before.lawn_speed);
        EXPECT_EQ(f.friction_ratio, before.friction_ratio);
        EXPECT_EQ(f.mu_sliding, before.mu_sliding);
        EXPECT_EQ(f.mu_rolling, before.mu_rolling);
        EXPECT_EQ(f.max_hit_distance, before.max_hit_distance);
        EXPECT_EQ(tvln_f1.Gauge1[0].max, gauge_before);
    };
    set_lawn_speed([] {
        tvln_f10.Combo2.set_list_index(1);
        tvln_f10.SSCommand2.click();
    });
    // Cancel discards the choice silently and leaves the window loaded; the close box discards it
    // too, but says so in a message and unloads the window.
    unchanged();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(tvln_f10.loaded);

    set_lawn_speed([] {
        tvln_f10.Combo1.set_list_index(by_coefficients);
        tvln_f10.Text1[2].set_text("2");
        close_box();
    });
    unchanged();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "The lawn speed and coefficients of friction have not been changed.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_FALSE(tvln_f10.loaded);

    // Loaded again, it starts on the speed and the average lawn.
    set_lawn_speed([] {
        EXPECT_EQ(tvln_f10.Combo1.list_index, by_speed_and_ratio);
        EXPECT_EQ(tvln_f10.Combo2.list_index, 3);
        tvln_f10.SSCommand1.click();
    });
}

TEST_F(lawn_speed_window_test, a_lawn_changed_since_the_last_showing_shows_no_standard_lawn) {
    // Leaves the window loaded with the coefficients as the chosen basis, so that the next showing
    // has something to reset.
    set_lawn_speed([] {
        tvln_f10.Combo1.set_list_index(by_coefficients);
        tvln_f10.SSCommand1.click();
    });
    // As a saved game read in the meantime would leave it.
    auto& f = gs.lawn_friction;
    // The ratio stays at 7.5. The stored 0.4 is deliberately not what speed 11 gives, 0.481337 *
    // (10 / 11)^2 = 0.397799, which shows which pair the window starts from.
    f.lawn_speed = 11;
    f.mu_sliding = 0.4;
    f.mu_rolling = 0.05;
    set_lawn_speed([] {
        const auto& w = tvln_f10;
        EXPECT_EQ(w.Combo2.list_index, 0);
        EXPECT_EQ(w.Combo1.list_index, by_speed_and_ratio);
        EXPECT_EQ(w.Text1[0].text, "11");
        // Worked out from the lawn speed and the ratio.
        EXPECT_EQ(w.Text1[2].text, "0.397799");
        tvln_f10.SSCommand2.click();
    });
    // Showing the recalculated coefficient must not write it back: after Cancel the game still
    // holds its own 0.4.
    EXPECT_EQ(f.mu_sliding, 0.4);
}

}  // namespace
}  // namespace tavelin
