/*
 * Puts questions through ask_choice and choose_option and checks what comes back to the caller. A
 * person's answer comes from scripted_choices, which records each question, or from a modal script
 * that clicks the controls of tvln_f8 itself; a computer player's answer comes from the fake
 * random numbers. The choice is also left in gs.option_chooser, where the position and the code
 * behind it are kept apart. Each test starts with ball 1 as striker, because whose player decides
 * depends on the striker.
 */
#include "laws/choice_window.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/choice_script.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;
using testing::scripted_choices;

class choice_window_test : public game_test {
  protected:
    void SetUp() override {
        start_program({});
        // Cleared so that the checks of shown_windows see only what a question shows.
        fake.shown_windows.clear();
        gs.turn_state.striker = 1;
    }

    // player_auto is indexed by player, not by ball, so the ball is first mapped through
    // ball_player; -1 marks a player run by the computer.
    static void computer_plays_ball(int b) {
        gs.player_entry.player_auto[static_cast<std::size_t>(gs.ball_state.ball_player[b])] = -1;
    }

    // The codes 1, 3 and 5 differ from the positions 1, 2 and 3 from the second option on, so a
    // mix-up of the two shows in the result.
    static const std::vector<chooser_option> three_options() {
        return {{" Blue", 1}, {" Black", 3}, {" Do not", 5}};
    }
};

TEST_F(choice_window_test, a_person_chooses_and_the_caller_gets_the_code_behind_the_option) {
    scripted_choices choices(fake);
    // Answers are positions counted from 1: position 2 is " Black", whose code 3 is returned.
    choices.answers = {2};
    EXPECT_EQ(ask_choice("Caption", "Which?", three_options()), 3);
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].caption, "Caption");
    EXPECT_EQ(choices.asked[0].question, "Which?");
    EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Blue", " Black", " Do not"}));
    EXPECT_FALSE(tvln_f8.Panel3D1[4].visible);
    EXPECT_EQ(gs.option_chooser.chooser_choice, 2);
    EXPECT_EQ(gs.option_chooser.chooser_items[2], 3);
    // Window height by the number of options; a question without a caption keeps the last one.
    EXPECT_EQ(tvln_f8.height, 350 * 3 + 1150);
    // choose_option has no codes and gives back the position itself.
    EXPECT_EQ(choose_option("Next?", {" a", " b"}), 1);
    EXPECT_EQ(choices.asked[1].caption, "Caption");
    EXPECT_EQ(tvln_f8.height, 350 * 2 + 1150);
}

TEST_F(choice_window_test, the_second_click_is_the_choice_and_ok_needs_one) {
    // The script runs while the window is open and acts as the user, so the checks inside it see
    // the window between clicks.
    fake.modal_scripts["tvln_f8"] = [](ui::window_model&) {
        auto& w = tvln_f8;
        EXPECT_FALSE(w.Command3D2.enabled);
        w.Command3D2.click();  // does nothing before a choice
        EXPECT_TRUE(w.visible);
        int cancel = 0;
        w.on_query_unload(cancel);  // closing by the frame is refused
        EXPECT_NE(cancel, 0);
        w.Panel3D1[1].click();
        w.Panel3D1[3].click();
        EXPECT_EQ(w.Panel3D1[1].back_colour, ui::default_colour);
        EXPECT_EQ(w.Panel3D1[3].back_colour, chosen_option_back);
        EXPECT_EQ(w.Panel3D1[3].fore_colour, chosen_option_fore);
        EXPECT_TRUE(w.Command3D2.enabled);
        w.Command3D2.click();
    };
    // Only the second click counts: position 3, code 5. The single message comes from the refused
    // close, as the disabled button did nothing.
    EXPECT_EQ(ask_choice("", "Which?", three_options()), 5);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"Please select one of the options."});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_FALSE(tvln_f8.visible);
}

TEST_F(choice_window_test, closing_by_the_frame_after_a_choice_unloads_it) {
    fake.modal_scripts["tvln_f8"] = [](ui::window_model&) {
        auto& w = tvln_f8;
        w.Panel3D1[2].click();
        int cancel = 0;
        w.on_query_unload(cancel);
        EXPECT_EQ(cancel, 0);
        ui::hide_form(w);
    };
    // The choice outlives the window: position 2 gives code 3 although the form has been unloaded.
    EXPECT_EQ(ask_choice("", "Which?", three_options()), 3);
    EXPECT_FALSE(tvln_f8.loaded);
    EXPECT_TRUE(fake.messages.empty());
}

// The computer's choice: random, shown, one pass of window events, then two seconds' wait.
TEST_F(choice_window_test, the_computer_chooses_at_random_for_its_player) {
    computer_plays_ball(1);
    // The number is scaled by the count of options: 0.7 * 3 = 2.1 falls in the third share, so
    // position 3 and code 5.
    fake.random_numbers = {0.7};
    const auto start = fake.clock_ms;
    EXPECT_EQ(ask_choice("", "Which?", three_options()), 5);
    EXPECT_GE(fake.clock_ms - start, 2000u);
    EXPECT_EQ(fake.pumps, 1);
    EXPECT_EQ(fake.shown_windows, std::vector<std::string>{"tvln_f8"});
    EXPECT_FALSE(tvln_f8.visible);
    EXPECT_EQ(tvln_f8.mouse_pointer, ui::default_pointer);
    // With one option it always takes it.
    fake.random_numbers = {0.99};
    EXPECT_EQ(ask_choice("", "Which?", {{" Only", 4}}), 4);
}

TEST_F(choice_window_test, between_turns_the_previous_strikers_player_decides) {
    // A striker of 0 means that no turn is in progress.
    gs.turn_state.striker = 0;
    gs.turn_state.previous_striker = 2;
    computer_plays_ball(2);
    EXPECT_TRUE(computer_decides());
    fake.random_numbers = {0.0};
    EXPECT_EQ(ask_choice("", "Which?", three_options()), 1);
    gs.turn_state.striker = 1;
    EXPECT_FALSE(computer_decides());
}

TEST_F(choice_window_test, a_question_without_options_is_not_shown_and_gives_no_choice) {
    computer_plays_ball(1);
    // 0 can't be mistaken for a choice, as positions start at 1. Both kinds of player are tried,
    // since the computer must not draw from an empty list.
    EXPECT_EQ(ask_choice("", "Which?", {}), 0);
    gs.player_entry.player_auto.fill(0);
    EXPECT_EQ(choose_option("Which?", {}), 0);
    EXPECT_TRUE(fake.shown_windows.empty());
}

TEST_F(choice_window_test, only_four_options_can_be_shown) {
    // The fifth option is dropped without an error, so a caller must not pass more than four.
    scripted_choices choices(fake);
    choices.answers = {4};
    EXPECT_EQ(choose_option("Which?", {" 1", " 2", " 3", " 4", " 5"}), 4);
    EXPECT_EQ(choices.last_options().size(), 4u);
    EXPECT_EQ(gs.option_chooser.chooser_option_count, 4);
}

// The window stands centred, or for a ball on the east line above or below the middle.
TEST_F(choice_window_test, its_place_follows_the_line_of_the_ball_replaced) {
    scripted_choices choices(fake);
    // The height left over beside a window with two options: 15360 - 1850 = 13510. The tops
    // expected are thus 6755 in the middle, 11821.25 low and 1688.75 high.
    const double room_height = 1024 * 15 - (350 * 2 + 1150);
    struct {
        int nearest, second;
        double top;
    } const cases[] = {
        {no_line, no_line, room_height / 2},
        {east_line, north_line, room_height * 7 / 8},
        {east_line, south_line, room_height / 8},
        {north_line, east_line, room_height / 2},
    };
    // The east line counts only as the nearest one; as the second nearest it leaves the window
    // centred.
    for (const auto& c : cases) {
        gs.option_chooser.nearest_line = c.nearest;
        gs.option_chooser.second_nearest_line = c.second;
        choose_option("Where?", {" a", " b"});
        EXPECT_DOUBLE_EQ(tvln_f8.top, c.top) << c.nearest << c.second;
        EXPECT_DOUBLE_EQ(tvln_f8.left, (1280 * 15 - 5100) / 2.0);
    }
}

}  // namespace
}  // namespace tavelin
