/*
 * Checks the American deadness board from table to screen: deadness[a][b] records that ball a is
 * dead on ball b, and a marker covers or uncovers a coloured square for that pair. A refresh
 * places the markers from the table, whereas marking and clearing slide them a fixed distance, so
 * table and markers can disagree until the next refresh. The tests read the result back from the
 * marker's left edge. The last ones script the player's answer when one ball may be cleared under
 * Law 34.
 */
#include "laws/deadness.h"
#include "main_window/deadness_board.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "laws/deadness_relief.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::scripted_choices;
using testing::stroke_test;

class deadness_board : public stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        create_deadness_board();
        play_game(usca_laws, standard_26);
        // Starts the count at zero, so that the 240 refreshes expected below belong to the slide
        // alone.
        fake.refreshed_windows.clear();
    }

    // A marker covering its square has its left edge at 1320, 1830 or 2340, by column; a refresh
    // draws a dead pair 240 further left.
    static double marker_left(int a, int b) {
        return tvln_f1.Shape4[static_cast<std::size_t>(deadness_marker_index(a, b))].left;
    }
};

// Row a holds three markers, numbered 3 * (a - 1) plus the steps from a round to b in the order 1,
// 2, 3, 4, 1. For a = 3 and b = 1 that is two steps, so 6 + 2 = 8. A ball paired with itself gives
// 0.
TEST_F(deadness_board, numbers_each_ordered_pair_by_the_cyclic_order) {
    const int expected[5][5] = {
        {}, {0, 0, 1, 2, 3}, {0, 6, 0, 4, 5}, {0, 8, 9, 0, 7}, {0, 10, 11, 12, 0}};
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(deadness_marker_index(a, b), expected[a][b]);
    }
}

TEST_F(deadness_board, lays_out_rows_tracks_squares_and_markers) {
    const auto& w = tvln_f1;
    EXPECT_EQ(w.Panel3D11[3].top, 940);
    EXPECT_EQ(w.Panel3D11[3].left, 120);
    EXPECT_EQ(w.Shape3[2].top, 590);
    EXPECT_EQ(w.Shape3[2].width, 1560);
    EXPECT_EQ(w.Shape2[5].left, 1830);  // row 2, second square
    EXPECT_EQ(w.Shape2[5].top, 620);
    EXPECT_EQ(w.Shape4[5].left, 1830);  // covering it
    EXPECT_TRUE(w.Shape4[12].visible);
    EXPECT_FALSE(w.Shape4[0].visible);
    EXPECT_FALSE(w.Shape2[0].visible);
}

TEST_F(deadness_board, a_refresh_shows_the_table) {
    auto& balls = gs.ball_state;
    balls.deadness[1][3] = 1;
    balls.deadness[2][0] = 1;  // the out-of-bounds flag is never drawn
    update_deadness_board();
    EXPECT_EQ(marker_left(1, 3), 1590);
    EXPECT_EQ(marker_left(1, 2), 1320);
    EXPECT_EQ(marker_left(2, 1), 2340);
    // Square 2 stands for the pair (1, 3), so it takes the colour of ball 3, not that of the row's
    // own ball.
    EXPECT_EQ(tvln_f1.Shape2[2].fill_colour, balls.ball_colours[3]);
    EXPECT_EQ(tvln_f1.Panel3D11[1].caption, "Blue");
    EXPECT_EQ(tvln_f1.Panel3D11[4].back_colour, balls.ball_colours[4]);
    // Each name reads clearly on its ball's colour.
    const long white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    for (const auto& [colours, names] :
         {std::pair{primary_colours, per_ball<long>{0, white, white, white, black}},
          std::pair{secondary_colours, per_ball<long>{0, black, black, white, black}}}) {
        set_ball_names_and_colours(colours);
        update_deadness_board();
        for (std::size_t b = 1; b <= 4; ++b)
            EXPECT_EQ(tvln_f1.Panel3D11[b].fore_colour, names[b]) << colours << " " << b;
    }
    // Golf and the Association laws leave the board alone.
    for (const auto& [laws, type] :
         {std::pair{association_laws, standard_26}, std::pair{usca_laws, golf_13}}) {
        play_game(laws, type);
        balls.deadness[1][3] = 0;
        update_deadness_board();
        // The table now says alive, which a redraw would show as 1830; 1590 proves that the
        // refresh was skipped.
        EXPECT_EQ(marker_left(1, 3), 1590);
    }
}

TEST_F(deadness_board, marking_slides_the_marker_off_its_square_step_by_step) {
    mark_dead_on(4, 2);
    EXPECT_EQ(gs.ball_state.deadness[4][2], 1);
    EXPECT_EQ(marker_left(4, 2), 1590);
    EXPECT_EQ(fake.refreshed_windows.size(), 240u);
    EXPECT_TRUE(fake.messages.empty());
    // Marking it again is an internal error; the marker goes further until the next refresh.
    mark_dead_on(4, 2);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{"This should not happen"});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);
    // The slide starts from where the marker stands, 1590 - 240, while a refresh works the
    // position out afresh from the table.
    EXPECT_EQ(marker_left(4, 2), 1350);
    update_deadness_board();
    EXPECT_EQ(marker_left(4, 2), 1590);
}

TEST_F(deadness_board, clearing_slides_the_row_back_but_keeps_a_ball_not_yet_scored) {
    auto& balls = gs.ball_state;
    // Black's next point is 1, so Blue's deadness on it must survive the clearing, while that on
    // Red and Yellow goes.
    balls.next_point = {0, 3, 2, 1, 5};
    balls.deadness[1] = {0, 0, 1, 1, 1};
    update_deadness_board();
    clear_deadness(1);
    EXPECT_EQ(balls.deadness[1], (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(marker_left(1, 2), 1320);
    EXPECT_EQ(marker_left(1, 3), 1830);  // slid back, shown dead again at the next refresh
    // The three markers of the row move together, sharing 240 steps rather than taking 240 each.
    EXPECT_EQ(fake.refreshed_windows.size(), 240u);
    // A ball dead on nothing moves nothing.
    fake.refreshed_windows.clear();
    clear_deadness(2);
    EXPECT_TRUE(fake.refreshed_windows.empty());
}

class special_relief : public deadness_board {};

TEST_F(special_relief, offers_the_striker_and_its_partner_that_may_be_cleared) {
    scripted_choices choices(fake);
    auto& balls = gs.ball_state;
    balls.next_point = {0, 8, 2, 4, 1};
    balls.deadness[3] = {0, 0, 1, 0, 0};
    // Answers count the options from 1: 2 picks Black and lifts its deadness on Red, while 3, used
    // below, picks the option that clears nothing.
    choices.answers = {2};
    special_relief_from_deadness("a");
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].caption, "Special Relief from Deadness (Law 34a)");
    EXPECT_EQ(choices.asked[0].question, "Which ball would you like to clear of deadness?");
    EXPECT_EQ(choices.asked[0].options,
              (std::vector<std::string>{" Blue", " Black", " Do not clear any ball of deadness"}));
    EXPECT_EQ(balls.deadness[3][2], 0);
    // Not clearing any ball changes nothing.
    balls.deadness[1] = {0, 0, 1, 0, 0};
    choices.answers = {3};
    special_relief_from_deadness("b");
    EXPECT_EQ(balls.deadness[1][2], 1);
}

TEST_F(special_relief, never_offers_a_ball_not_started_or_pegged_out) {
    scripted_choices choices(fake);
    gs.turn_state.striker = 2;
    // Red has still to score point 1 and Yellow stands at 15, so neither ball of the side
    // qualifies and a message replaces the question.
    gs.ball_state.next_point = {0, 8, 1, 4, 15};
    special_relief_from_deadness("b");
    EXPECT_TRUE(choices.asked.empty());
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{
                  "There are no ball's on which you may clear deadness under USCA Law 34b"});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
}

}  // namespace
}  // namespace tavelin
