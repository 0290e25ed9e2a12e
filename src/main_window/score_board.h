#pragma once
// The captions of the score board that a new game and a position read back both fill.

#include <string>

namespace tavelin {

// The side panels: the side's player, or its two players in doubles.
void show_side_names();

// What a side's bisque panel shows: its bisques, or under the WCF rules in doubles the bisques
// of its two players.
std::string bisque_caption(int side);

}  // namespace tavelin
