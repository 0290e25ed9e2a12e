#include "laws/position_reload.h"

#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "record/saved_file.h"

namespace tavelin {

bool reload_position_for_laws(int n) {
    const per_ball<int> responsible = gs.ball_state.responsible_side;
    const long clock_start = gs.run_control.game_start_ticks;
    const int time_called = gs.turn_state.time_called;
    if (!reload_recorded_position(n)) return false;
    gs.ball_state.responsible_side = responsible;
    // The record holds the clock as it stood then; the game's time has gone on since.
    gs.run_control.game_start_ticks = clock_start;
    view().game_clock().caption = clock_text(elapsed_game_seconds());
    // Time called since the position was recorded stays called, so that it is not called again.
    if (time_called == called && gs.turn_state.time_called == not_called)
        gs.turn_state.time_called = called;
    return true;
}

}  // namespace tavelin
