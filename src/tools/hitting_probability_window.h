#pragma once
// The window tvln_f9 ("Probability of Hitting"): how likely a player is to hit a ball, the peg or
// either ball of a double at a distance.  The player's accuracy is given as a handicap, as the
// distance at which a single ball is hit half the time, or as the angular standard deviation of
// the aim; each form is turned into the others by the error model of the game's shooting.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct hitting_probability_window : ui::window_model {
    hitting_probability_window();

    // 0 "50% distance of player (yards) =", 1 "Standard deviation (degrees) =",
    // 2 "Handicap of player =": only the chosen one's box takes input.
    std::array<ui::option_button, 3> SSOption1;
    ui::list_box Combo1;  // the handicaps of the current basis
    ui::text_box Text3;   // the 50% distance, yards
    ui::text_box Text2;   // the standard deviation, degrees
    ui::label Label1;     // "Distance to ball/peg (yards) ="
    ui::text_box Text1;   // the distance to the target, yards
    // The targets: 0 a ball, 1 the peg, 2 a double, each captioned by Label2 of its index.
    std::array<ui::label, 3> Label2;
    std::array<ui::panel, 3> Panel3D1;
    ui::command_button Command3D2;  // "&OK"
};

extern hitting_probability_window tvln_f9;

// Shows the three probabilities for the distance and the standard deviation in the boxes.
void calculate_hitting_probabilities();

// The angular standard deviation, degrees, of a player who hits a single ball half the time at
// the distance (yards), and the other way round.
double deviation_for_50_percent_distance(double distance);
double distance_for_deviation(double sigma);

}  // namespace tavelin
