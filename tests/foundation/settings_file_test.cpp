#include "foundation/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

const char* const default_settings =
    "[TAVELIN]\r\n"
    "; .ini file for TAVELIN\r\n"
    "Player 1 Name=Player 1\r\n"
    "Player 2 Name=Player 2\r\n"
    "Player 3 Name=Player 3\r\n"
    "Player 4 Name=Player 4\r\n"
    "Player 1 Handicap=-1.5  0 \r\n"
    "Player 2 Handicap=-2.5  0 \r\n"
    "Player 3 Handicap=-2  0 \r\n"
    "Player 4 Handicap=-1  0 \r\n"
    "Auto 1 = 0 \r\n"
    "Auto 2 = 0 \r\n"
    "Auto 3 = 0 \r\n"
    "Auto 4 = 0 \r\n"
    "Type of Game=26 point game - The standard game\r\n"
    "Country=United Kingdom (CA)\r\n"
    "Basis=Full Game Handicap\r\n"
    "Level, Handicap or Full Bisque=Level Play\r\n"
    "Base for Full Bisque in Full Game= 6 \r\n"
    "Base for Full Bisque in Golf Game= 0 \r\n"
    "Singles or Doubles=Singles\r\n"
    "Ordinary, Semi-Advanced, Advanced or WCF Golf Rules=Ordinary\r\n"
    "Laws=Association Croquet (International Laws)\r\n"
    "Primary Colours or Secondary Colours=Primary Colours\r\n"
    "Lawn Size=Full size lawn (35 x 28 yards)\r\n"
    "Hoop Width=Standard (1/8\")\r\n"
    "Time Limit=None\r\n"
    "Magnification=x5 Magnification\r\n"
    "Lawn speed= 10 \r\n"
    "Ratio of friction coefficients= 7.5 \r\n"
    "Coefficient of sliding friction= .481337 \r\n"
    "Coefficient of rolling friction= .064178 \r\n"
    "Speedup factor= 1 \r\n"
    "Perfect shooting= 1 \r\n"
    "Sound= 1 \r\n"
    "Reverse alignment= 0 \r\n"
    "Show trails= 1 \r\n"
    "Show yardage markers= 0 \r\n"
    "Show yardage grid= 0 \r\n"
    "Show thinking= 1 \r\n"
    "Pause for commentsFB=False\r\n"
    "Pause for commentsPP=False\r\n"
    "Pause for commentsFF=False\r\n"
    "Print details= 0 \r\n"
    "Save settings= 1 \r\n"
    "Owner name=\r\n"
    "Developer name=\r\n";

class settings_file : public game_test {
  protected:
    std::string ini_path() const { return (folder / "tavelin.ini").string(); }

    std::string file_text() const {
        std::ifstream in(ini_path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Answers Yes to the exit question, which writes the settings.
    void exit_program() {
        fake.answers = {platform::answer::yes};
        int cancel = 0;
        confirm_exit(cancel);
    }

    // A new run that starts by reading the given file.
    void start_with(const std::string& text) {
        reset_program_state();
        fake.messages.clear();
        write_file("tavelin.ini", text);
        start_program({});
    }
};

TEST_F(settings_file, the_defaults_are_written_in_order_at_exit) {
    start_program({});
    exit_program();
    EXPECT_TRUE(fake.program_ended);
    EXPECT_EQ(file_text(), default_settings);
}

TEST_F(settings_file, every_setting_survives_a_write_and_a_read) {
    start_program({});
    auto& window = tvln_f4;
    window.Text1[1].set_text("Fifteen letters");
    window.Text1[4].set_text("Zoë");
    auto& players = gs.player_entry;
    window.Combo1[1].set_list_index(28);  // 22
    window.Combo1[2].set_list_index(29);  // 24
    players.handicaps[3][golf_basis] = 7;
    window.Check3D1[2].set_value(1);
    players.player_auto[2] = -1;
    ui::select_option(window.laws, usca_laws);
    ui::select_option(window.Game, 7);  // under the American words
    ui::select_option(window.han, full_bisque);
    window.Combo1[5].set_list_index(23);  // 12
    window.Combo2.set_list_index(1);      // New Zealand (NZCC)
    window.Combo3.set_list_index(1);      // the golf basis
    window.Combo1[5].set_list_index(5);   // 5 in golf handicaps
    ui::select_option(window.Singdoub, 2);
    ui::select_option(window.Rules, advanced);
    ui::select_option(window.Primsec, secondary_colours);
    ui::select_option(window.lawnsizes, half_size);
    ui::select_option(window.Option3D2, 2);
    ui::select_option(window.Option3D1, time_limit);
    window.Text2[0].set_text("1");
    window.Text2[1].set_text("5");
    auto& friction = gs.lawn_friction;
    friction = {10.1373, 8, 0.5, 0.0625, 0};  // as the lawn-speed window works out the speed
    auto& display = gs.display_settings;
    display.magnification_index = 3;
    display.speedup_factor = 7;
    display.perfect_shooting = 0;
    display.sound = 0;
    display.reverse_alignment = 1;
    display.show_trails = 0;
    display.show_yardage_markers = 1;
    display.show_yardage_grid = 1;
    display.show_thinking = 0;
    display.pause_comments_back = -1;
    display.pause_comments_play = -1;
    display.print_details = 1;
    display.owner_name = "Ann Smith";
    display.developer_name = "Ann Smith";
    const auto written_display = display;
    exit_program();
    const std::string written = file_text();
    EXPECT_NE(written.find("Type of Game=14 point game - Stake point is scored after Wicket 6\r\n"),
              std::string::npos);
    EXPECT_NE(written.find("Time Limit= 1 hours  5 minutes\r\n"), std::string::npos);

    reset_program_state();
    fake.messages.clear();
    start_program({});
    EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    EXPECT_EQ(window.Text1[1].text, "Fifteen letters");
    EXPECT_EQ(window.Text1[4].text, "Zoë");
    EXPECT_EQ(players.handicaps[1][full_game_basis], 22);
    EXPECT_EQ(players.handicaps[2][full_game_basis], 24);
    EXPECT_EQ(players.handicaps[3][golf_basis], 7);
    EXPECT_EQ(players.player_auto[2], -1);
    EXPECT_EQ(window.Check3D1[2].value, 1);
    const auto& options = gs.game_options;
    EXPECT_EQ(options.laws, usca_laws);
    EXPECT_EQ(options.terminology, wicket_and_stake);
    EXPECT_EQ(options.game_type, 7);
    EXPECT_TRUE(window.Game[7].value);
    EXPECT_EQ(options.handicap_format, full_bisque);
    EXPECT_EQ(options.full_bisque_base[full_game_basis], 12);
    EXPECT_EQ(options.full_bisque_base[golf_basis], 5);
    EXPECT_EQ(window.Combo2.text, "New Zealand (NZCC)");
    EXPECT_EQ(options.handicap_basis, golf_basis);
    EXPECT_EQ(window.Combo1[3].list_index, 7);
    EXPECT_EQ(window.Combo1[5].list_index, 5);
    EXPECT_EQ(options.number_of_players, 4);
    EXPECT_EQ(options.rules, advanced);
    EXPECT_EQ(options.ball_colour_set, secondary_colours);
    EXPECT_EQ(options.lawn_size, half_size);
    EXPECT_EQ(options.hoop_clearance, 2);
    EXPECT_EQ(options.time_limit_mode, time_limit);
    EXPECT_EQ(window.Text2[0].text, "1");
    EXPECT_EQ(window.Text2[1].text, "5");
    EXPECT_EQ(friction.lawn_speed, 10.1373);
    EXPECT_EQ(friction.friction_ratio, 8);
    EXPECT_EQ(friction.mu_sliding, 0.5);
    EXPECT_EQ(friction.mu_rolling, 0.0625);
    EXPECT_EQ(display.magnification_index, written_display.magnification_index);
    EXPECT_EQ(display.speedup_factor, written_display.speedup_factor);
    EXPECT_EQ(display.perfect_shooting, written_display.perfect_shooting);
    EXPECT_EQ(display.sound, written_display.sound);
    EXPECT_EQ(display.reverse_alignment, written_display.reverse_alignment);
    EXPECT_EQ(display.show_trails, written_display.show_trails);
    EXPECT_EQ(display.show_yardage_markers, written_display.show_yardage_markers);
    EXPECT_EQ(display.show_yardage_grid, written_display.show_yardage_grid);
    EXPECT_EQ(display.show_thinking, written_display.show_thinking);
    EXPECT_EQ(display.pause_comments_back, -1);
    EXPECT_EQ(display.pause_comments_play, -1);
    EXPECT_EQ(display.pause_comments_forward, 0);
    EXPECT_EQ(display.print_details, 1);
    EXPECT_EQ(display.save_settings, 1);
    EXPECT_EQ(display.owner_name, "Ann Smith");
    EXPECT_EQ(display.developer_name, "Ann Smith");
    // Written again, the file is the same.
    std::filesystem::remove(ini_path());
    exit_program();
    EXPECT_EQ(file_text(), written);
}

// The line as the message names it: the key and the value without the blanks around them.
std::string named(std::string_view line) {
    const auto trimmed = [](std::string_view text) {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::string_view();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    const auto equals = line.find('=');
    return std::string(trimmed(line.substr(0, equals))) + "=" +
           std::string(trimmed(line.substr(equals + 1)));
}

// A value that is not a number, not one of its choices or out of the range that the window or
// control setting it allows keeps its setting; the message names its line.
TEST_F(settings_file, a_bad_value_keeps_its_setting_and_the_rest_of_the_file_applies) {
    struct bad_value {
        const char* line;
        std::function<bool()> kept;
    };
    const auto& friction = gs.lawn_friction;
    const auto& display = gs.display_settings;
    const auto& players = gs.player_entry;
    const auto& options = gs.game_options;
    const bad_value cases[] = {
        {"Lawn speed= 0 ", [&] { return friction.lawn_speed == 10; }},
        {"Ratio of friction coefficients=-7.5", [&] { return friction.friction_ratio == 7.5; }},
        {"Coefficient of sliding friction=fast", [&] { return friction.mu_sliding == 0.481337; }},
        {"Coefficient of rolling friction= 1E999", [&] { return friction.mu_rolling == 0.064178; }},
        {"Lawn speed=1e308", [&] { return friction.lawn_speed == 10; }},
        {"Lawn speed= .99 ", [&] { return friction.lawn_speed == 10; }},
        {"Lawn speed= 100.01 ", [&] { return friction.lawn_speed == 10; }},
        {"Ratio of friction coefficients= 101 ", [&] { return friction.friction_ratio == 7.5; }},
        {"Coefficient of sliding friction=1e-320", [&] { return friction.mu_sliding == 0.481337; }},
        {"Coefficient of sliding friction= 10.5 ", [&] { return friction.mu_sliding == 0.481337; }},
        {"Coefficient of rolling friction= .0099 ",
         [&] { return friction.mu_rolling == 0.064178; }},
        {"Pause for commentsFF=Yes", [&] { return display.pause_comments_forward == 0; }},
        {"Speedup factor= 10 ", [&] { return display.speedup_factor == 1; }},
        {"Speedup factor=-1", [&] { return display.speedup_factor == 1; }},
        {"Sound= 2 ", [&] { return display.sound == 1; }},
        {"Show trails=yes", [&] { return display.show_trails == 1; }},
        {"Auto 1 = 5 ", [&] { return players.player_auto[1] == 0; }},
        {"Player 1 Handicap= 2.25  3 ",
         [&] { return players.handicaps[1][1] == -1.5 && players.handicaps[1][2] == 3; }},
        {"Player 2 Handicap= 30  11 ",
         [&] { return players.handicaps[2][1] == -2.5 && players.handicaps[2][2] == 0; }},
        {"Player 3 Handicap= 1 2.5", [&] { return players.handicaps[3][2] == 0; }},
        {"Base for Full Bisque in Full Game= 13 ",
         [&] { return options.full_bisque_base[1] == 6; }},
        {"Base for Full Bisque in Golf Game= 0.5",
         [&] { return options.full_bisque_base[2] == 0; }},
        {"Time Limit=24 hours  5 minutes", [&] { return options.time_limit_mode == 1; }},
        {"Time Limit= 1 hours 60 minutes", [&] { return options.time_limit_mode == 1; }},
        {"Time Limit=-1 hours  5 minutes", [&] { return options.time_limit_mode == 1; }},
        {"Time Limit= 1 hour   5 minutes", [&] { return options.time_limit_mode == 1; }},
        {"Time Limit=1:05", [&] { return options.time_limit_mode == 1; }},
        {"Magnification=x4 Magnification", [&] { return display.magnification_index == 4; }},
        {"Laws=Croquet", [&] { return options.laws == 1; }},
        {"Type of Game=27 point game", [&] { return options.game_type == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        start_with(std::string("[TAVELIN]\r\n") + c.line +
                   "\r\nLawn Size=1/2 size lawn (17.5 x 14 yards)\r\n"
                   "Show thinking= 0 \r\n");
        EXPECT_TRUE(c.kept());
        EXPECT_EQ(gs.game_options.lawn_size, half_size);
        EXPECT_EQ(gs.display_settings.show_thinking, 0);
        ASSERT_EQ(fake.messages.size(), 1u);
        const std::string& message = fake.messages[0].text;
        EXPECT_EQ(message.rfind("The settings file " + ini_path() + " ", 0), 0u) << message;
        EXPECT_NE(message.find("\r\n" + named(c.line)), std::string::npos) << message;
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    }
}

// The ends of each range are values the windows allow.
TEST_F(settings_file, values_at_the_ends_of_their_ranges_are_taken) {
    for (const int speedup : {0, 9}) {
        SCOPED_TRACE(speedup);
        start_with("[TAVELIN]\r\nSpeedup factor= " + std::to_string(speedup) + " \r\n");
        EXPECT_EQ(gs.display_settings.speedup_factor, speedup);
        EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    }
}

// The program writes the options window's lawn with the magnification of the game under way: a
// quarter lawn with x8 came in as it stood, and the first game, quarter-size at x8, was saved in a
// file that the program refuses to open.  The first game starts at x5 there, as after a toss,
// with no message; x8 stays on a larger lawn.
TEST_F(settings_file, a_magnification_that_does_not_fit_the_lawn_gives_way_to_x5) {
    struct lawn_case {
        const char* lawn;
        int magnification_index;
    };
    for (const auto& c : {lawn_case{"1/4 size lawn (8.75 x 7 yards)", 4},
                          lawn_case{"1/2 size lawn (17.5 x 14 yards)", 5}}) {
        SCOPED_TRACE(c.lawn);
        start_with(std::string("[TAVELIN]\r\nLawn Size=") + c.lawn +
                   "\r\nMagnification=x8 Magnification\r\n");
        EXPECT_EQ(gs.display_settings.magnification_index, c.magnification_index);
        EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
    }
}

// Each of the lawn's values may lie within its range while the four make a lawn that the
// lawn-speed window never keeps: such a lawn leaves the default lawn, all four values of it, and
// the message names the lines.  A lawn the window keeps comes in as it stands, worked out from
// either pair, at the ends of the window's ranges too.
TEST_F(settings_file, only_a_lawn_that_the_lawn_speed_window_keeps_comes_in) {
    const lawn_friction default_lawn;
    struct lawn_case {
        const char* lines;
        const char* refused;  // the lines as the message names them; empty when the lawn is kept
    };
    const lawn_case cases[] = {
        // Worked out from the lawn speed and ratio: a standard lawn, and the slowest lawn.
        {"Lawn speed= 12 |Ratio of friction coefficients= 7.5 |"
         "Coefficient of sliding friction= .334262 |Coefficient of rolling friction= .044568 ",
         ""},
        {"Lawn speed= 1 |Ratio of friction coefficients= 1 |"
         "Coefficient of sliding friction= 6.524771 |Coefficient of rolling friction= 6.524771 ",
         ""},
        // Worked out from the coefficients: the least friction, and the ends of the ratio.
        {"Lawn speed= 25.5436 |Ratio of friction coefficients= 1 |"
         "Coefficient of sliding friction= .01 |Coefficient of rolling friction= .01 ",
         ""},
        {"Lawn speed= 8.0713 |Ratio of friction coefficients= 100 |"
         "Coefficient of sliding friction= 10 |Coefficient of rolling friction= .1 ",
         ""},
        {"Lawn speed= 25.5236 |Ratio of friction coefficients= 100 |"
         "Coefficient of sliding friction= 1 |Coefficient of rolling friction= .01 ",
         ""},
        // Coefficients that give a ratio of 1 and a lawn speed of 0.81 s, a lawn speed and ratio
        // that give a rolling coefficient of 0.00065.
        {"Lawn speed= 100 |Ratio of friction coefficients= 100 |"
         "Coefficient of sliding friction= 10 |Coefficient of rolling friction= 10 ",
         "Lawn speed=100|Ratio of friction coefficients=100|Coefficient of sliding friction=10|"
         "Coefficient of rolling friction=10|(the lawn these lines make"},
        // The ends of each value's own range, which no lawn of the window reaches together.
        {"Lawn speed= 100 |Ratio of friction coefficients= 1 |"
         "Coefficient of sliding friction= .01 |Coefficient of rolling friction= 10 ",
         "Lawn speed=100|Ratio of friction coefficients=1|Coefficient of sliding friction=.01|"
         "Coefficient of rolling friction=10|(the lawn these lines make"},
        {"Lawn speed= 1 |Ratio of friction coefficients= 100 |"
         "Coefficient of sliding friction= 10 |Coefficient of rolling friction= .01 ",
         "Lawn speed=1|Ratio of friction coefficients=100|Coefficient of sliding friction=10|"
         "Coefficient of rolling friction=.01|(the lawn these lines make"},
        // A standard lawn's sliding coefficient cut short.
        {"Lawn speed= 12 |Ratio of friction coefficients= 7.5 |"
         "Coefficient of sliding friction= .334 |Coefficient of rolling friction= .044568 ",
         "Lawn speed=12|Ratio of friction coefficients=7.5|Coefficient of sliding friction=.334|"
         "Coefficient of rolling friction=.044568|(the lawn these lines make"},
        // A new lawn speed with the default lawn's other values.
        {"Lawn speed= 12 ", "Lawn speed=12|(the lawn this line makes"},
        // A value out of its range keeps its default, which the others do not fit.
        {"Lawn speed= 0 |Ratio of friction coefficients= 8 ",
         "Lawn speed=0 (1 to 100)|Ratio of friction coefficients=8|(the lawn this line makes"},
    };
    const auto lines_of = [](std::string text) {
        for (std::size_t bar; (bar = text.find('|')) != std::string::npos;)
            text.replace(bar, 1, "\r\n");
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        start_with("[TAVELIN]\r\n" + lines_of(c.lines) + "\r\nSound= 0 \r\n");
        EXPECT_EQ(gs.display_settings.sound, 0);
        if (std::string_view(c.refused).empty()) {
            EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
            EXPECT_NE(settings_text().find(lines_of(c.lines) + "\r\n"), std::string::npos);
            continue;
        }
        EXPECT_EQ(gs.lawn_friction, default_lawn);
        ASSERT_EQ(fake.messages.size(), 1u);
        const std::string& message = fake.messages[0].text;
        EXPECT_NE(message.find("\r\n\r\n" + lines_of(c.refused) +
                               " is one that the window \"Lawn Speed and Coefficients of "
                               "Friction\" does not keep)"),
                  std::string::npos)
            << message;
    }
}

// Every line the reader refuses is named in the one message, with the range it may hold.
TEST_F(settings_file, one_message_names_every_refused_line) {
    start_with(
        "[TAVELIN]\r\n"
        "Time Limit=25 hours  0 minutes\r\n"
        "Lawn speed=1e308\r\n"
        "Coefficient of sliding friction=1e-320\r\n"
        "Sound=on\r\n");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "The settings file " + ini_path() +
                  " holds values that TAVELIN does not allow. These settings keep their "
                  "defaults:\r\n\r\n"
                  "Time Limit=25 hours  0 minutes (None, or 0 to 23 hours and 0 to 59 minutes)\r\n"
                  "Lawn speed=1e308 (1 to 100)\r\n"
                  "Coefficient of sliding friction=1e-320 (0.01 to 10)\r\n"
                  "Sound=on (0 to 1)");
    EXPECT_EQ(gs.lawn_friction.mu_sliding, 0.481337);
}

TEST_F(settings_file, old_and_foreign_spellings_are_understood) {
    start_with(
        "[TAVELIN]\r\n"
        "Basis=WCF Golf handicap\r\n"
        "Type of Game=14 point game - Stake point is scored after Wicket 6\r\n"
        "Time Limit=12 hours 30 minutes\r\n"
        "Pause for commentsFB= 1 \r\n"
        "Pause for commentsPP=True\r\n"
        "Player 1 Handicap= 3 -2 \r\n");
    EXPECT_EQ(gs.game_options.handicap_basis, golf_basis);
    EXPECT_EQ(gs.game_options.game_type, 7);
    EXPECT_EQ(gs.game_options.terminology, hoop_and_peg);
    EXPECT_EQ(gs.game_options.time_limit_mode, time_limit);
    EXPECT_EQ(tvln_f4.Text2[0].text, "12");
    EXPECT_EQ(tvln_f4.Text2[1].text, "30");
    EXPECT_EQ(gs.display_settings.pause_comments_back, -1);
    EXPECT_EQ(gs.display_settings.pause_comments_play, -1);
    EXPECT_EQ(gs.player_entry.handicaps[1][full_game_basis], 3);
    EXPECT_EQ(gs.player_entry.handicaps[1][golf_basis], 0);  // a negative golf handicap is 0
}

TEST_F(settings_file, keys_are_found_as_the_platform_reader_finds_them) {
    start_with(
        "; comment\r\n"
        "[Other]\r\n"
        "Sound=0\r\n"
        "[tavelin]\r\n"
        "  player 1 name  =   Ann Longername Smith  \r\n"
        "Player 2 Name=\r\n"
        "Player 3 Name=Bob Longername\tSmith\r\n"
        "LAWS=American Six Wicket Game (USCA Laws)\r\n"
        "Laws=World Croquet Federation (WCF) Golf Rules\r\n"
        "no equals sign\r\n"
        "Show trails=0");
    // Cut to 15 characters; the blank the cut ends in would be dropped by the next reading.
    EXPECT_EQ(tvln_f4.Text1[1].text, "Ann Longername");
    EXPECT_EQ(tvln_f4.Text1[3].text, "Bob Longername");
    EXPECT_EQ(tvln_f4.Text1[2].text, "Player 2");
    EXPECT_EQ(gs.game_options.laws, usca_laws);
    EXPECT_EQ(gs.display_settings.sound, 1);
    EXPECT_EQ(gs.display_settings.show_trails, 0);
}

TEST_F(settings_file, handicaps_read_under_the_golf_basis_keep_both_bases) {
    start_with("[TAVELIN]\r\nBasis=Golf Handicap\r\n");
    ASSERT_EQ(gs.game_options.handicap_basis, golf_basis);
    read_settings_text("[TAVELIN]\r\nPlayer 1 Handicap= 3  2 \r\n");
    EXPECT_EQ(gs.player_entry.handicaps[1][full_game_basis], 3);
    EXPECT_EQ(gs.player_entry.handicaps[1][golf_basis], 2);
    EXPECT_EQ(tvln_f4.Combo1[1].text, " 2");
}

TEST_F(settings_file, with_save_settings_off_the_file_is_left_alone) {
    std::string text = default_settings;
    text.replace(text.find("Save settings= 1 "), 17, "Save settings=0");
    start_with(text);
    EXPECT_EQ(gs.display_settings.save_settings, 0);
    gs.display_settings.sound = 0;
    exit_program();
    EXPECT_TRUE(fake.program_ended);
    EXPECT_EQ(file_text(), text);
}

TEST_F(settings_file, a_run_that_opened_a_file_does_not_overwrite_the_settings) {
    const std::string settings = "[TAVELIN]\r\nSound=0\r\n";
    write_file("tavelin.ini", settings);
    // The version line passes; the file's refusal brings back the options window, unfilled.
    const std::string game = write_file("game.gam", "TAVELIN Version 2.1.7 Entire Game\r\n");
    start_program({game});
    EXPECT_EQ(gs.display_settings.sound, 1);
    exit_program();
    EXPECT_TRUE(fake.program_ended);
    EXPECT_EQ(file_text(), settings);
}

TEST_F(settings_file, a_file_that_cannot_be_written_does_not_stop_the_exit) {
    start_program({});
    std::filesystem::create_directory(ini_path());
    exit_program();
    EXPECT_TRUE(fake.program_ended);
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].text.rfind("The settings could not be saved in " + ini_path(), 0),
              0u)
        << fake.messages[1].text;
    EXPECT_TRUE(std::filesystem::is_directory(ini_path()));
}

TEST_F(settings_file, a_byte_order_mark_before_the_section_is_accepted) {
    start_with("\xEF\xBB\xBF[TAVELIN]\r\nSound=0\r\nPlayer 1 Name=Ann\r\n");
    EXPECT_EQ(gs.display_settings.sound, 0);
    EXPECT_EQ(tvln_f4.Text1[1].text, "Ann");
    EXPECT_TRUE(fake.messages.empty());
}

// A file that is not read is left as the user has it: the run says so once, at the start, and
// keeps its defaults.
TEST_F(settings_file, a_file_that_cannot_be_read_is_never_replaced) {
    const std::string too_large = "[TAVELIN]\r\nSound=0\r\n" + std::string(1 << 20, ';');
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo);
        reset_program_state();
        fake.messages.clear();
        std::filesystem::remove(ini_path());
        if (fifo) {
            ASSERT_EQ(mkfifo(ini_path().c_str(), 0600), 0);
        } else {
            write_file("tavelin.ini", too_large);
        }
        start_program({});
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text.rfind("The settings file " + ini_path(), 0), 0u);
        EXPECT_NE(fake.messages[0].text.find(fifo ? "is not a file" : "is larger than 1 MB"),
                  std::string::npos)
            << fake.messages[0].text;
        EXPECT_EQ(gs.display_settings.sound, 1);
        exit_program();
        EXPECT_TRUE(fake.program_ended);
        EXPECT_EQ(fake.messages.size(), 2u);  // the exit question only
        if (fifo) {
            EXPECT_TRUE(std::filesystem::is_fifo(ini_path()));
        } else {
            EXPECT_EQ(file_text(), too_large);
        }
    }
}

// Another user who can create files in the data folder plants a link at the old fixed
// temporary name: the settings are written without following it.
TEST_F(settings_file, a_planted_link_is_never_written_through) {
    const std::string victim = write_file("victim", "the player's own file");
    std::filesystem::create_symlink(victim, folder / "tavelin.ini.new");
    start_program({});
    exit_program();
    EXPECT_EQ(file_text(), default_settings);
    std::ifstream in(victim, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own file");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "tavelin.ini.new"));
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 3);
}

}  // namespace
}  // namespace tavelin
