/*
 * Runs start_program against a fake platform and checks what it leaves behind: message boxes,
 * shown windows, and the tables and defaults that start-up puts into the shared game state gs. The
 * command line goes in as a list of strings, and the results are read from fake, from gs and from
 * the window objects tvln_f4 and tvln_f1. An empty list leads to the options window, a recognised
 * file straight to the main window, and a second running instance to neither.
 */
#include "main_window/startup.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

class startup : public game_test {};

TEST_F(startup, a_second_instance_is_refused) {
    // Must be set before the call, since start_program then returns false after one message and
    // shows no window.
    fake.other_instance = true;
    EXPECT_FALSE(start_program({}));
    // An assertion that stops the test, because the lines after it index messages[0].
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "TAVELIN is already open.\r\n\r\nCannot load TAVELIN again.");
    EXPECT_EQ(fake.messages[0].caption, "TAVELIN Version 2.1.7");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_TRUE(fake.program_ended);
    EXPECT_TRUE(fake.shown_windows.empty());
}

TEST_F(startup, with_no_command_line_the_options_window_is_shown) {
    ASSERT_TRUE(start_program({}));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.shown_windows, std::vector<std::string>{"tvln_f4"});
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_EQ(tvln_f4.caption, "TAVELIN Version 2.1.7 - Set Options for Croquet Game");
    EXPECT_EQ(tvln_f4.width, 9450);
    EXPECT_EQ(tvln_f4.height, 7350);
    // With no file named, the request stays empty. When a file is named, the main window's
    // activation takes the request and empties it.
    EXPECT_EQ(gs.game_record.start_request, "");
    EXPECT_EQ(tvln_f4.Game[2].caption, "22 point game - All balls start on Hoop 3");
    EXPECT_EQ(tvln_f4.Game[7].caption, "14 point game - Peg point is scored after Hoop 6");
}

TEST_F(startup, fills_the_tables_and_the_defaults) {
    ASSERT_TRUE(start_program({}));
    const auto& words = gs.word_tables;
    EXPECT_EQ(words.hoop_word[2], "Wicket");
    EXPECT_EQ(words.pegged_out_word[2], "Staked-Out");
    EXPECT_EQ(words.pegs_out_phrase[2], "stakes out");
    EXPECT_EQ(words.pegs_out_event[2], "Stakes out");
    EXPECT_EQ(words.replacement_line_names[2], "nine inch line");
    EXPECT_EQ(words.claim_word[2], "wire");
    EXPECT_EQ(words.magnification_names[4], "x5 Magnification");
    EXPECT_EQ(words.direction_names[1], "North");
    EXPECT_EQ(words.ball_status_names[6], "Temporarily removed");
    EXPECT_DOUBLE_EQ(gs.display_settings.magnification, 5);
    // Gravity is kept in yards per second squared: 9.81 metres divided by 0.9144 metres to the
    // yard gives about 10.73.
    EXPECT_DOUBLE_EQ(gs.physics_constants.gravity, 9.81 / 0.9144);
    EXPECT_NEAR(gs.physics_constants.restitution_ball, 0.790569, 1e-6);
    const auto& distances = gs.handicap_tables.hit_distance_50;
    EXPECT_EQ(distances[0], 16);
    EXPECT_EQ(distances[6], 9);
    EXPECT_EQ(distances[12], 6);
    EXPECT_EQ(distances[13], 6.25);
    EXPECT_EQ(distances[26], 3);
    EXPECT_EQ(distances[29], 2);
    EXPECT_EQ(gs.ball_state.ball_side[3], 1);
    EXPECT_EQ(gs.ball_state.ball_player[4], 4);
    EXPECT_EQ(gs.ball_state.ball_colour_names[4], "Yellow");
    EXPECT_EQ(gs.ball_state.ball_colours[1], rgb(0, 0, 128));
    // The argument is in hundredths, so 196 means 1.96, with a normal probability of 0.975. The
    // inverse table is indexed in thousandths, so entry 975 leads back to 1.96.
    EXPECT_NEAR(gs.normal_tables.cdf(196), 0.975, 1e-4);
    EXPECT_NEAR(gs.normal_tables.normal_inverse[975], 1.96, 1e-3);
    // A diameter of 3.625 inches is halved and divided by 36 inches to the yard, which gives a
    // radius of about 0.0503 yards.
    EXPECT_EQ(gs.equipment_dimensions.true_ball_radius, 3.625 / 72);
    EXPECT_EQ(gs.equipment_dimensions.true_peg_height, 0.5);
    EXPECT_EQ(gs.equipment_dimensions.flag_height, 0.5);
    EXPECT_EQ(gs.run_control.game_start_ticks, -1);
    const auto& palette = gs.drawing_palette;
    EXPECT_EQ(palette.line_colour, rgb(255, 255, 255));
    EXPECT_EQ(palette.lawn_colour, rgb(0, 128, 0));
    EXPECT_EQ(palette.mallet_colour, rgb(128, 64, 0));
    // Entry 0 is no band. Bands 1 to 4 are blue, red, black and yellow, and black is the plain
    // colour value 0.
    EXPECT_EQ(palette.peg_band_colours,
              (std::array<long, 5>{0, rgb(0, 0, 128), rgb(128, 0, 0), 0, rgb(255, 255, 0)}));
}

TEST_F(startup, fills_the_handicap_lists_of_the_full_game_basis) {
    ASSERT_TRUE(start_program({}));
    EXPECT_EQ(gs.game_options.handicap_basis, 1);
    EXPECT_EQ(tvln_f4.Combo2.list_index, 3);
    EXPECT_EQ(tvln_f4.Combo3.list_index, 0);
    EXPECT_EQ(gs.handicap_tables.handicap_value_count, 30);
    const auto& list = tvln_f4.Combo1[1].items;
    ASSERT_EQ(list.size(), 30u);
    // Positive values carry a blank where negative ones carry the sign. The list begins in half
    // steps, so index 5 is -3 + 5 * 0.5 = -0.5, and widens later: the six steps from index 23 to
    // 29 cover 12 to 24.
    EXPECT_EQ(list[0], "-3");
    EXPECT_EQ(list[5], "-.5");
    EXPECT_EQ(list[7], " .5");
    EXPECT_EQ(list[23], " 12");
    EXPECT_EQ(list[29], " 24");
    EXPECT_EQ(tvln_f4.Combo1[1].list_index, 3);   // -1.5
    EXPECT_EQ(tvln_f4.Combo1[2].list_index, 1);   // -2.5
    EXPECT_EQ(tvln_f4.Combo1[5].list_index, 17);  // 6
    EXPECT_EQ(gs.game_options.full_bisque_base[1], 6);
    EXPECT_EQ(tvln_f4.Panel3D5[1].caption, "CA Full H'cap");
    EXPECT_EQ(tvln_f4.Text1[3].text, gs.player_entry.player_names[3]);
}

TEST_F(startup, extra_arguments_are_cut_off_with_a_warning) {
    ASSERT_TRUE(start_program({"game.gam", "extra"}));
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text,
              "The command line arguments that you specified:\r\n      'game.gam extra'\r\nwill "
              "be truncated to:\r\n      'game.gam'");
    // game.gam does not exist: the version check reports it, then the options window opens.
    EXPECT_EQ(fake.messages[1].text.rfind("Error whilst opening file: game.gam", 0), 0u);
    // The truncation warning and the file error together account for the two beeps.
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_EQ(gs.game_record.start_request, "");
}

TEST_F(startup, a_file_that_is_not_a_saved_file_shows_the_options_window) {
    const std::string path = write_file("notes.txt", "hello\r\n");
    // A file that is not recognised does not end the program: the call still returns true, and the
    // options window stands in for the main window.
    ASSERT_TRUE(start_program({path}));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("not recognised as a TAVELIN file."), std::string::npos);
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_FALSE(tvln_f1.visible);
}

TEST_F(startup, a_valid_file_opens_the_main_window_at_once) {
    // The first line carries the program's name and version, by which the file is recognised. The
    // blank and the capitals in the file name must not split or spoil the path.
    const std::string path = write_file("My Game.GAM", "TAVELIN Version 2.1.7 Entire Game\r\n");
    ASSERT_TRUE(start_program({path}));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(tvln_f4.visible);
    EXPECT_TRUE(tvln_f1.visible);
    // The main window's activation took the request as the file to open.
    EXPECT_EQ(gs.game_record.file_name, path);
    EXPECT_TRUE(gs.game_record.start_request.empty());
}

}  // namespace
}  // namespace tavelin
