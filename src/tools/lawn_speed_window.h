#pragma once
// The window tvln_f10 ("Lawn Speed and Coefficients of Friction"): how fast the lawn is, as the
// players know it (the seconds a ball takes to travel 35 yards, and the ratio of the sliding to
// the rolling friction) or as the ball model takes it (the two coefficients), converted either
// way, with five standard lawns and the longest stroke the lawn allows.  It edits the game's
// friction as it goes; Cancel and the close box put back what there was at its showing.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct lawn_speed_window : ui::window_model {
    lawn_speed_window();

    ui::frame Frame1;     // "Lawn Parameters"
    ui::label Label1;     // "Based on knowing"
    ui::list_box Combo1;  // 0 "Lawn speed and ratio", 1 "Coefficients of friction"
    // 0 lawn speed, 1 ratio, 2 sliding and 3 rolling coefficient, each captioned by Label2 of its
    // index.
    std::array<ui::label, 4> Label2;
    std::array<ui::text_box, 4> Text1;
    ui::label Label3;                   // "Use default parameters for"
    ui::list_box Combo2;                // "-" and the five standard lawns
    ui::label Label4;                   // "Maximum distance (yards) that a ball can be hit ="
    std::array<ui::panel, 8> Panel3D1;  // 7 the maximum distance
    ui::command_button SSCommand2;      // "&Cancel"
    ui::command_button SSCommand1;      // "&OK"

    // The friction as it was when the window was shown.
    double saved_speed = 0, saved_ratio = 0, saved_sliding = 0, saved_rolling = 0;
    // Set while the window writes its own boxes and lists, whose changes it then ignores.
    bool updating = false;
    // Set while a standard lawn is applied, which must stay chosen in its list.
    bool applying_preset = false;
};

extern lawn_speed_window tvln_f10;

// Derives the other pair of values from the pair the window is based on, and the maximum
// distance; values out of their range hide the derived pair and disable OK, and a derived value
// out of its range disables OK.
void calculate_lawn_friction();

}  // namespace tavelin
