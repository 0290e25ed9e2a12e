/*
 * Plays the toss of the coin from the options window to the start of a game and checks what it
 * leaves in gs. The fixture starts the program; toss() then picks the options in tvln_f4, sets the
 * random draw and presses the button that brings up tvln_f5. Clicks on the ch buttons settle balls
 * and order, with one click or, under the Association laws, one for each side. After the last
 * choice the toss window closes and the main window takes the game up.
 */
#include "foundation/toss_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

// A draw of the generator that makes side 1 or side 2 win the toss.
constexpr double side_1_wins = 0.2;
constexpr double side_2_wins = 0.7;

class toss_window_test : public game_test {
  protected:
    toss_window_test() { start_program({}); }

    // Sets the options in the options window and presses Toss Coin.
    void toss(int laws, int game_type, int players, int colour_set, double draw) {
        auto& window = tvln_f4;
        ui::select_option(window.laws, static_cast<std::size_t>(laws));
        ui::select_option(window.Game, static_cast<std::size_t>(game_type));
        // Two players give index 1 and four give index 2.
        ui::select_option(window.Singdoub, static_cast<std::size_t>(players / 2));
        ui::select_option(window.Primsec, static_cast<std::size_t>(colour_set));
        // All four names are filled in even for two players. The captions checked below are built
        // from them.
        for (int p = 1; p <= 4; ++p) window.Text1[p].set_text("P" + std::to_string(p));
        // Has to be in place before the click, because showing the toss window uses the draw.
        // Assigning drops whatever an earlier toss left over.
        fake.random_numbers = {draw};
        window.Command3D1.click();
    }
};

TEST_F(toss_window_test, the_choices_decide_who_plays_which_ball_and_who_goes_first) {
    struct outcome {
        int laws, game_type, players;
        double draw;
        std::vector<int> clicks;
        // Entry 0 is a filler, as balls, players and sides count from 1. Players 1 and 3 form side
        // 1, players 2 and 4 side 2.
        per_ball<int> ball_player;
        per_ball<int> ball_side;
        int first_side;
        // Entry 1 is the button the winner of the toss chose and entry 2 the loser's; 0 means that
        // no choice was made.
        std::array<int, 3> choices;
    };
    // In the first Association case side 1 wins and takes button 4, going second, so first_side is
    // 2. Side 2 then takes button 1, the first pair, so balls 1 and 3 go to side 2 and balls 2 and
    // 4 to side 1.
    const outcome cases[] = {
        // The WCF golf rules: OK gives the winner the first pair and the first turn.
        {3, 9, 2, side_2_wins, {1}, {0, 2, 1, 2, 1}, {0, 2, 1, 2, 1}, 2, {0, 0, 0}},
        {3, 9, 4, side_1_wins, {1}, {0, 1, 2, 3, 4}, {0, 1, 2, 1, 2}, 1, {0, 0, 0}},
        // A golf game, or the American laws: the colour also fixes the order.
        {1, 9, 2, side_1_wins, {2}, {0, 2, 1, 2, 1}, {0, 2, 1, 2, 1}, 2, {0, 2, 0}},
        {2, 1, 2, side_1_wins, {1}, {0, 1, 2, 1, 2}, {0, 1, 2, 1, 2}, 1, {0, 1, 0}},
        {2, 1, 4, side_1_wins, {2}, {0, 2, 1, 4, 3}, {0, 2, 1, 2, 1}, 2, {0, 2, 0}},
        // The Association laws: the winner chooses, then the loser.
        {1, 1, 2, side_1_wins, {4, 1}, {0, 2, 1, 2, 1}, {0, 2, 1, 2, 1}, 2, {0, 4, 1}},
        {1, 1, 2, side_2_wins, {1, 3}, {0, 2, 1, 2, 1}, {0, 2, 1, 2, 1}, 1, {0, 1, 3}},
        {1, 1, 2, side_1_wins, {3, 2}, {0, 1, 2, 1, 2}, {0, 1, 2, 1, 2}, 1, {0, 3, 2}},
        {1, 1, 4, side_2_wins, {2, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 1, 2}, 2, {0, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "laws " << c.laws << " game " << c.game_type
                                          << " players " << c.players << " draw " << c.draw);
        // A mark that differs from the parked position, so that the check for -1 below cannot pass
        // on what the case before left.
        gs.ball_state.ball_x[1] = 5;
        toss(c.laws, c.game_type, c.players, 1, c.draw);
        ASSERT_TRUE(tvln_f5.visible);
        for (const int i : c.clicks) tvln_f5.ch[static_cast<std::size_t>(i)].click();
        EXPECT_EQ(gs.ball_state.ball_player, c.ball_player);
        EXPECT_EQ(gs.ball_state.ball_side, c.ball_side);
        EXPECT_EQ(gs.toss_result.first_side, c.first_side);
        EXPECT_EQ(gs.toss_result.toss_choices, c.choices);
        // Balls 1 and 3 are the first pair and balls 2 and 4 the second, so one ball of each pair
        // tells its side. The names of the colours fit because these cases use colour set 1.
        EXPECT_EQ(gs.toss_result.blue_black_side, c.ball_side[1]);
        EXPECT_EQ(gs.toss_result.red_yellow_side, c.ball_side[2]);
        // The main window's activation took the new game up and parked the balls.
        EXPECT_EQ(gs.game_record.new_game_pending, 0);
        EXPECT_DOUBLE_EQ(gs.ball_state.ball_x[1], -1);
        // Looks at the last player in the game, P2 or P4.
        EXPECT_EQ(gs.player_entry.player_names[c.players], "P" + std::to_string(c.players));
        EXPECT_FALSE(tvln_f5.visible);
        EXPECT_FALSE(tvln_f4.visible);
        EXPECT_TRUE(tvln_f1.visible);
        EXPECT_EQ(tvln_f5.mouse_pointer, ui::default_pointer);
    }
}

TEST_F(toss_window_test, the_wcf_rules_offer_only_ok_and_name_the_colours) {
    toss(3, 8, 2, 2, side_1_wins);
    const auto& window = tvln_f5;
    EXPECT_EQ(window.caption, "Toss of the Coin");
    EXPECT_EQ(window.Panel3D1.caption, "P1 wins the toss and has to play with Green and Brown");
    EXPECT_EQ(window.ch[1].caption, "OK");
    EXPECT_EQ(window.ch[1].width, 2000);
    EXPECT_FALSE(window.ch[2].visible || window.ch[3].visible || window.ch[4].visible);
    // The window ends 1000 below the top of its last visible button: ch[1] here, ch[2] with two
    // choices and ch[4] with four.
    EXPECT_EQ(window.height, window.ch[1].top + 1000);
    // The flag holds -1 for true and 0 for false, so a comparison with 1 would miss it.
    EXPECT_EQ(gs.game_options.is_golf_game, -1);
}

TEST_F(toss_window_test, golf_and_american_games_offer_the_colours_with_their_order) {
    toss(2, 1, 2, 1, side_2_wins);
    const auto& window = tvln_f5;
    EXPECT_EQ(window.Panel3D1.caption, "P2 wins the toss and has the choice of:");
    EXPECT_EQ(window.ch[1].caption, "Blue and Black (Going First and Third)");
    EXPECT_EQ(window.ch[2].caption, "Red and Yellow (Going Second and Fourth)");
    EXPECT_EQ(window.ch[2].width, 4000);
    // The button is centred: half of the width left over lies on each side.
    EXPECT_EQ(window.ch[2].left, (window.width - 4000) / 2);
    EXPECT_TRUE(window.ch[2].visible);
    EXPECT_FALSE(window.ch[3].visible);
    EXPECT_EQ(window.height, window.ch[2].top + 1000);
    EXPECT_EQ(gs.game_options.is_golf_game, 0);
}

TEST_F(toss_window_test, the_loser_chooses_from_the_other_pair) {
    toss(1, 1, 4, 2, side_2_wins);
    auto& window = tvln_f5;
    EXPECT_EQ(window.Panel3D1.caption, "P2 and P4 win the toss and have the choice of:");
    EXPECT_EQ(window.ch[1].caption, "Green and Brown");
    EXPECT_EQ(window.ch[2].caption, "Pink and White");
    EXPECT_EQ(window.ch[4].caption, "Going Second");
    EXPECT_EQ(window.height, window.ch[4].top + 1000);
    // The winners settle the order and leave the colours open.
    window.ch[4].click();
    EXPECT_EQ(window.Panel3D1.caption, "P1 and P3 lose the toss and have the choice of:");
    EXPECT_TRUE(window.ch[1].enabled && window.ch[2].enabled);
    // Going first or second is already decided, so only the two colour buttons stay open to the
    // losers.
    EXPECT_FALSE(window.ch[3].enabled || window.ch[4].enabled);
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.mouse_pointer, ui::default_pointer);
    // With one of the two choices still to come, no new game may be waiting for the main window.
    EXPECT_EQ(gs.game_record.new_game_pending, 0);
}

TEST_F(toss_window_test, a_double_click_reverses_the_result_until_a_choice_is_made) {
    toss(1, 1, 2, 1, side_1_wins);
    auto& window = tvln_f5;
    window.Panel3D1.on_double_click();
    EXPECT_EQ(gs.toss_result.toss_winner, 2);
    EXPECT_EQ(gs.toss_result.toss_loser, 1);
    EXPECT_EQ(window.Panel3D1.caption, "P2 wins the toss and has the choice of:");
    // The first choice fixes the result. The panel now speaks to the loser and its tooltip is
    // cleared.
    window.ch[1].click();
    EXPECT_EQ(window.Panel3D1.caption, "P1 loses the toss and has the choice of:");
    EXPECT_TRUE(window.Panel3D1.tooltip.empty());
    // The handler is called directly and must itself leave winner and caption alone.
    window.Panel3D1.on_double_click();
    EXPECT_EQ(gs.toss_result.toss_winner, 2);
    EXPECT_EQ(window.Panel3D1.caption, "P1 loses the toss and has the choice of:");
}

TEST_F(toss_window_test, every_showing_tosses_afresh) {
    toss(1, 1, 2, 1, side_1_wins);
    EXPECT_EQ(tvln_f5.Panel3D1.tooltip, "Double click to reverse result");
    // Makes a choice first, so that the next showing has a result, a choice and disabled buttons
    // to clear away.
    tvln_f5.ch[3].click();
    fake.random_numbers = {side_2_wins};
    ui::show_form(tvln_f5);
    EXPECT_EQ(gs.toss_result.toss_winner, 2);
    // Nothing of the abandoned toss may stay: 0 stands for an order not yet settled.
    EXPECT_EQ(gs.toss_result.first_side, 0);
    EXPECT_EQ(gs.toss_result.toss_choices, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(tvln_f5.ch[3].enabled && tvln_f5.ch[4].enabled);
    EXPECT_EQ(tvln_f5.Panel3D1.caption, "P2 wins the toss and has the choice of:");
    // The tooltip went with the choice made before, and showing the window again does not bring it
    // back.
    EXPECT_TRUE(tvln_f5.Panel3D1.tooltip.empty());
}

TEST_F(toss_window_test, closing_asks_to_exit_and_no_keeps_the_window) {
    toss(1, 1, 2, 1, side_1_wins);
    int cancel = 0;
    fake.answers = {platform::answer::no};
    tvln_f5.on_query_unload(cancel);
    // The handler answers through its argument: -1 stops the closing, and the program goes on.
    EXPECT_EQ(cancel, -1);
    EXPECT_FALSE(fake.program_ended);
    // With this at 0 the exit is expected to write no settings file, which the last check
    // confirms.
    gs.display_settings.save_settings = 0;
    // Cleared so that the -1 of the first attempt is not carried into the second.
    cancel = 0;
    tvln_f5.on_query_unload(cancel);
    EXPECT_TRUE(fake.program_ended);
    EXPECT_FALSE(std::filesystem::exists(folder / "tavelin.ini"));
}

}  // namespace
}  // namespace tavelin
