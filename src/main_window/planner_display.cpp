/*
 * Gathers the planner's input from the game state and the window's ball buttons, and writes a
 * finished plan back to the log and lists.
 */
#include "main_window/planner_display.h"

#include "foundation/game_state.h"
#include "main_window/main_window.h"

namespace tavelin {

plan_snapshot planner_snapshot() {
    plan_snapshot snapshot;
    snapshot.ball_x = gs.ball_state.ball_x;
    snapshot.ball_y = gs.ball_state.ball_y;
    for (int b = 1; b <= 4; ++b) snapshot.ball_enabled[b] = tvln_f1.Ball[b].enabled;
    return snapshot;
}

void show_plan(const stroke_plan& plan) {
    auto& log = tvln_f1.Text2;
    log.font_name = "Courier";
    log.font_size = 8;
    log.set_text(plan.log_text());
    const auto lines = plan.lists.list_box_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& box = tvln_f1.List1[i];
        // Clearing comes first even for an empty list, so no lines of an earlier plan remain.
        box.clear();
        for (const auto& line : lines[i]) box.add_item(line);
    }
}

}  // namespace tavelin
