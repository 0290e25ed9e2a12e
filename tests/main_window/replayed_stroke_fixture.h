#pragma once
// Strokes kept as saved games of two positions: the position before the stroke, whose recorded
// operation and stroke values play it again, and the position the program recorded after it; or
// of the one position a stroke is struck from, with the values to strike it with.

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/number_text.h"
#include "main_window/mouse_play.h"
#include "main_window/record_stepping.h"
#include "main_window/saved_game_fixture.h"

namespace tavelin::testing {

class replayed_stroke_test : public saved_game_test {
  protected:
    // Opens tests/main_window/replayed_strokes/NAME, steps back from its last position and plays
    // the stroke recorded there again with "=", as a player would.
    void replay_stroke(const std::string& name) { replay_stroke_at(kept_path(name)); }

    static std::string kept_path(const std::string& name) {
        return TAVELIN_SOURCE_DIR "/tests/main_window/replayed_strokes/" + name;
    }

    // The same for the saved game at the path.
    void replay_stroke_at(const std::string& path) {
        open_game(path);
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        fake.tick_step = 1;  // the animation of a stroke played again waits on the clock
        Command3D3_Click(step_back_one);
        Command3D3_Click(step_play_next);
    }

    // Opens the position of one kept in tests/main_window/replayed_strokes/NAME and strikes as a
    // player would: the strength and the jump angle of its next go typed into their boxes, and
    // a click along the bearing of its next directions.
    void strike_recorded_go(const std::string& name) {
        open_game(kept_path(name));
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        fake.tick_step = 1;
        const auto& go = gs.recorded_operation;
        tvln_f1.Text1[0].set_text(plain_number_text(go.strength));
        tvln_f1.Text1[1].set_text(plain_number_text(go.jump_angle));
        const int b = gs.turn_state.striker;
        const double x = gs.ball_state.ball_x[b] + 2 * std::sin(go.stroke_direction);
        const double y = gs.ball_state.ball_y[b] + 2 * std::cos(go.stroke_direction);
        Form_MouseMove(0, 0, x, y);
        person_mouse_down(ui::left_button, 0, x, y);
    }

    // The most records any ball's history of the stroke took.
    static int most_records() {
        int most = 0;
        for (int b = 1; b <= 4; ++b)
            most = std::max(most, gs.motion_record_store.last_motion_record[b]);
        return most;
    }
};

}  // namespace tavelin::testing
