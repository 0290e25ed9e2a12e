#pragma once
// The game-options window tvln_f4 ("Set Options for Croquet Game"), the start window of the
// program: players, laws, rules, type and format of game, handicap basis, colours, lawn size,
// hoop width and time limit.

#include <array>
#include <vector>

#include "platform/controls.h"

namespace tavelin {

struct options_window : ui::window_model {
    options_window();

    ui::frame players_frame, format_frame, rules_frame, game_type_frame, lawn_size_frame,
        hoop_width_frame, laws_frame, basis_frame, time_limit_frame, colours_frame,
        singles_doubles_frame;

    std::array<ui::text_box, 5> Text1;             // player names 1..4
    std::array<ui::list_box, 6> Combo1;            // handicap lists 1..4, full-bisque base 5
    std::array<ui::check_box, 5> Check3D1;         // "Auto" 1..4
    std::array<ui::panel, 3> Panel3D4;             // "Player A", "Player B" (or teams) 1..2
    std::array<ui::panel, 3> Panel3D5;             // handicap headings 1..2
    std::array<ui::option_button, 4> han;          // level, handicap, full bisque 1..3
    ui::panel Panel3D2;                            // "Base H'cap"
    std::array<ui::option_button, 4> Rules;        // 0 super advanced (disabled), 1..3
    std::array<ui::option_button, 11> Game;        // types of game 0..10
    std::array<ui::option_button, 5> lawnsizes;    // 1..4
    std::array<ui::option_button, 7> Option3D2;    // hoop clearance 1..6
    std::array<ui::option_button, 4> laws;         // 1..3
    ui::list_box Combo2;                           // countries
    ui::list_box Combo3;                           // handicap bases
    std::array<ui::option_button, 3> Option3D1;    // no time limit, time limit 1..2
    std::array<ui::text_box, 2> Text2;             // hours, minutes
    std::array<ui::panel, 2> Panel3D1;             // " hours", " minutes"
    std::array<ui::option_button, 3> Primsec;      // colour sets 1..2
    std::array<ui::option_button, 3> Singdoub;     // singles, doubles 1..2
    ui::command_button Command3D1;                 // "&Toss Coin"
    std::array<ui::command_button, 2> SSCommand1;  // "Load &Position", "Load &Game"
    ui::picture_box texture_picture;               // where the rendered view draws its textures
};

extern options_window tvln_f4;

// Rebuilds the handicap lists for the selected basis and country.
void set_handicap_basis();

// The handicaps offered in the lists of a basis, in list order.
const std::vector<double>& handicap_list(int basis);

// Selects the entry of a handicap list of the current basis whose value equals the given one;
// with none equal the list is left with no selection and the value is kept.
void select_handicap_entry(ui::list_box& list, double value);

// Writes the eleven type-of-game captions with the hoop and peg words of the laws.
void set_game_type_captions();

// Checks the chosen combination of laws, rules, type and format of game and the time limit with
// the user: 1 to start the game, 0 to stay in the window.
int validate_game_options();

}  // namespace tavelin
