#pragma once
// Whole games played as people play them: a ball chosen with its button, placed and struck with
// the mouse, perfect shooting, the players' choices scripted.

#include <string>

#include "foundation/number_text.h"
#include "laws/choice_window.h"
#include "main_window/mouse_play_fixture.h"
#include "platform/windows.h"
#include "support/choice_script.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

class whole_game_test : public mouse_play_test {
  protected:
    // A new game of the laws and type between Ann (and Cy) playing blue and black, who go first,
    // and Bob (and Di) playing red and yellow; player p's handicap is 2p (golf basis p / 2).
    void new_game(int laws, int type, int players = 2, int rules = ordinary_rules) {
        auto& options = gs.game_options;
        options.laws = laws;
        options.game_type = type;
        options.number_of_players = players;
        options.rules = rules;
        options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        gs.player_entry.player_names = {"", "Ann", "Bob", "Cy", "Di"};
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 0.5 * p};
        auto& toss = gs.toss_result;
        toss.red_yellow_side = 2;
        toss.blue_black_side = 1;
        toss.first_side = 1;
        const int doubles_offset = players == 4 ? 2 : 0;
        gs.ball_state.ball_player = {0, 1, 2, 1 + doubles_offset, 2 + doubles_offset};
        gs.ball_state.ball_side = {0, 1, 2, 1, 2};
        gs.game_record.new_game_pending = -1;
        ui::show_form(tvln_f1);
        fake.messages.clear();
    }

    // The game under way at turn 9, the four balls at `spots` (yd east and north), side 1 to
    // choose its ball.
    static void lay_out_game_under_way(const double (&spots)[4][2]) {
        for (int b = 1; b <= 4; ++b) {
            place_ball(b, spots[b - 1][0], spots[b - 1][1]);
            tvln_f1.Ball[static_cast<std::size_t>(b)].enabled = gs.ball_state.ball_side[b] == 1;
        }
        gs.turn_state.number_of_turns = 9;
    }

    // Presses ball b's button, which must be enabled.
    static void choose(int b) {
        ASSERT_TRUE(tvln_f1.Ball[static_cast<std::size_t>(b)].enabled) << "ball " << b;
        tvln_f1.Ball[static_cast<std::size_t>(b)].click();
    }

    // Puts the ball to be placed at the point and confirms it.
    static void place_at(double x, double y) {
        click(x, y);
        click(0, 0, ui::right_button);
    }

    // A single-ball stroke towards the point, of the strength in yards.
    static void hit(double x, double y, double strength) {
        tvln_f1.Text1[1].set_text("0");
        tvln_f1.Text1[0].set_text(plain_number_text(strength));
        click(x, y);
    }

    // A croquet stroke aimed at the point, of the strength and croquet ratio.
    static void croquet(double x, double y, double strength, double ratio) {
        tvln_f1.Text1[0].set_text(plain_number_text(strength));
        tvln_f1.Text3.set_text(plain_number_text(ratio));
        click(x, y);
    }

    static int state() { return gs.turn_state.next_shot_state; }
    static std::string instruction() { return tvln_f1.Label7.caption; }
    static const std::string& log() { return tvln_f1.Text2.text; }
    static bool logged(const std::string& text) { return log().find(text) != std::string::npos; }

    static std::vector<int> enabled_balls() {
        std::vector<int> enabled;
        for (int b = 1; b <= 4; ++b) {
            if (tvln_f1.Ball[static_cast<std::size_t>(b)].enabled) enabled.push_back(b);
        }
        return enabled;
    }
};

}  // namespace tavelin::testing
