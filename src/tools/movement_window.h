#pragma once
// The window tvln_f2, "Summary of Ball Movements": one grid per ball listing every motion record
// of the last stroke with its velocities, accelerations, spins, status, directions, event and
// energy.  A click in a spin column shows the spins as rolling ratios and back; a double click,
// or a click beside the grids, closes the window.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct movement_window : ui::window_model {
    movement_window();

    std::array<ui::grid, 5> Grid1;  // balls 1..4
};

extern movement_window tvln_f2;

// The columns of a grid.
inline constexpr int movement_columns = 20;
inline constexpr int first_spin_column = 11;  // wx, wy, wz: columns 11 to 13

// Fills the four grids from the last stroke, with the raw spins.
void fill_movement_grids();

// Shows the spins of all four grids as rolling ratios, or the raw spins again when the ratios
// are shown.
void toggle_spin_columns();

}  // namespace tavelin
