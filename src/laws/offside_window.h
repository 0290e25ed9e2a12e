#pragma once
// The window tvln_f11, "Repositioning of Balls that are Beyond Halfway Line": one row per offside
// ball, in which the adversary ticks whether the ball is returned and the owner chooses the
// halfway point, west or east, it goes to.  OK moves the balls.

#include <array>
#include <span>

#include "platform/controls.h"

namespace tavelin {

struct offside_window : ui::window_model {
    offside_window();

    ui::frame SSFrame1;                          // holds the headings and the rows
    ui::panel SSPanel2;                          // heading of the adversary's column
    ui::panel SSPanel3;                          // heading of the owner's column
    std::array<ui::panel, 5> SSPanel1;           // ball names, rows 1..4
    std::array<ui::check_box, 5> Check1;         // return the ball, rows 1..4
    std::array<ui::frame, 5> Frame1;             // the owner's choice, rows 1..4
    std::array<ui::option_button, 8> SSOption1;  // 2d - 2 "West" and 2d - 1 "East" of row d
    ui::command_button SSCommand1;               // "&OK"

    // The two halfway points offered for ball d.
    std::span<ui::option_button> halfway_points(int d) {
        return std::span(SSOption1).subspan(static_cast<std::size_t>(2 * d - 2), 2);
    }
};

extern offside_window tvln_f11;

// Ticking row d's box shows the owner's choice of point; unticking hides it.
void Check1_Click(int d);
// Moves the balls whose rows are shown and ticked to their halfway points, then hides the window.
void SSCommand1_Click();

}  // namespace tavelin
