#pragma once
// What a side's bisque panel on the score board shows.

#include <string>

namespace tavelin {

// The side's bisques, or under the WCF rules in doubles the bisques of its two players.
std::string bisque_caption(int side);

}  // namespace tavelin
