#pragma once
// Where the computer player's planner meets the main window: the snapshot it plans from, and
// its listings shown in the log and the reasoning lists.

#include "computer_player/best_stroke.h"
#include "computer_player/planner_state.h"

namespace tavelin {

// The balls' lawn positions and the Ball buttons that are enabled.
plan_snapshot planner_snapshot();

// The plan's listing replaces the log (in Courier 8), and its lists fill List1(0..3).
void show_plan(const stroke_plan& plan);

}  // namespace tavelin
