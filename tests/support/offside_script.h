#pragma once
// Answers the golf offside window for the players in tests: each showing records the balls
// offered, then the adversaries either take the window's proposals or decline to return any ball,
// the owners may choose other halfway points, and OK is pressed.

#include <map>
#include <vector>

#include "support/fake_platform.h"

namespace tavelin::testing {

struct offside_offer {
    int ball = 0;
    bool west = false;  // the halfway point proposed
    bool operator==(const offside_offer&) const = default;
};

class scripted_offside {
  public:
    explicit scripted_offside(fake_platform& fake);

    bool return_balls = true;
    std::map<int, bool> west;  // the owner's choice for a ball, in place of the proposal
    std::vector<std::vector<offside_offer>> shown;  // the offers of each showing
};

}  // namespace tavelin::testing
