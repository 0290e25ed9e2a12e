/*
 * Checks the state that a main_window has as soon as it is constructed, without starting the
 * program or showing a window. The menu tree is made of pointers from the menu bar and the
 * children lists to items that are members of the same window, so the tests look at both the texts
 * and the addresses. Every test builds its own local windows and shares nothing with the others.
 */
#include "main_window/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelin {
namespace {

// Follows the pointers in list order, so a comparison of the result checks the order of a menu as
// well as its texts. A separator shows up as the caption "-".
std::vector<std::string> captions_of(const std::vector<ui::menu_item*>& items) {
    std::vector<std::string> captions;
    for (const auto* item : items) captions.push_back(item->caption);
    return captions;
}

TEST(main_window_model, menu_bar_holds_the_six_menus_in_order) {
    const main_window window;
    EXPECT_EQ(
        captions_of(window.menu_bar),
        (std::vector<std::string>{"&File", "&View", "&Options", "&Computer", "&Details", "&Help"}));
    EXPECT_EQ(captions_of(window.menu_help.children),
              (std::vector<std::string>{"&Contents", "&How to Use Help", "-", "&Laws of the Game",
                                        "-", "&About Tavelin...", "&Copyright Notice"}));
    EXPECT_EQ(captions_of(window.menu_details.children),
              (std::vector<std::string>{"Balls in &Contact...", "Ball &Movements...",
                                        "Ball &Positions...", "-", "&Split Shots...",
                                        "Shooting &Errors..."}));
    // Stops the test on a wrong count, because the lines below would otherwise read past the end
    // of the list at index 22.
    ASSERT_EQ(window.menu_options.children.size(), 23u);
    EXPECT_EQ(window.menu_options.children[2], &window.menu_options_magnification[1]);
    EXPECT_EQ(window.menu_options.children[22], &window.menu_options_save_settings);
}

TEST(main_window_model, menu_items_carry_their_captions_shortcuts_and_design_state) {
    const main_window w;
    struct item_case {
        // A reference, not a copy: the cases point into the window w, which therefore has to
        // outlive the table.
        const ui::menu_item& item;
        const char* caption;
        const char* shortcut;
        bool checked;
        bool enabled;
    };
    const item_case cases[] = {
        {w.menu_help_contents, "&Contents", "F1", false, true},
        {w.menu_view_refresh, "&Refresh", "F2", false, true},
        {w.menu_view_set_shot_strength, "&Set Shot Strength", "F3", false, true},
        {w.menu_view_zoom_in, "&Zoom In", "F4", false, true},
        {w.menu_view_zoom_out, "Zoo&m Out", "F5", false, true},
        {w.menu_options_setup, "Set Up Position", "F6", false, true},
        {w.menu_options_user_defined_ball_movements, "&User Defined Ball Movements", "F7", false,
         true},
        {w.menu_computer_play_next_stroke, "Play next stroke", "F8", false, true},
        {w.menu_computer_resume_auto_playing, "Resume auto playing", "F9", false, true},
        {w.menu_file_print, "&Print Position Data", "Ctrl+P", false, true},
        {w.menu_file_save_position, "&Save Position", "", false, false},
        {w.menu_file_save_game, "Save &Entire Game", "", false, false},
        {w.menu_view_plan, "&Plan View", "", true, true},
        {w.menu_view_directx, "&OpenGL View", "", false, true},
        {w.menu_options_magnification[4], "x5 Magnification", "", true, true},
        {w.menu_options_magnification[5], "x8 Magnification", "", false, true},
        {w.menu_options_perfect_shooting, "&Perfect Shooting", "", true, true},
        {w.menu_options_reverse_alignment, "Reverse &Alignment of Croquet Shots", "", false, true},
        {w.menu_options_pauseFB, "Pause for Comments in <<", "", false, true},
        {w.menu_options_save_settings, "Save Settings on Exit", "", true, true},
        {w.menu_help_laws_usca, "American &Six Wicket Game", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.name);
        EXPECT_EQ(c.item.caption, c.caption);
        EXPECT_EQ(c.item.shortcut, c.shortcut);
        EXPECT_EQ(c.item.checked, c.checked);
        EXPECT_EQ(c.item.enabled, c.enabled);
    }
}

// Copying the pointer lists member by member would leave the copy's menus pointing at the items of
// the original, and a change to a copied item would not show in its own menu. The copy must
// therefore link its lists to its own members.
TEST(main_window_model, a_copied_window_links_its_own_menu_items) {
    const main_window original;
    main_window copy = original;
    EXPECT_EQ(copy.menu_bar.front(), &copy.menu_file);
    EXPECT_EQ(copy.menu_file.children.back(), &copy.menu_file_exit);
    EXPECT_EQ(copy.menu_help_laws_of_the_game.children.front(), &copy.menu_help_laws_ca);

    // Assignment to an existing window goes through a different operator than construction from
    // one, so it needs the same linking and is checked separately.
    main_window assigned;
    assigned = original;
    EXPECT_EQ(assigned.menu_view.children.front(), &assigned.menu_view_plan);
    EXPECT_EQ(assigned.menu_options.children[2], &assigned.menu_options_magnification[1]);
}

TEST(main_window_model, controls_start_with_their_design_texts) {
    const main_window w;
    EXPECT_EQ(w.Command3D3[0].caption, "<<<");
    EXPECT_EQ(w.Command3D3[7].tooltip, "Forward to last position");
    EXPECT_EQ(w.Command3D3[4].name, "Command3D3(4)");
    EXPECT_FALSE(w.Command3D3[3].visible);
    EXPECT_EQ(w.Command3D6.caption, "Interrupt");
    EXPECT_FALSE(w.Command3D6.visible);
    EXPECT_EQ(w.Option2[3].caption, "Half roll");
    EXPECT_EQ(w.Text1[0].max_length, 4);
    EXPECT_EQ(w.setupx[4].max_length, 6);
    EXPECT_EQ(w.Gauge1[1].max, 40);
    EXPECT_EQ(w.Combo7.text, "Add");
    EXPECT_EQ(w.Grid1.cells[0][4], "Event (No. in list)");
    EXPECT_EQ(w.CMDialog2.filter, "Entire game files (*.gam)|*.gam");
    // Balls are numbered from 1, so element 0 is a place holder without a name, while the array
    // Command3D3 above uses its element 0.
    EXPECT_TRUE(w.Ball[0].name.empty());
    EXPECT_EQ(w.Ball[4].name, "Ball(4)");
}

}  // namespace
}  // namespace tavelin
