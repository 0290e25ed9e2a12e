#pragma once
// Whole games of the computer against itself, with nobody at the screen: the game set up as the
// options and the toss leave it, both sides played by the computer through the same presses a
// person makes, until the game has a result or the computer stops.  The caller installs the
// platform (one that never waits) and starts the program first.

#include <cstdint>
#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

struct computer_game_setup {
    int laws = 1;                          // laws_code
    int game_type = 1;                     // game_type_code
    int players = 2;                       // 2 singles, 4 doubles
    int rules = ordinary_rules;            // rules_code, the level of the laws
    int handicap_format = level_play;      // handicap_format_code
    int handicap_basis = full_game_basis;  // handicap_basis_code
    // The handicap that full-bisque play gives no bisques to, one of the basis's list.
    double full_bisque_base = 6;
    int lawn_size = full_size;  // lawn_size_code
    // The magnification's place in the Options menu, 1..5 (x1, x2, x3, x5, x8); x5 is the one a
    // player starts with.
    int magnification = 4;
    int hoop_clearance = 4;  // the hoop width's place in the options window, 1..6 (standard)
    bool perfect_shooting = false;
    // The time limit of the game; 0 for none.  Time is called once the game's clock passes it.
    long time_limit_seconds = 0;
    // The handicap of each player 1..4, on the basis of the game: players 1 and 3 are side 1's,
    // 2 and 4 side 2's; in singles only players 1 and 2 play.  On the golf basis the player's
    // full-game handicap, by which the computer aims, is the same number.
    per_player<double> handicaps{};
    // The side that plays first.  It plays Blue and Black, as the toss gives them to the side
    // that opens under the American laws and golf, where Blue always opens.
    int first_side = 1;
    std::uint32_t seed = 1;  // the platform's random numbers, and so every shooting error
    // A game that has not ended by then counts as stalled; on a lawn whose longest stroke falls
    // short of its length, as many times more turns as the length takes such strokes.
    long turn_limit = 1500;
};

struct computer_game_result {
    bool finished = false;  // the game ended with a result
    bool stalled = false;   // the computer stopped, or the turn limit was reached
    int winner = 0;         // the winning side 1..2; 0 while there is none
    int opening_side = 0;   // the side whose ball played first; 0 if none did
    per_side<int> points{};
    long turns = 0;
    long strokes = 0;
    int hoops = 0;          // points scored in all
    int longest_break = 0;  // the most points one turn scored
    int overlaps = 0;       // times two balls at rest on the lawn were found overlapping
    // Strokes after which a ball's last record did not lie at rest on the lawn (a fault of the
    // simulation), and what the first of them left.
    int strokes_not_at_rest = 0;
    std::string first_not_at_rest;
    std::uint64_t signature = 0;
    double seconds = 0;
};

computer_game_result play_computer_game(const computer_game_setup& setup);

}  // namespace tavelin
