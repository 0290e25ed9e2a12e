#pragma once
// A position of a game between two computers, laid out ball by ball, for the computer's next
// action; the positions come from seeded games of the computer against itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/computer_driver.h"
#include "main_window/whole_game_fixture.h"

namespace tavelin::testing {

class computer_position_test : public whole_game_test {
  protected:
    struct ball_at {
        double x, y;
        int next_point;
        int status = in_play;
    };

    // A game of the laws and type between two computers, the balls laid out, `side` to choose
    // its ball at the given turn.
    void lay_out(int laws, int type, const std::vector<ball_at>& balls, per_side<int> points,
                 int side, long turn_number) {
        new_game(laws, type);
        gs.display_settings.speedup_factor = as_fast_as_possible;
        gs.display_settings.perfect_shooting = 1;
        for (int p = 1; p <= 4; ++p) gs.player_entry.player_auto[static_cast<std::size_t>(p)] = -1;
        for (int b = 1; b <= 4; ++b) {
            const ball_at& at = balls[static_cast<std::size_t>(b - 1)];
            place_ball(b, at.x, at.y);
            gs.ball_state.ball_status[b] = at.status;
            gs.ball_state.next_point[b] = at.next_point;
            tvln_f1.Ball[static_cast<std::size_t>(b)].enabled =
                at.status == in_play && gs.ball_state.ball_side[b] == side;
        }
        auto& turn = gs.turn_state;
        turn.points = points;
        turn.number_of_turns = turn_number;
        turn.striker = 0;
        turn.croqueted_ball = 0;
        turn.next_shot_state = awaiting_ball;
        fake.messages.clear();
    }

    // One action of the computer, which must act.
    static void play() {
        bool acted = false;
        play_computer_stroke(acted);
        EXPECT_TRUE(acted);
    }

    // Whether the planner's lists hold a line whose route begins with the text.
    static bool listed_route_starting(const std::string& start) {
        for (const auto& box : tvln_f1.List1) {
            for (const auto& line : box.items) {
                if (line.size() > 7 && line.compare(6, start.size(), start) == 0) return true;
            }
        }
        return false;
    }
};

}  // namespace tavelin::testing
