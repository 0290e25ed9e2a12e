#pragma once
// The window tvln_f3, "Positions of Balls at Each Time Step": where every ball was every 0.2
// seconds of the last stroke, at the usual time steps, and where it ended.  A click anywhere on
// it closes it.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct time_step_window : ui::window_model {
    time_step_window();

    std::array<ui::panel, 5> SSPanel1;  // "Time" 0, then the balls' colours 1..4
    ui::grid Grid1;                     // time, then a gap and x and y per ball
};

extern time_step_window tvln_f3;

// Fills the grid and the ball panels from the last stroke.
void fill_time_step_grid();

}  // namespace tavelin
