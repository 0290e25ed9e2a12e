#include "main_window/stroke_controls.h"

#include "foundation/game_state.h"
#include "main_window/main_window.h"

namespace tavelin {

void gauges() {
    const auto& options = gs.game_options;
    if (options.is_golf_game != 0 && options.laws != wcf_golf_laws) return;
    const int state = gs.turn_state.next_shot_state;
    const bool jump_allowed = state == single_ball_stroke || state == lift_placement;
    tvln_f1.Gauge1[1].visible = jump_allowed;
    tvln_f1.Text1[1].visible = jump_allowed;
    tvln_f1.Spin1[1].visible = jump_allowed;
    if (!jump_allowed) tvln_f1.Text1[1].set_text("0");
}

}  // namespace tavelin
