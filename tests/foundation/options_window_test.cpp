/*
 * Drives the options window through its controls, as a player would, and checks what comes of it
 * in three places: the shared game state gs, the windows' own controls and visibility, and the
 * fake platform's record of messages, beeps, sounds and dialogs. The path under test runs from an
 * option or box, through its handler, into gs, and then through the toss button, which either
 * opens the toss window or keeps the player here. State lasts for the whole of a test, so the
 * tests that loop over a table clear or reset what an earlier row left behind.
 */
#include "foundation/options_window.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/toss_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

// Google Test builds a new fixture object for each test, so the constructor starts the program
// again each time, here with no file to open. The tests can therefore use tvln_f4 and gs at once.
class options_window_test : public game_test {
  protected:
    options_window_test() { start_program({}); }

    // Picks one option in each of the four groups that the validation looks at. The numbers are
    // the indexes of the option buttons, the same numbers that the window stores in
    // gs.game_options for rules, game type and format.
    void choose(int laws, int rules, int game_type, int format) {
        auto& window = tvln_f4;
        ui::select_option(window.laws, static_cast<std::size_t>(laws));
        ui::select_option(window.Rules, static_cast<std::size_t>(rules));
        ui::select_option(window.Game, static_cast<std::size_t>(game_type));
        ui::select_option(window.han, static_cast<std::size_t>(format));
    }
};

// A result of 1 lets the game go ahead and 0 holds it back. Warnings are gathered into a single
// question, so the answer decides the result; a refusal is a plain notice and gives 0 whatever
// answer is waiting.
TEST_F(options_window_test, validation_warns_refuses_or_passes_by_combination) {
    const std::string ask = "Do you wish to continue anyway?";
    const std::string usca_type =
        "The Type of Game that you have selected (i.e. 22 point game - All balls start on Wicket "
        "3) is not included in the Official Rules of the USCA.\r\n\r\n";
    const std::string usca_semi =
        "The Rules that you have selected (i.e. Semi-Advanced) are not included in the Official "
        "Rules of the USCA.\r\n\r\n";
    const std::string usca_advanced =
        "The Rules that you have selected (i.e. Advanced) are not included in the Official Rules "
        "of the USCA.\r\n\r\n";
    const std::string semi =
        "Semi-advaced rules are not included in the 6th Edition of the Laws of Association "
        "Croquet.\r\n\r\n";
    const std::string golf_7 =
        "The Type of Game that you have selected (i.e. Golf -  7 point game) is not included in "
        "the Laws of Association Croquet.\r\n\r\n";
    const std::string full_bisque =
        "Full bisque handicap play is not included in the WCF Golf laws.\r\n\r\n";
    // Unlike the warnings, this text is not followed by the question, because the player has no
    // choice to make.
    const std::string wcf_refusal =
        "The WCF Golf Rules can only be applied to golf games and not to the Type of Game that "
        "you have selected (i.e. 26 point game - The standard game)";
    struct combination {
        int laws, rules, game_type, format;
        platform::answer answer;
        std::string message;  // empty: none shown
        platform::icon shown_icon;
        int result;
    };
    // The first two rows differ only in the answer: laws 2 with rules 2 and game 2 joins three
    // paragraphs in the order type, rules, semi-advanced, and No gives 0 where Yes gives 1. The
    // last row shows that the semi-advanced paragraph also appears alone under laws 1. Game 8
    // draws a warning under laws 1 while games 9 and 10 pass.
    const combination cases[] = {
        {2, 2, 2, 1, platform::answer::no, usca_type + usca_semi + semi + ask,
         platform::icon::question, 0},
        {2, 2, 2, 1, platform::answer::yes, usca_type + usca_semi + semi + ask,
         platform::icon::question, 1},
        {2, 3, 9, 1, platform::answer::yes, "", platform::icon::none, 1},
        {2, 3, 1, 1, platform::answer::yes, usca_advanced + ask, platform::icon::question, 1},
        {3, 2, 1, 3, platform::answer::yes, wcf_refusal, platform::icon::information, 0},
        {3, 1, 10, 3, platform::answer::yes, full_bisque + ask, platform::icon::question, 1},
        {1, 1, 8, 1, platform::answer::yes, golf_7 + ask, platform::icon::question, 1},
        {1, 1, 9, 1, platform::answer::yes, "", platform::icon::none, 1},
        {1, 1, 10, 2, platform::answer::yes, "", platform::icon::none, 1},
        {1, 2, 1, 1, platform::answer::no, semi + ask, platform::icon::question, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages add up over the rows, so without this the check for exactly one message would
        // fail from the second warning on.
        fake.messages.clear();
        fake.answers = {c.answer};
        choose(c.laws, c.rules, c.game_type, c.format);
        EXPECT_EQ(validate_game_options(), c.result);
        // For a row with no message the icon is not compared, since there is no entry to read it
        // from.
        if (c.message.empty()) {
            EXPECT_TRUE(fake.messages.empty());
            continue;
        }
        // This must stop the test on failure, because the lines below index the first message.
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.message);
        EXPECT_EQ(fake.messages[0].shown_icon, c.shown_icon);
        EXPECT_EQ(fake.messages[0].caption, "TAVELIN Version 2.1.7");
    }
}

// Laws 3 with game 1 is the pair that the table above refuses. The toss button has to run the same
// validation and stop before it changes windows.
TEST_F(options_window_test, a_refused_combination_keeps_the_window) {
    choose(3, 1, 1, 1);
    tvln_f4.Command3D1.click();
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_FALSE(tvln_f5.visible);
}

TEST_F(options_window_test, toss_coin_takes_the_players_and_opens_the_toss_window) {
    auto& window = tvln_f4;
    ui::select_option(window.Singdoub, 1);
    window.Text1[1].set_text("Alice");
    window.Text1[4].set_text("Dora");
    // A ticked box holds 1 but is stored as -1, while an unticked one is stored as 0; both are
    // checked below.
    window.Check3D1[2].set_value(1);
    window.Combo2.set_list_index(0);
    // Option 2 turns the time limit on. The two boxes then give 1 * 3600 + 5 * 60 = 3900 seconds.
    ui::select_option(window.Option3D1, 2);
    window.Text2[0].set_text("1");
    window.Text2[1].set_text("5");
    window.Command3D1.click();
    const auto& players = gs.player_entry;
    EXPECT_EQ(players.player_names[1], "Alice");
    EXPECT_EQ(players.player_names[4], "Dora");  // hidden in singles, copied all the same
    EXPECT_EQ(players.player_auto[1], 0);
    EXPECT_EQ(players.player_auto[2], -1);
    EXPECT_EQ(gs.game_options.country, "Australia (ACA)");
    EXPECT_EQ(gs.game_options.time_limit_seconds, 3900);
    ASSERT_EQ(fake.sounds.size(), 1u);
    EXPECT_EQ(fake.sounds[0], (folder / "tosscoin.wav").string());
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(tvln_f5.visible);
}

// No time option is picked here, so the default of no limit applies and is stored as -1, which
// cannot be confused with a count of seconds.
TEST_F(options_window_test, without_a_time_limit_the_limit_is_minus_one_and_sound_off_is_silent) {
    gs.display_settings.sound = 0;
    tvln_f4.Command3D1.click();
    EXPECT_EQ(gs.game_options.time_limit_seconds, -1);
    EXPECT_TRUE(fake.sounds.empty());
    EXPECT_TRUE(tvln_f5.visible);
}

TEST_F(options_window_test, a_time_limit_of_nothing_beeps_and_focuses_the_minutes) {
    auto& window = tvln_f4;
    ui::select_option(window.Option3D1, 2);
    window.Text2[1].set_text("0");
    window.Command3D1.click();
    EXPECT_EQ(fake.beeps, 1);
    // The focus is compared by address, so it must be this very box and not one with the same
    // contents.
    EXPECT_EQ(window.focus, &window.Text2[1]);
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(tvln_f5.visible);
}

// Index 5 is x8 and index 4 is x5. The check comes after the press, so it does not tell whether
// choosing the lawn or pressing the button lowers the index.
TEST_F(options_window_test, the_quarter_lawn_starts_with_x5_in_place_of_x8) {
    gs.display_settings.magnification_index = 5;
    ui::select_option(tvln_f4.lawnsizes, 4);
    tvln_f4.Command3D1.click();
    EXPECT_EQ(gs.display_settings.magnification_index, 4);
}

TEST_F(options_window_test, option_buttons_set_their_fields_and_show_their_controls) {
    auto& window = tvln_f4;
    auto& options = gs.game_options;
    // Format 3 shows both the fifth list and its panel and format 2 hides both. Joining with "and"
    // for shown and with "or" for hidden makes the check fail if either control is wrong.
    ui::select_option(window.han, 3);
    EXPECT_EQ(options.handicap_format, 3);
    EXPECT_TRUE(window.Combo1[5].visible && window.Panel3D2.visible);
    ui::select_option(window.han, 2);
    EXPECT_FALSE(window.Combo1[5].visible || window.Panel3D2.visible);

    // Laws and terminology are separate numbers: laws 2 gives terminology 2, but laws 3 gives 1
    // again. Going from 2 to 3 proves that the captions are changed back as well as forth.
    ui::select_option(window.laws, 2);
    EXPECT_EQ(options.terminology, 2);
    EXPECT_EQ(window.hoop_width_frame.caption, "Wicket Width");
    EXPECT_EQ(window.Game[5].caption, "18 point game - (3) Centre wickets are removed");
    EXPECT_EQ(window.Game[7].caption, "14 point game - Stake point is scored after Wicket 6");
    ui::select_option(window.laws, 3);
    EXPECT_EQ(options.terminology, 1);
    EXPECT_EQ(window.hoop_width_frame.caption, "Hoop Width");

    ui::select_option(window.Option3D1, 2);
    EXPECT_EQ(options.time_limit_mode, 2);
    EXPECT_TRUE(window.Text2[0].visible && window.Panel3D1[1].visible);

    // The option index is not the player count: option 2 means four players. It also renames the
    // sides and shows the controls of players 3 and 4, which option 1 hides again.
    ui::select_option(window.Singdoub, 2);
    EXPECT_EQ(options.number_of_players, 4);
    EXPECT_EQ(window.Panel3D4[1].caption, "Team A");
    EXPECT_EQ(window.Panel3D4[2].caption, "Team B");
    EXPECT_TRUE(window.Text1[3].visible && window.Combo1[4].visible && window.Check3D1[4].visible);
    ui::select_option(window.Singdoub, 1);
    EXPECT_EQ(window.Panel3D4[1].caption, "Player A");
    EXPECT_FALSE(window.Text1[4].visible || window.Combo1[3].visible);

    ui::select_option(window.Rules, 3);
    ui::select_option(window.Game, 10);
    ui::select_option(window.lawnsizes, 3);
    ui::select_option(window.Option3D2, 6);
    ui::select_option(window.Primsec, 2);
    EXPECT_EQ(options.rules, 3);
    EXPECT_EQ(options.game_type, 10);
    EXPECT_EQ(options.lawn_size, 3);
    EXPECT_EQ(options.hoop_clearance, 6);
    EXPECT_EQ(options.ball_colour_set, 2);
}

TEST_F(options_window_test, the_golf_basis_lists_eleven_handicaps_under_the_country_code) {
    auto& window = tvln_f4;
    // Handicaps are indexed by player, then by basis, with 2 for golf. The value goes in before
    // the basis changes, so that filling the lists has to pick it up and select entry 7 for player
    // 2.
    gs.player_entry.handicaps[2][2] = 7;
    window.Combo2.set_list_index(1);
    window.Combo3.set_list_index(1);
    EXPECT_EQ(gs.game_options.handicap_basis, 2);
    EXPECT_EQ(window.Panel3D5[1].caption, "NZCC Golf H'cap");
    // The entries run from 0 to 10, so in golf a list index equals its handicap.
    ASSERT_EQ(window.Combo1[1].list_count(), 11);
    EXPECT_EQ(window.Combo1[1].items[0], " 0");
    EXPECT_EQ(window.Combo1[1].items[10], " 10");
    EXPECT_EQ(window.Combo1[1].list_index, 0);
    EXPECT_EQ(window.Combo1[2].list_index, 7);
    window.Combo1[1].set_list_index(4);
    EXPECT_EQ(gs.player_entry.handicaps[1][2], 4);
    // Player 1 keeps the default for the full game: a choice made under one basis must not touch
    // the other.
    EXPECT_EQ(gs.player_entry.handicaps[1][1], -1.5);
}

TEST_F(options_window_test, names_refuse_commas_and_quotes) {
    auto& box = tvln_f4.Text1[1];
    for (const char typed : {',', '"', 'a', ' '}) {
        // The handler takes the key by reference and sets it to 0 to swallow it; a key left as it
        // was is typed. Two of the four characters are refused, hence two beeps.
        int key = typed;
        box.on_key_press(key);
        EXPECT_EQ(key, typed == ',' || typed == '"' ? 0 : typed) << typed;
    }
    EXPECT_EQ(fake.beeps, 2);
}

TEST_F(options_window_test, time_boxes_take_two_digits_and_pull_the_focus_back) {
    auto& window = tvln_f4;
    auto& hours = window.Text2[0];
    auto& minutes = window.Text2[1];
    int key = '5';
    hours.text = "12";
    hours.on_key_press(key);
    EXPECT_EQ(key, 0);

    // In left, 0 stands for the hours box and 1 for the minutes box; the focus is then sent to the
    // other one.
    struct leaving {
        const char* hours;
        const char* minutes;
        int left;
        const ui::control* focus_after;
    };
    // An empty box pulls the focus back when it is left, as in the first, second and last rows. In
    // the other three the focus ends in the box it was sent to.
    const leaving cases[] = {
        {"", "5", 0, &hours},     {"2", "", 1, &minutes},    {"24", "5", 1, &hours},
        {"2", "60", 0, &minutes}, {"23", "59", 0, &minutes}, {"", "", 0, &hours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + ":" + c.minutes);
        hours.text = c.hours;
        minutes.text = c.minutes;
        window.set_focus(c.left == 0 ? hours : minutes);
        window.set_focus(c.left == 0 ? minutes : hours);
        EXPECT_EQ(window.focus, c.focus_after);
        // Both boxes get acceptable numbers before the focus moves to the button. An empty box
        // left over from the row would pull the focus back and disturb the next row.
        hours.text = "0";
        minutes.text = "1";
        window.set_focus(window.Command3D1);
    }
}

TEST_F(options_window_test, time_boxes_take_no_digit_past_23_hours_or_59_minutes) {
    struct typing {
        std::size_t box;
        const char* text;
        int cursor;
        char key;
        bool taken;
    };
    // The digit is judged by the number it would make: 2 then 5 makes 25 and is refused, 2 then 3
    // makes 23 and is taken; in the minutes 60 is refused and 59 taken.
    const typing cases[] = {
        {0, "2", 1, '5', false},
        {0, "2", 1, '3', true},
        {1, "6", 1, '0', false},
        {1, "5", 1, '9', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.key);
        auto& box = tvln_f4.Text2[c.box];
        box.text = c.text;
        // The cursor stands after the first digit with nothing selected, so the key adds to the
        // text and replaces none of it.
        box.sel_start = c.cursor;
        box.sel_length = 0;
        int key = c.key;
        box.on_key_press(key);
        EXPECT_EQ(key, c.taken ? c.key : 0);
    }
}

// A press of Toss Coin that does not take the focus from a box (Alt+T) finds what it holds.
TEST_F(options_window_test, toss_coin_refuses_a_time_limit_past_23_hours_59_minutes) {
    auto& window = tvln_f4;
    struct limit {
        const char* hours;
        const char* minutes;
        const ui::control* focus_after;  // none: the game starts
    };
    // With both parts out of range, as in 24:60, the hours get the focus first. The accepted limit
    // stands last because it opens tvln_f5, which the rows before it expect to be hidden.
    const limit cases[] = {
        {"25", "0", &window.Text2[0]},
        {"24", "60", &window.Text2[0]},
        {"1", "60", &window.Text2[1]},
        {"23", "59", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + ":" + c.minutes);
        fake.messages.clear();
        ui::show_form(window);
        ui::select_option(window.Option3D1, 2);
        window.Text2[0].text = c.hours;
        window.Text2[1].text = c.minutes;
        // The focus starts in the hours, so the 1:60 row shows that a refusal really moves it to
        // the minutes.
        window.set_focus(window.Text2[0]);
        window.Command3D1.click();
        if (c.focus_after == nullptr) {
            EXPECT_TRUE(fake.messages.empty());
            // The largest limit, 82800 + 3540 = 86340 seconds.
            EXPECT_EQ(gs.game_options.time_limit_seconds, 23 * 3600 + 59 * 60);
            EXPECT_TRUE(tvln_f5.visible);
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text,
                  "The Time Limit can only be up to 23 hours and 59 minutes and not the time "
                  "that you have entered (i.e. " +
                      std::string(c.hours) + " hours " + c.minutes + " minutes)");
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
        EXPECT_EQ(window.focus, c.focus_after);
        EXPECT_TRUE(window.visible);
        EXPECT_FALSE(tvln_f5.visible);
    }
}

TEST_F(options_window_test, load_buttons_ask_the_main_window_for_a_file) {
    // The main window's activation takes the request up at once with its open dialog; the
    // dialog cancelled, the options window comes back.
    for (const int button : {1, 0}) {
        tvln_f4.SSCommand1[static_cast<std::size_t>(button)].click();
        // An empty request shows that the main window has used it up, so it cannot open the dialog
        // a second time.
        EXPECT_TRUE(gs.game_record.start_request.empty());
        EXPECT_EQ(gs.game_record.file_loaded, 0);
        EXPECT_TRUE(tvln_f4.visible);
        EXPECT_FALSE(tvln_f1.visible);
    }
    // The titles are collected over both presses, so their order follows the loop: button 1 asks
    // for an entire game, button 0 for a position.
    EXPECT_EQ(fake.dialog_titles, (std::vector<std::string>{"Open Tavelin Entire Game File",
                                                            "Open Tavelin Position File"}));
}

// The handler answers through cancel: -1 keeps the program running after a No.
TEST_F(options_window_test, closing_asks_to_exit) {
    int cancel = 0;
    fake.answers = {platform::answer::no};
    tvln_f4.on_query_unload(cancel);
    EXPECT_EQ(cancel, -1);
    EXPECT_FALSE(fake.program_ended);
    // Cleared so that the second call does not start from the first one's refusal. No new answer
    // is queued, and this time the program ends.
    cancel = 0;
    tvln_f4.on_query_unload(cancel);
    EXPECT_TRUE(fake.program_ended);
    EXPECT_EQ(fake.messages.back().text, "Exit TAVELIN?");
}

TEST_F(options_window_test, activation_stops_the_game_clock) {
    // The start value only has to differ from -1, the mark of a stopped clock.
    gs.run_control.game_start_ticks = 1234;
    tvln_f4.on_activate();
    EXPECT_EQ(gs.run_control.game_start_ticks, -1);
}

}  // namespace
}  // namespace tavelin
