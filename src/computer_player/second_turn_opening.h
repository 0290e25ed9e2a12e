#pragma once
// Where the computer brings its ball into the game in the second turn, when one ball is already
// in play: away from a ball lying on the east or west boundary, else on the baulk-line spot
// nearest that ball and shooting at it.

#include <optional>

#include "computer_player/spot.h"

namespace tavelin {

struct opening_stroke {
    spot place;  // the press that places the ball
    spot aim;
    double strength = 0;  // yards
};

// The opening of striker s, the ball in play being the first other than s; none when no other
// ball is in play or, shooting at it, no baulk-line spot is free.
std::optional<opening_stroke> second_turn_opening(int s);

}  // namespace tavelin
