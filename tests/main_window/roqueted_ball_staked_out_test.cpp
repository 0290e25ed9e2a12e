// Under the American laws a striker that roquets a rover onto the stake is placed within nine
// inches of the stake to play on from there.  The same stroke may end the turn, by sending
// another ball off; then there is nothing to play on from, and no ball is left beside the lawn
// when the turn passes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "main_window/computer_driver.h"
#include "main_window/computer_presses.h"
#include "main_window/whole_game_fixture.h"
#include "physics/event_records.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

enum class hand { person, computer };

struct stake_out_case {
    const char* name;
    int players;
    hand played_by;
};

class roqueted_ball_staked_out : public testing::whole_game_test {
  protected:
    // Red, a rover, is to cut the rover `roqueted` (Yellow or Blue) onto the stake and run on
    // north, off the lawn unless it meets the other of the two, which lies at (7.6, other_y)
    // and is for wicket 5.  Black has already staked out.  Red's turn.
    void lay_out(const stake_out_case& c, int roqueted, double other_y) {
        new_game(usca_laws, standard_26, c.players);
        gs.display_settings.speedup_factor = as_fast_as_possible;
        gs.display_settings.perfect_shooting = 1;
        if (c.played_by == hand::computer) {
            for (int p = 1; p <= 4; ++p) gs.player_entry.player_auto[p] = -1;
        }
        const int other = roqueted == 4 ? 1 : 4;
        auto& balls = gs.ball_state;
        balls.next_point = {0, 0, 13, 14, 0};
        balls.next_point[roqueted] = 13;
        balls.next_point[other] = 5;
        testing::place_ball(other, 7.6, other_y);
        testing::place_ball(2, 12.117, 14.815);
        balls.ball_status[3] = pegged_out;
        park_ball(3);
        testing::place_ball(roqueted, 12.59, 16.987);
        auto& turn = gs.turn_state;
        turn.pegged_out_count = 1;
        turn.points = {0, 0, 0};
        for (int b = 1; b <= 4; ++b) turn.points[balls.ball_side[b]] += balls.next_point[b] - 1;
        turn.number_of_turns = 40;
        for (int b = 1; b <= 4; ++b) tvln_f1.Ball[static_cast<std::size_t>(b)].enabled = b == 2;
    }

    // Red's stroke, struck by the person with the mouse or by the computer's hand.
    static void red_cuts_onto_the_stake(hand played_by, int roqueted) {
        choose(2);
        if (played_by == hand::person) {
            hit(12.117, 20, 25);
        } else {
            strike_towards({12.117, 20}, 25);
        }
        ASSERT_TRUE(logged("Red roquets " + ball_name(roqueted))) << log();
        ASSERT_TRUE(logged(ball_name(roqueted) + " stakes out")) << log();
    }

    // Red, off the lawn, put down within nine inches of the stake by the person's click or by the
    // computer's placement.
    static void put_red_by_the_stake(hand played_by) {
        if (played_by == hand::person) {
            place_at(14, 17);
        } else {
            bool acted = false;
            play_computer_stroke(acted);
            EXPECT_TRUE(acted);
        }
        EXPECT_TRUE(logged("Red replaced within 45 inches of peg")) << log();
    }

    // The balls in play that wait beside the lawn, where no ball in play belongs between turns.
    static std::vector<int> balls_in_play_off_the_lawn() {
        std::vector<int> off;
        const auto& lawn = gs.lawn_geometry;
        for (int b = 1; b <= 4; ++b) {
            const double x = x_of(b), y = y_of(b);
            if (gs.ball_state.ball_status[b] == in_play &&
                (x < 0 || x > lawn.lawn_width || y < 0 || y > lawn.lawn_length)) {
                off.push_back(b);
            }
        }
        return off;
    }
};

const stake_out_case hands[] = {
    {"doubles, a person", 4, hand::person},
    {"singles, a person", 2, hand::person},
    {"doubles, the computer", 4, hand::computer},
};

// Red sends Blue off the north boundary, which ends the turn: no croquet and no placement is
// due, so Red stays where it came to rest while Blue, back on the nine-inch line, plays.
TEST_F(roqueted_ball_staked_out, in_a_stroke_that_ends_the_turn_the_striker_stays_where_it_lies) {
    for (const auto& c : hands) {
        SCOPED_TRACE(c.name);
        lay_out(c, 4, 34.2);
        red_cuts_onto_the_stake(c.played_by, 4);
        ASSERT_TRUE(logged("Blue goes off North boundary")) << log();
        EXPECT_TRUE(logged("End of Red's go (Law 35)")) << log();
        EXPECT_EQ(gs.turn_state.striker, 0);
        EXPECT_EQ(state(), awaiting_ball);
        EXPECT_EQ(balls_in_play_off_the_lawn(), std::vector<int>{});
        const double rest_x = last_record(2).x, rest_y = last_record(2).y;
        EXPECT_EQ(x_of(2), rest_x);
        EXPECT_EQ(y_of(2), rest_y);
        EXPECT_EQ(enabled_balls(), std::vector<int>{1});

        // Blue's turn: the person plays away from Red, the computer as it likes.
        if (c.played_by == hand::person) {
            choose(1);
            hit(4, 30, 3);
            EXPECT_EQ(x_of(2), rest_x);
            EXPECT_EQ(y_of(2), rest_y);
        } else {
            for (int actions = 0; actions < 20 && gs.turn_state.previous_striker != 1; ++actions) {
                bool acted = false;
                play_computer_stroke(acted);
                ASSERT_TRUE(acted);
            }
            ASSERT_EQ(gs.turn_state.previous_striker, 1);
        }
        EXPECT_EQ(balls_in_play_off_the_lawn(), std::vector<int>{});
        EXPECT_EQ(enabled_balls(), std::vector<int>{2});
    }
}

// Red runs off the lawn itself, which ends nothing in the stroke of its roquet: Red is placed
// within nine inches of the stake and plays on.
TEST_F(roqueted_ball_staked_out, the_striker_off_in_its_roquet_stroke_plays_on_from_the_stake) {
    for (const auto& c : hands) {
        SCOPED_TRACE(c.name);
        lay_out(c, 4, 5);
        red_cuts_onto_the_stake(c.played_by, 4);
        ASSERT_TRUE(logged("Red goes off North boundary")) << log();
        EXPECT_FALSE(logged("Law 35")) << log();
        ASSERT_EQ(state(), replace_near_peg) << log();
        EXPECT_EQ(instruction(), "Place Red within 45 inches of peg");
        put_red_by_the_stake(c.played_by);
        EXPECT_EQ(state(), single_ball_stroke);
        EXPECT_EQ(gs.turn_state.striker, 2);
        EXPECT_LE(std::hypot(x_of(2) - 14, y_of(2) - 17.5), 0.25 + 3 * R());
    }
}

// Red stakes out Blue, the last ball of Ann's side, which gives that side its 26th point: before
// the game ends Red, off the lawn, is put down by the stake as in any turn that goes on.
TEST_F(roqueted_ball_staked_out, a_stake_out_that_decides_the_game_waits_for_the_striker) {
    for (const auto& c : hands) {
        SCOPED_TRACE(c.name);
        lay_out(c, 1, 5);
        red_cuts_onto_the_stake(c.played_by, 1);
        ASSERT_TRUE(logged("Red goes off North boundary")) << log();
        ASSERT_EQ(state(), replace_near_peg) << log();
        EXPECT_TRUE(fake.messages.empty());
        put_red_by_the_stake(c.played_by);
        EXPECT_EQ(state(), game_over);
        EXPECT_EQ(fake.message_texts(),
                  std::vector<std::string>{c.players == 4 ? "Ann/Cy win (26 - 16)."
                                                          : "Ann wins (26 - 16)."});
        EXPECT_EQ(balls_in_play_off_the_lawn(), std::vector<int>{});
        EXPECT_LE(std::hypot(x_of(2) - 14, y_of(2) - 17.5), 0.25 + 3 * R());
        // The game's last position is the one it ended in.
        const auto last = recorded_state(gs.game_record.position_number);
        EXPECT_EQ(last->ball_state.ball_x[2], x_of(2));
        EXPECT_EQ(last->turn_state.next_shot_state, game_over);
    }
}

}  // namespace
}  // namespace tavelin
