/*
 * Checks that the window tvln_f9 turns a shooting error and a target distance into three hitting
 * chances, whichever of three ways the error is given: by handicap, by deviation or by the
 * distance hit half the time. The fixture starts the program for each test; the tests then open
 * the form, change a control and read back the other boxes and the result panels. The last test
 * opens it from the main window's menu instead, with a script that acts while it is open. The form
 * is one shared object, so typed values stay until it is unloaded.
 */
#include "tools/hitting_probability_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

// Indices into SSOption1, so their values must follow the order of the window's option buttons.
constexpr std::size_t by_50_percent_distance = 0, by_deviation = 1, by_handicap = 2;

class hitting_probability_window_test : public testing::game_test {
  protected:
    hitting_probability_window_test() {
        start_program({});
        scale_object_dimensions();
    }

    static void show() { ui::show_form(tvln_f9); }

    // Types a whole text into the box and lets the key go.
    static void type_into(ui::text_box& box, const std::string& text) {
        // The text goes in first, so that the key-up handler finds the whole new text; key 0
        // stands for no particular key.
        box.set_text(text);
        int key = 0;
        box.on_key_up(key, 0);
    }

    // The captions in panel order. Comparing the whole vector with three texts also fixes the
    // number of panels at three.
    static std::vector<std::string> results() {
        std::vector<std::string> shown;
        for (const auto& panel : tvln_f9.Panel3D1) shown.push_back(panel.caption);
        return shown;
    }

    static std::vector<std::string> not_available() { return {" n/a", " n/a", " n/a"}; }
};

// The handicaps climb by halves at first: entry 6 is -3 + 6 * 0.5 = 0 and entry 11 is 2.5. At that
// step entry 29 would be 11.5, but it is 24, so the steps widen further down. Numbers from zero up
// carry a leading space, the negative one does not.
TEST_F(hitting_probability_window_test, opens_on_the_best_handicap_with_its_results) {
    show();
    const auto& w = tvln_f9;
    EXPECT_EQ(w.caption, "Probability of Hitting");
    EXPECT_EQ(w.Text1.text, "10");
    ASSERT_EQ(w.Combo1.list_count(), 30);
    EXPECT_EQ(w.Combo1.items[0], "-3");
    EXPECT_EQ(w.Combo1.items[6], " 0");
    EXPECT_EQ(w.Combo1.items[11], " 2.5");
    EXPECT_EQ(w.Combo1.items[29], " 24");
    EXPECT_EQ(w.Combo1.list_index, 0);
    EXPECT_TRUE(w.SSOption1[by_handicap].value);
    EXPECT_TRUE(w.Combo1.enabled);
    EXPECT_FALSE(w.Text2.enabled);
    EXPECT_FALSE(w.Text3.enabled);
    EXPECT_EQ(results(), (std::vector<std::string>{" 71.9858%", " 55.2745%", " 96.9227%"}));
}

TEST_F(hitting_probability_window_test, each_handicap_gives_its_deviation_and_chances) {
    struct handicap_case {
        int entry;
        const char *deviation, *distance_50;
        const char* distance;
        std::vector<std::string> chances;
    };
    // Each handicap comes twice, so that the second row changes only the distance and must leave
    // the deviation and the 50 percent distance alone. Those two are nearly inverse: 0.53460 * 16
    // and 4.27722 * 2 both give about 8.55.
    const handicap_case cases[] = {
        {0, "0.53460", "16", "10", {" 71.9858%", " 55.2745%", " 96.9227%"}},
        {0, "0.53460", "16", "3", {" 99.9682%", " 98.8915%", " 99.9999%"}},
        {6, "0.95040", "9", "10", {" 45.8138%", " 33.2804%", " 77.3721%"}},
        {6, "0.95040", "9", "3", {" 95.6617%", " 84.7283%", " 99.9949%"}},
        {29, "4.27722", "2", "10", {" 10.3434%", " 7.9656%", " 21.2840%"}},
        {29, "4.27722", "2", "3", {" 34.7290%", " 25.1032%", " 63.1880%"}},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(tvln_f9.Combo1.items[static_cast<std::size_t>(c.entry)] + " at " + c.distance);
        tvln_f9.Combo1.set_list_index(c.entry);
        type_into(tvln_f9.Text1, c.distance);
        EXPECT_EQ(tvln_f9.Text2.text, c.deviation);
        EXPECT_EQ(tvln_f9.Text3.text, c.distance_50);
        EXPECT_EQ(results(), c.chances);
    }
}

// The basis is set after start-up but before the form opens, as the list is expected to follow it
// at opening. Scratch golfers get the same 16 yards as the -3 of the default list.
TEST_F(hitting_probability_window_test, a_golf_handicap_list_runs_from_scratch_to_ten) {
    gs.game_options.handicap_basis = golf_basis;
    show();
    ASSERT_EQ(tvln_f9.Combo1.list_count(), 11);
    EXPECT_EQ(tvln_f9.Combo1.items.front(), " 0");
    EXPECT_EQ(tvln_f9.Combo1.items.back(), " 10");
    EXPECT_EQ(tvln_f9.Text3.text, "16");
}

// The distance box keeps its opening 10 yards throughout. With no deviation every shot hits, so no
// distance has a 50 percent chance and that box goes empty.
TEST_F(hitting_probability_window_test, a_typed_deviation_gives_its_50_percent_distance) {
    show();
    auto& w = tvln_f9;
    ui::select_option(w.SSOption1, by_deviation);
    EXPECT_FALSE(w.Combo1.enabled);
    EXPECT_TRUE(w.Text2.enabled);
    EXPECT_FALSE(w.Text3.enabled);
    type_into(w.Text2, "1.5");
    EXPECT_EQ(w.Text3.text, "5.7024");
    EXPECT_EQ(results(), (std::vector<std::string>{" 29.6055%", " 21.2840%", " 55.8700%"}));
    // A perfect player, and an empty box that counts as one.
    for (const char* perfect : {"0", ""}) {
        type_into(w.Text2, perfect);
        EXPECT_EQ(w.Text3.text, "");
        EXPECT_EQ(results(), (std::vector<std::string>{" 100.0000%", " 100.0000%", " 100.0000%"}));
    }
}

TEST_F(hitting_probability_window_test, a_typed_50_percent_distance_gives_its_deviation) {
    show();
    auto& w = tvln_f9;
    ui::select_option(w.SSOption1, by_50_percent_distance);
    EXPECT_TRUE(w.Text3.enabled);
    EXPECT_FALSE(w.Text2.enabled);
    // The reverse of the typed deviation: 8.55 / 5 is about 1.71.
    type_into(w.Text3, "5");
    EXPECT_EQ(w.Text2.text, "1.71074");
    EXPECT_EQ(results(), (std::vector<std::string>{" 26.6143%", " 18.9670%", " 49.7142%"}));
    // Within the ball's radius, or none at all, no deviation follows and there is no result.
    for (const char* within : {"0.05", "0.01", "0", ""}) {
        SCOPED_TRACE(within);
        type_into(w.Text3, within);
        EXPECT_EQ(w.Text2.text, "");
        EXPECT_EQ(results(), not_available());
    }
    // Unusable distances show only as empty boxes and n/a, never as a message box.
    EXPECT_TRUE(fake.messages.empty());
    // Back on the handicap, its own values come back.
    ui::select_option(w.SSOption1, by_handicap);
    EXPECT_EQ(w.Text2.text, "0.53460");
    EXPECT_EQ(w.Text3.text, "16");
    EXPECT_EQ(results()[0], " 71.9858%");
}

TEST_F(hitting_probability_window_test, a_target_within_a_ball_radius_is_always_hit) {
    show();
    // 0.2 yards lies within the magnified radius, 0.04 within the true one too; 0.3 does not.
    for (const char* near : {"0.2", ".04"}) {
        type_into(tvln_f9.Text1, near);
        EXPECT_EQ(results(), (std::vector<std::string>{" 100.0000%", " 100.0000%", " 100.0000%"}));
    }
    type_into(tvln_f9.Text1, "0.3");
    EXPECT_EQ(results()[0], " 99.9999%");
    EXPECT_TRUE(fake.messages.empty());
    // No distance at all counts as missing input and not as a very near target, so it gives n/a
    // where 0.04 gives certainty. A lone point reads as zero.
    for (const char* none : {"0", "", "."}) {
        type_into(tvln_f9.Text1, none);
        EXPECT_EQ(results(), not_available());
    }
}

TEST_F(hitting_probability_window_test, the_boxes_take_short_decimal_numbers) {
    show();
    struct limit_case {
        ui::text_box* box;
        std::size_t limit;
    };
    for (const limit_case c : {limit_case{&tvln_f9.Text1, 4}, limit_case{&tvln_f9.Text2, 8},
                               limit_case{&tvln_f9.Text3, 8}}) {
        // One character short of the limit a digit still passes; at the limit the handler sets the
        // key to 0, which swallows it. The box is emptied before the letter is tried, so that its
        // length cannot be the reason for the refusal.
        c.box->set_text(std::string(c.limit - 1, '1'));
        int key = '5';
        c.box->on_key_press(key);
        EXPECT_EQ(key, '5');
        c.box->set_text(std::string(c.limit, '1'));
        c.box->on_key_press(key);
        EXPECT_EQ(key, 0);
        key = 'x';
        c.box->set_text("");
        c.box->on_key_press(key);
        EXPECT_EQ(key, 0);
    }
}

TEST_F(hitting_probability_window_test, ok_and_the_close_box_unload_it_so_it_opens_afresh) {
    // The script has to be in place before the menu click that shows the window. It leaves another
    // option and distance behind, which the second showing must not find.
    fake.modal_scripts["tvln_f9"] = [](ui::window_model&) {
        ui::select_option(tvln_f9.SSOption1, by_deviation);
        type_into(tvln_f9.Text1, "5");
        tvln_f9.Command3D2.click();
        EXPECT_EQ(tvln_f9.mouse_pointer, ui::default_pointer);
    };
    tvln_f1.menu_details_shooting_errors.click();
    EXPECT_FALSE(tvln_f9.visible);
    EXPECT_FALSE(tvln_f9.loaded);
    fake.modal_scripts["tvln_f9"] = [](ui::window_model&) {
        EXPECT_EQ(tvln_f9.Text1.text, "10");
        EXPECT_TRUE(tvln_f9.SSOption1[by_handicap].value);
        EXPECT_FALSE(tvln_f9.SSOption1[by_deviation].value);
        EXPECT_TRUE(tvln_f9.Combo1.enabled);
        EXPECT_EQ(tvln_f9.Combo1.list_count(), 30);
        // The close box is played by the unload query followed by hiding the form.
        int cancel = 0;
        tvln_f9.on_query_unload(cancel);
        ui::hide_form(tvln_f9);
    };
    tvln_f1.menu_details_shooting_errors.click();
    EXPECT_FALSE(tvln_f9.loaded);
}

}  // namespace
}  // namespace tavelin
