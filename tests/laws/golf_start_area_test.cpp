#include "laws/golf_start_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "main_window/whole_game_fixture.h"

namespace tavelin {
namespace {

class golf_start_area : public testing::whole_game_test {
  protected:
    struct from_corner {
        double west, north;  // yards from corner IV
    };

    // A golf game on the lawn with balls magnified by the menu entry, Red, Black and Blue in
    // play at the spots (from corner IV, else spread across the lawn's south half), Yellow's turn
    // to come into play.
    void yellow_to_come_in(int lawn_size, int magnification_entry,
                           const std::vector<from_corner>& balls) {
        gs.game_options.lawn_size = lawn_size;
        new_game(wcf_golf_laws, golf_13);
        tvln_f1.menu_options_magnification[static_cast<std::size_t>(magnification_entry)].click();
        std::size_t next = 0;
        for (const int b : {2, 3, 1}) {
            if (next < balls.size())
                testing::place_ball(b, W() - balls[next].west, balls[next].north);
            else
                testing::place_ball(b, W() * static_cast<double>(next + 1) / 5, L() / 4);
            ++next;
        }
        for (int b = 1; b <= 4; ++b) tvln_f1.Ball[static_cast<std::size_t>(b)].enabled = b == 4;
        gs.turn_state.number_of_turns = 4;
        gs.turn_state.striker = 0;
        gs.turn_state.next_shot_state = awaiting_ball;
    }

    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    static double from_corner_iv(int b) { return std::hypot(x_of(b) - W(), y_of(b)); }

    // Whether ball b stands on the lawn clear of every other ball.
    static bool clear_on_the_lawn(int b) {
        for (int c = 1; c <= 4; ++c) {
            if (c != b && std::hypot(x_of(c) - x_of(b), y_of(c) - y_of(b)) < 2 * R()) return false;
        }
        return x_of(b) >= 0 && x_of(b) <= W() && y_of(b) >= 0 && y_of(b) <= L();
    }
};

// Balls lying round corner IV can cover the whole quarter circle of a yard about it, and
// eight-fold balls even that of two yards: the area then grows from the corner a yard at a time
// until it holds a spot for the ball coming in, and the instruction says how far.  A person's click
// on the covered corner itself or far along the south boundary, and the computer's press of Play
// next stroke, put the ball down there; it plays its first stroke and the game goes on.  Eight-fold
// balls are not offered on the quarter-size lawn.
TEST_F(golf_start_area, grows_from_corner_iv_until_a_ball_coming_in_has_a_spot) {
    const std::vector<from_corner> three_fivefold = {{0.25, 0.25}, {0.8, 0.3}, {0.3, 0.8}};
    const std::vector<from_corner> two_eightfold = {{0.70, 0.83}, {0.34, 0.07}};
    const std::vector<from_corner> three_eightfold = {{0.47, 0.52}, {1.55, 0.63}, {0.67, 1.6}};
    struct covered_case {
        int lawn_size;
        int magnification_entry;  // 4: x5, 5: x8
        const std::vector<from_corner>& balls;
        int yards;
    } const cases[] = {
        {full_size, 4, three_fivefold, 2},          {full_size, 5, two_eightfold, 2},
        {three_quarter_size, 4, three_fivefold, 2}, {three_quarter_size, 5, two_eightfold, 2},
        {half_size, 4, three_fivefold, 2},          {half_size, 5, two_eightfold, 2},
        {quarter_size, 4, three_fivefold, 2},       {full_size, 5, three_eightfold, 3},
    };
    enum comes_in { click_on_the_corner, click_far_out, play_next_stroke };
    const char* const ways[] = {"a click on the corner", "a click far along the south boundary",
                                "Play next stroke"};
    for (const auto& c : cases) {
        for (const comes_in how : {click_on_the_corner, click_far_out, play_next_stroke}) {
            SCOPED_TRACE("lawn size " + std::to_string(c.lawn_size) + ", magnification entry " +
                         std::to_string(c.magnification_entry) + ", " + ways[how]);
            yellow_to_come_in(c.lawn_size, c.magnification_entry, c.balls);
            if (how == play_next_stroke) {
                tvln_f1.menu_computer_play_next_stroke.click();
            } else {
                choose(4);
                EXPECT_EQ(instruction(),
                          "Place Yellow within " + std::to_string(c.yards) + " yards of corner IV");
                if (how == click_on_the_corner)
                    place_at(W(), 0);
                else
                    place_at(0, 0);
            }
            ASSERT_EQ(state(), single_ball_stroke) << instruction();
            EXPECT_EQ(instruction(), "Yellow to play first shot");
            EXPECT_LE(from_corner_iv(4), c.yards + 1e-9);
            EXPECT_GT(from_corner_iv(4), c.yards - 1);
            if (how == click_far_out) {
                EXPECT_NEAR(from_corner_iv(4), c.yards, 1e-9);
            }
            EXPECT_TRUE(clear_on_the_lawn(4)) << x_of(4) << ", " << y_of(4);
            // A person plays away from the lawn, the mallet swinging over the free spots.
            if (how == play_next_stroke)
                tvln_f1.menu_computer_play_next_stroke.click();
            else
                hit(W(), 0, 0.5);
            EXPECT_EQ(enabled_balls(), std::vector<int>{1}) << log();
            EXPECT_TRUE(fake.messages.empty()) << ::testing::PrintToString(fake.message_texts());
        }
    }
}

// While Yellow waits to come in, the balls round the corner grow with the magnification or are
// moved there in the set-up frame: the instruction says again how far from the corner it goes.
TEST_F(golf_start_area, the_instruction_follows_the_balls_while_the_ball_waits) {
    const auto instruction_for = [](double yards) {
        return "Place Yellow within " + plain_number_text(yards) +
               (yards == 1 ? " yard" : " yards") + " of corner IV";
    };
    // Two five-fold balls leave room within the yard; eight-fold, none.
    yellow_to_come_in(full_size, 4, {{0.70, 0.83}, {0.34, 0.07}});
    choose(4);
    EXPECT_EQ(instruction(), instruction_for(1));
    tvln_f1.menu_options_magnification[5].click();
    EXPECT_EQ(instruction(), instruction_for(2));
    tvln_f1.menu_options_magnification[4].click();
    EXPECT_EQ(instruction(), instruction_for(1));

    yellow_to_come_in(full_size, 5, {});
    choose(4);
    EXPECT_EQ(instruction(), instruction_for(1));
    tvln_f1.menu_options_setup.click();
    tvln_f1.optSetup[2].click();
    click(W() - 0.70, 0.83);
    tvln_f1.optSetup[3].click();
    click(W() - 0.34, 0.07);
    tvln_f1.SSCommand1[0].click();
    EXPECT_EQ(instruction(), instruction_for(2));
    place_at(W(), 0);
    EXPECT_EQ(instruction(), "Yellow to play first shot");
}

}  // namespace
}  // namespace tavelin
