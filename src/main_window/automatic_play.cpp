#include "main_window/automatic_play.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "main_window/computer_driver.h"
#include "main_window/game_timer.h"
#include "main_window/main_window.h"
#include "main_window/stroke_controls.h"
#include "physics/event_records.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

bool enabled(int b) {
    return tvln_f1.Ball[static_cast<std::size_t>(b)].enabled;
}

bool played_by_computer(int b) {
    const int player = gs.ball_state.ball_player[b];
    return player >= 1 && player <= 4 &&
           gs.player_entry.player_auto[static_cast<std::size_t>(player)] != 0;
}

bool singles() {
    return gs.game_options.number_of_players != 4;
}

// Singles: one player has the side whose buttons are enabled, ball 2's side first.
bool computer_has_singles_side() {
    if (enabled(2) || enabled(4)) return played_by_computer(2);
    if (enabled(1) || enabled(3)) return played_by_computer(1);
    return true;
}

// Doubles: a ball that may play alone, else a side whose two balls may both play and whose two
// players must then both be the computer.
bool computer_has_doubles_balls() {
    for (const auto& [alone, partner] : {std::pair{4, 2}, {3, 1}, {2, 4}, {1, 3}}) {
        if (enabled(alone) && !enabled(partner)) return played_by_computer(alone);
    }
    for (const auto& [a, b] : {std::pair{2, 4}, {1, 3}}) {
        if (enabled(a) && enabled(b)) return played_by_computer(a) && played_by_computer(b);
    }
    return true;
}

// Plays the turn under way, stroke after stroke, until it ends, the computer cannot act or the
// stop button is pressed.
void play_turn(bool& result) {
    const long turn = gs.turn_state.number_of_turns;
    do {
        play_computer_stroke(result);
    } while (gs.run_control.stop_requested == 0 && result && gs.turn_state.end_of_go != 1 &&
             gs.turn_state.number_of_turns == turn);
}

// The buttons of the computer's balls free to play, one of which lets it play, and F9.
std::string bisque_or_computer_instruction() {
    std::string balls;
    for (int b = 1; b <= 4; ++b) {
        if (enabled(b) && played_by_computer(b)) balls += ball_name(b) + ", ";
    }
    return "Take a Bisque, or " + balls.substr(0, balls.size() - 2) + " or F9 for the computer";
}

class running_sequence {
  public:
    running_sequence() {
        gs.run_control.sequence_running = -1;
        button_set();
    }
    ~running_sequence() {
        gs.run_control.sequence_running = 0;
        button_set();
    }
    running_sequence(const running_sequence&) = delete;
    running_sequence& operator=(const running_sequence&) = delete;
};

}  // namespace

bool computer_plays_next() {
    const int striker = gs.turn_state.striker;
    if (striker != 0) return played_by_computer(striker);
    return singles() ? computer_has_singles_side() : computer_has_doubles_balls();
}

bool computer_waits_for_bisque() {
    const auto& turn = gs.turn_state;
    return turn.striker == 0 && tvln_f1.Command3D1.enabled &&
           !played_by_computer(turn.previous_striker) && first_computer_ball() != 0 &&
           computer_plays_next();
}

void a_automatic(bool& result) {
    auto& run = gs.run_control;
    if (gs.turn_state.next_shot_state == game_over || !computer_plays_next()) return;
    const person_input_held held;
    const running_sequence running;
    while (true) {
        run.stop_requested = 0;
        play_turn(result);
        tvln_f1.Text1[0].set_text("15");
        tvln_f1.Text1[1].set_text("0");
        if (run.stop_requested != 0) {
            run.turn_end_ticks = -1;
            run.stop_requested = 0;
            if (gs.turn_state.next_shot_state != game_over)
                show_information("You have interrupted the automatic player algorithm.");
            return;
        }
        if (!result) {
            run.turn_end_ticks = -1;
            run.stop_requested = 0;
            return;
        }
        if (!computer_plays_next()) return;
    }
}

void menu_computer_resume_auto_playing_Click() {
    bool result = false;
    a_automatic(result);
}

void Command3D6_Click() {
    gs.run_control.stop_requested = -1;
    tvln_f1.Command3D6.visible = false;
}

void start_automatic_play_when_due() {
    const auto& run = gs.run_control;
    const auto& w = tvln_f1;
    const auto& turn = gs.turn_state;
    // While the options or the toss window stands in the main window's place, no game is under
    // way.
    if (!w.visible || run.sequence_running != 0 || run.replay_mode != 0 || run.turn_end_ticks < 0 ||
        w.computer_at_play != 0 || w.lawn_click_running != 0 || w.Frame6.visible ||
        w.Frame7.visible || ui::modal_window_open() || gs.game_record.replaying_stroke == 1 ||
        turn.next_shot_state == game_over) {
        return;
    }
    if (computer_waits_for_bisque()) {
        tvln_f1.Label7.caption = bisque_or_computer_instruction();
        return;
    }
    // A turn has just passed on, the game is about to start, or a person chose a computer
    // player's ball; in golf the timer chooses the computer's ball after its pause first.
    const bool game_starts = turn.number_of_turns <= 1 && run.turn_end_ticks == 0;
    const bool ball_chosen = turn.striker != 0 && run.turn_end_ticks == 0;
    const bool turn_passed =
        turn.striker == 0 && run.turn_end_ticks > 0 && gs.game_options.is_golf_game == 0;
    if (!game_starts && !ball_chosen && !turn_passed) return;
    bool some_ball_to_play = turn.striker != 0;
    for (int b = 1; b <= 4; ++b) some_ball_to_play = some_ball_to_play || enabled(b);
    if (!some_ball_to_play || !computer_plays_next()) return;
    menu_computer_resume_auto_playing_Click();
}

}  // namespace tavelin
