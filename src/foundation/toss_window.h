#pragma once
// The toss window tvln_f5 ("Toss of the Coin"): decides at random which side wins the toss, lets
// the winner (and under the Association laws the loser) choose colours or order of play, fixes
// which side and player play each ball, and asks the main window for a new game.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct toss_window : ui::window_model {
    toss_window();

    ui::panel Panel3D1;                    // the text; double click reverses the result
    std::array<ui::command_button, 5> ch;  // the choices 1..4
};

extern toss_window tvln_f5;

// What the winner (and the loser) may choose.
enum class toss_mode {
    single_choice,    // the WCF golf rules: the winner plays the first pair and goes first
    order_by_colour,  // a golf game or the American laws: the colour also fixes the order
    two_choices,      // the winner chooses colour or order, the loser the other
};

toss_mode current_toss_mode();

// Gives side red_yellow_side Red and Yellow and the other side Blue and Black.  A side's first
// player (player 1 or 2, as the side) plays its first ball, Blue or Red; in doubles the partner
// (player 3 or 4) plays Black or Yellow, in singles the same player plays both.
void give_out_colours(int red_yellow_side, int players);

// Writes the winner's text into the panel while no choice has been made.
void set_up_buttons();

}  // namespace tavelin
