#include "laws/position_reload.h"

#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "record/saved_file.h"

namespace tavelin {

namespace {

position_before_stroke* trial_position = nullptr;

bool reload(int n) {
    if (trial_position == nullptr) return reload_recorded_position(n);
    trial_position->put_back();
    return true;
}

}  // namespace

position_before_stroke_in_place::position_before_stroke_in_place(
    position_before_stroke& replacement)
    : previous_(trial_position) {
    trial_position = &replacement;
}

position_before_stroke_in_place::~position_before_stroke_in_place() {
    trial_position = previous_;
}

bool reload_position_for_laws(int n) {
    const per_ball<int> responsible = gs.ball_state.responsible_side;
    const long clock_start = gs.run_control.game_start_ticks;
    const int time_called = gs.turn_state.time_called;
    if (!reload(n)) return false;
    gs.ball_state.responsible_side = responsible;
    // The record holds the clock as it stood then; the game's time has gone on since.
    gs.run_control.game_start_ticks = clock_start;
    show_game_clock();
    // Time called since the position was recorded stays called, so that it is not called again.
    if (time_called == called && gs.turn_state.time_called == not_called)
        gs.turn_state.time_called = called;
    return true;
}

}  // namespace tavelin
