/*
 * Clicks the items of the main window's help menu and reads what reached the fake platform:
 * message boxes, help opened in the viewer and starts of the system information. An item for a
 * help file opens it or falls back to a message box, so a test chooses the path by writing the
 * files first or leaving them out. The about window is modal, so its checks run in a script
 * registered under its name before the click that opens it.
 */
#include "main_window/help_menu.h"

#include <gtest/gtest.h>

#include "main_window/about_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_fixture.h"
#include "main_window/recording_canvas.h"
#include "platform/paths.h"

namespace tavelin {
namespace {

// The menu is the main window's, shown with a new game.
using help_menu = testing::shown_main_window;

// No help file is written here, so each click takes the fallback. Only the contents item names the
// folder it searched; the texts of the laws items are fixed.
TEST_F(help_menu, missing_help_files_give_their_messages) {
    const std::string folder_path = folder.string();
    struct missing_case {
        ui::menu_item& item;
        std::string text;
    };
    const missing_case cases[] = {
        {tvln_f1.menu_help_contents,
         "The TAVELIN help file (tavelin.hlp) could not be found in " + folder_path},
        {tvln_f1.menu_help_laws_ca,
         "The croquet laws help file has not yet been completed.\r\n\r\nPlease consult the "
         "Croquet Association Rules book."},
        {tvln_f1.menu_help_laws_usca,
         "The croquet laws help file has not yet been completed.\r\n\r\nPlease consult The "
         "Official Rules of the United States Croquet Association."},
        {tvln_f1.menu_help_laws_wcf,
         "The WCF Golf Rules help file has not yet been completed.\r\n\r\nPlease consult the "
         "World Croquet Federation Golf Croquet Rules for WCF World Championships, which is "
         "currently available at https://www.worldcroquet.org/"},
    };
    for (const auto& c : cases) {
        fake.messages.clear();
        c.item.click();
        ASSERT_EQ(fake.messages.size(), 1u) << c.item.name;
        EXPECT_EQ(fake.messages[0].text, c.text);
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
    }
    EXPECT_TRUE(fake.help_shown.empty());
}

// Each box the menu shows over the lawn is followed by a redraw of the lawn.
TEST_F(help_menu, the_lawn_is_redrawn_after_each_box) {
    testing::recording_canvas canvas;
    tvln_f1.attach_canvas(&canvas);
    for (ui::menu_item* item :
         {&tvln_f1.menu_help_contents, &tvln_f1.menu_help_laws_ca, &tvln_f1.menu_help_laws_usca,
          &tvln_f1.menu_help_laws_wcf, &tvln_f1.menu_help_copyright}) {
        // Emptied before the click, so that a clear found afterwards can only come from this item.
        // A clear in the window's back colour is taken as the mark of a redraw.
        canvas.shapes.clear();
        fake.messages.clear();
        item->click();
        EXPECT_EQ(fake.messages.size(), 1u) << item->name;
        EXPECT_FALSE(canvas.of(testing::drawn_shape::clear, tvln_f1.back_colour).empty())
            << item->name;
    }
    // The canvas is local to this test, so it is detached before it is destroyed; the window would
    // otherwise keep a dangling pointer.
    tvln_f1.attach_canvas(nullptr);
}

TEST_F(help_menu, present_help_files_open_in_the_viewer) {
    for (const char* file : {"tavelin.hlp", "calaws.hlp", "uscalaws.hlp", "wcflaws.hlp"}) {
        write_file(file, "<html></html>");
    }
    tvln_f1.menu_help_contents.click();
    tvln_f1.menu_help_laws_wcf.click();
    tvln_f1.menu_help_how_to_use_help.click();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.help_shown,
              (std::vector<std::string>{platform::program_file("tavelin.hlp"),
                                        platform::program_file("wcflaws.hlp"), "help on help"}));
}

TEST_F(help_menu, copyright_notice) {
    tvln_f1.menu_help_copyright.click();
    ASSERT_EQ(fake.messages.size(), 1u);
    const std::string& text = fake.messages[0].text;
    // With position 0 rfind can match only at the start, so a result of 0 means the notice begins
    // with this text.
    EXPECT_EQ(text.rfind("Copyright Notice\r\n\r\nTAVELIN Version 2.1.7\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nAll rights reserved.\r\n\r\nThis program is protected by copyright "
                        "law and by international treaties.\r\n\r\n"),
              std::string::npos);
}

TEST_F(help_menu, about_window_describes_the_screen_and_closes_with_escape) {
    fake.screen = {1920, 1080};
    // 32 bits give 2^32 = 4294967296 colours, one more than an unsigned 32-bit integer can hold.
    fake.colour_bits = 32;
    // If the window never opened, the checks in the script would be skipped without a failure;
    // this flag shows that they were reached.
    bool was_shown = false;
    fake.modal_scripts["tvln_f7"] = [&](ui::window_model& window) {
        was_shown = window.visible;
        EXPECT_EQ(tvln_f7.caption, "About TAVELIN Version 2.1.7");
        EXPECT_EQ(tvln_f7.lblTitle.caption, "TAVELIN Version 2.1.7");
        const std::string& description = tvln_f7.lblDescription.caption;
        const std::string ending = "Screen resolution: 1920 x 1080\r\n4294967296 colours";
        // Guards the subtraction below: with a shorter description the unsigned difference would
        // wrap and substr would throw.
        ASSERT_GE(description.size(), ending.size());
        EXPECT_EQ(description.substr(description.size() - ending.size()), ending);
        EXPECT_EQ(tvln_f1.mouse_pointer, ui::hourglass_pointer);
        int escape = 27;
        window.on_key_down(escape, 0);
    };
    tvln_f1.menu_help_about_tavelin.click();
    EXPECT_TRUE(was_shown);
    EXPECT_FALSE(tvln_f7.visible);
    EXPECT_EQ(tvln_f1.mouse_pointer, ui::default_pointer);
}

TEST_F(help_menu, system_information_falls_back_to_its_message) {
    fake.modal_scripts["tvln_f7"] = [](ui::window_model&) {
        tvln_f7.cmdSysInfo.click();
        tvln_f7.cmdOK.click();
    };
    tvln_f1.menu_help_about_tavelin.click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);

    // The script stays registered, so the second opening clicks the same two buttons. The count of
    // 2 below includes the failed start as well as the successful one.
    fake.messages.clear();
    fake.system_information_available = true;
    tvln_f1.menu_help_about_tavelin.click();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.system_information_starts, 2);
}

}  // namespace
}  // namespace tavelin
