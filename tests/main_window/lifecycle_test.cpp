/*
 * Shows, hides and closes the main window and checks what its load, activation and close handlers
 * leave in the shared state gs and in the controls of tvln_f1. Values written to gs before the
 * window is first shown are what loading picks up, so the order of the set-up lines matters.
 * Showing the window again runs the activation alone, which either starts a new game or only
 * redraws. Message boxes go to a fake platform: a test queues the answers first and reads the
 * recorded texts afterwards.
 */
#include "main_window/lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "main_window/main_window_fixture.h"
#include "main_window/views.h"
#include "record/record_position.h"

namespace tavelin {
namespace {

// The constructor starts the program but leaves the main window unshown, so that a test can still
// change gs before the window loads for the first time.
class lifecycle : public testing::game_test {
  protected:
    lifecycle() { start_program({}); }

    // Shows the main window from the options window, as a toss or a load button does.
    void show_main_window() {
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
    }
};

// The settings are chosen to differ in outcome: 1 and -1 both give a checked menu item and 0 an
// unchecked one, while the brightness of 0.9 is overwritten with 0.5 by the load.
TEST_F(lifecycle, loading_sizes_the_window_to_the_screen_and_sets_what_it_owns) {
    gs.directx_options.sun_brightness = 0.9;
    gs.display_settings.show_yardage_markers = 1;
    gs.display_settings.sound = 0;
    gs.display_settings.pause_comments_play = -1;
    show_main_window();
    auto& w = tvln_f1;
    EXPECT_DOUBLE_EQ(w.width, 1280 * 15);
    EXPECT_DOUBLE_EQ(w.height, 1024 * 15);
    EXPECT_DOUBLE_EQ(gs.directx_options.sun_brightness, 0.5);
    EXPECT_EQ(gs.word_tables.motion_status_names[4], "User movement");
    EXPECT_EQ(w.Panel3D10[0].caption, "355");
    EXPECT_EQ(w.Panel3D10[1].caption, "80");
    EXPECT_TRUE(w.menu_options_yardage_markers.checked);
    EXPECT_FALSE(w.menu_options_sound.checked);
    EXPECT_TRUE(w.menu_options_perfect_shooting.checked);
    EXPECT_TRUE(w.menu_options_pausePP.checked);
    EXPECT_FALSE(w.menu_options_pauseFB.checked);
    EXPECT_EQ(w.setup_ball, 1);
    EXPECT_TRUE(w.CMDialog1.initial_folder.empty());
    EXPECT_DOUBLE_EQ(w.picDisplayArea.width, w.client_width - 3975 - 200);
    EXPECT_DOUBLE_EQ(w.picDisplayArea.height, w.client_height - 100);
    // A new game in the plan view, the view's centre then put on the lawn's.
    EXPECT_EQ(current_view(), view_mode::plan);
    EXPECT_EQ(w.Label7.caption, "Select a ball to play");
    EXPECT_DOUBLE_EQ(w.plan_view.centre_x, 14);
    EXPECT_DOUBLE_EQ(w.plan_view.centre_y, 17.5);
    EXPECT_TRUE(w.visible);
}

// A pending new game is a request that activation uses up: -1 goes in and 0 comes out, with the
// deadness cleared and the balls parked. The quarter-size lawn is 35 / 4 = 8.75 yards long.
TEST_F(lifecycle, activation_lays_out_the_new_game_the_toss_asked_for) {
    show_main_window();
    gs.ball_state.deadness[2][3] = 1;
    gs.ball_state.ball_x[1] = 12;
    gs.game_options.lawn_size = quarter_size;
    gs.game_record.new_game_pending = -1;
    ui::hide_form(tvln_f1);
    ui::show_form(tvln_f1);
    EXPECT_EQ(gs.game_record.new_game_pending, 0);
    EXPECT_EQ(gs.ball_state.deadness[2][3], 0);
    EXPECT_DOUBLE_EQ(gs.ball_state.ball_x[1], -1);  // parked again
    EXPECT_DOUBLE_EQ(gs.lawn_geometry.lawn_length, 8.75);
    // Eight-fold equipment does not fit the quarter-size lawn.
    EXPECT_FALSE(tvln_f1.menu_options_magnification[5].enabled);

    // The window is still visible here, so showing it without hiding it first must also run the
    // activation. The larger lawn has to enable again the item that the smaller one disabled.
    gs.game_options.lawn_size = half_size;
    gs.game_record.new_game_pending = -1;
    ui::show_form(tvln_f1);
    EXPECT_TRUE(tvln_f1.menu_options_magnification[5].enabled);
}

TEST_F(lifecycle, the_first_activation_applies_the_magnification_chosen_before_the_game) {
    gs.display_settings.magnification_index = 2;  // as the settings file may leave it
    gs.display_settings.magnification = 2;
    show_main_window();
    const auto& sizes = gs.equipment_dimensions;
    EXPECT_DOUBLE_EQ(sizes.ball_radius, 2 * sizes.true_ball_radius);
    EXPECT_TRUE(tvln_f1.menu_options_magnification[2].checked);
    // Item 4 is the one checked in a newly built window, so its mark has to be taken away when the
    // setting names another item.
    EXPECT_FALSE(tvln_f1.menu_options_magnification[4].checked);
    // The balls wait in the parking box at their new size.
    EXPECT_DOUBLE_EQ(gs.ball_state.ball_y[1], 2 + 7 * 1.1 * sizes.ball_radius);
    // The new game is its first position, recorded at that size.
    EXPECT_EQ(gs.game_record.position_number, 1);
    EXPECT_EQ(tvln_f1.Text2.text, "Position  1 recorded");
    EXPECT_NE(gs.game_record.position_text.find("\r\nMagnification:          x2 Magnification\r\n"),
              std::string::npos);
}

// The request is emptied even though it failed; left in place, it would be tried again at the next
// activation. The main window gives way to the options window, and no file counts as loaded.
TEST_F(lifecycle, a_command_line_file_that_is_no_saved_file_sends_the_user_back) {
    gs.game_record.start_request = "c:/games/Notes.TXT";
    show_main_window();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "The command line argument:\r\n\r\n      'c:/games/Notes.TXT'\r\n\r\nwas not "
              "recognised as a tavelin *.pos or *.gam file.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_FALSE(tvln_f1.visible);
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_EQ(fake.shown_windows.back(), "tvln_f4");
    EXPECT_TRUE(gs.game_record.start_request.empty());
    EXPECT_EQ(gs.game_record.file_loaded, 0);
}

// No file of this name is written here, so opening it must fail. Getting the opening error instead
// of the "not recognised" message shows that the upper-case extension was accepted and the name
// kept its case.
TEST_F(lifecycle, a_saved_file_named_in_any_case_is_opened_as_named) {
    gs.game_record.start_request = (folder / "My Game.GAM").string();
    show_main_window();
    ASSERT_EQ(fake.messages.size(), 1u);
    // With a start position of 0, rfind can match at index 0 alone, so this compares the beginning
    // of the message and leaves the rest of the error text open.
    EXPECT_EQ(fake.messages[0].text.rfind(
                  "Error whilst opening file: " + (folder / "My Game.GAM").string() + "\r\n", 0),
              0u);
    EXPECT_TRUE(gs.game_record.start_request.empty());
    EXPECT_FALSE(tvln_f1.visible);
    EXPECT_TRUE(tvln_f4.visible);
}

// A position number above 0 tells the activation that a game is under way, so the view the user
// chose stays.
TEST_F(lifecycle, returning_with_positions_recorded_only_redraws) {
    show_main_window();
    tvln_f1.menu_view_three_quarter.click();
    gs.game_record.position_number = 3;
    ui::show_form(tvln_f1);
    EXPECT_EQ(current_view(), view_mode::three_quarter);
    // With nothing recorded the plan view is chosen again.
    gs.game_record.position_number = 0;
    ui::show_form(tvln_f1);
    EXPECT_EQ(current_view(), view_mode::plan);
}

TEST_F(lifecycle, activation_empties_the_reasoning_lists_and_places_them_in_yards) {
    show_main_window();
    auto& w = tvln_f1;
    w.List1[2].add_item("1 13-2-5");
    ui::show_form(w);
    for (const auto& list : w.List1) {
        EXPECT_EQ(list.list_count(), 0);
        // A place in yards becomes client units by taking its share of the scale and multiplying
        // by the client size. The vertical scale runs upwards, so scale_height is negative: the
        // top divides one negative difference by another, and the height needs the sign turned.
        EXPECT_NEAR(list.left, (7.5 - w.scale_left) / w.scale_width * w.client_width, 1e-9);
        EXPECT_NEAR(list.top, (36 - w.scale_top) / w.scale_height * w.client_height, 1e-9);
        EXPECT_NEAR(list.width, 26 / w.scale_width * w.client_width, 1e-9);
        EXPECT_NEAR(list.height, 7 / -w.scale_height * w.client_height, 1e-9);
        EXPECT_FALSE(list.visible);
    }
}

TEST_F(lifecycle, closing_asks_to_exit_and_no_keeps_everything) {
    show_main_window();
    const auto before = gs.ball_state.ball_x;
    fake.answers.push_back(platform::answer::no);
    int cancel = 0;
    // The handler answers through its argument: a value other than 0 keeps the window open, and 0
    // lets it close.
    tvln_f1.on_query_unload(cancel);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Exit TAVELIN?");
    EXPECT_EQ(fake.messages[0].shown_buttons, platform::buttons::yes_no);
    EXPECT_NE(cancel, 0);
    EXPECT_FALSE(fake.program_ended);
    EXPECT_EQ(gs.ball_state.ball_x, before);

    fake.answers.push_back(platform::answer::yes);
    cancel = 0;
    tvln_f1.on_query_unload(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(fake.program_ended);
}

TEST_F(lifecycle, closing_and_exit_ask_about_an_unsaved_game_before_leaving) {
    const std::string unsaved =
        "The game has not been saved since its last position was recorded.\r\n\r\n"
        "Leave it without saving?";
    using platform::answer;
    struct way_out {
        const char* name;
        void (*close)();
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers; they reach
    // the window through the global tvln_f1.
    const way_out ways[] = {{"close box",
                             [] {
                                 int cancel = 0;
                                 tvln_f1.on_query_unload(cancel);
                             }},
                            {"File > Exit", [] { tvln_f1.menu_file_exit.click(); }}};
    struct case_ {
        std::vector<answer> answers;
        std::vector<std::string> asked;
        bool ends;
    };
    // A "no" ends the questions at once, so the first case sees one message and the others two.
    // The program ends when both questions are answered "yes".
    const case_ cases[] = {
        {{answer::no}, {unsaved}, false},
        {{answer::yes, answer::no}, {unsaved, "Exit TAVELIN?"}, false},
        {{answer::yes, answer::yes}, {unsaved, "Exit TAVELIN?"}, true},
    };
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            // Each round needs the window shown and a newly recorded position, since that sets the
            // unsaved mark again. Messages and the ended flag are cleared because they would carry
            // over from the round before.
            show_main_window();
            record_position(1);
            ASSERT_NE(gs.game_record.unsaved_changes, 0);
            fake.messages.clear();
            fake.program_ended = false;
            fake.answers.assign(c.answers.begin(), c.answers.end());
            way.close();
            std::vector<std::string> asked;
            for (const auto& message : fake.messages) asked.push_back(message.text);
            EXPECT_EQ(asked, c.asked) << way.name;
            EXPECT_EQ(fake.program_ended, c.ends) << way.name;
            EXPECT_EQ(fake.messages.front().shown_buttons, platform::buttons::yes_no);
        }
    }
    // A game saved since its last position leaves with the one question.
    gs.game_record.unsaved_changes = 0;
    fake.messages.clear();
    fake.answers = {answer::no};
    tvln_f1.menu_file_exit.click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Exit TAVELIN?");
}

}  // namespace
}  // namespace tavelin
