#pragma once
// The bisques of a new game, worked out from the players' handicaps.

#include "foundation/shared_records.h"

namespace tavelin {

// The golf handicap that stands for a full-game handicap h in a golf game of the given type
// under the given laws.
double golf_handicap(double h, int laws, int game_type);

// The bisques of each side (by player in doubles under the WCF rules) for the working handicaps
// h(1..4) of the four players, by the format, laws, type of game and full-bisque base of the game
// options.  None is negative.
per_player<double> new_game_bisques(const per_player<double>& h);

}  // namespace tavelin
