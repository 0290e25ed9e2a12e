#pragma once
// Every sequence of stroke kinds that each route admits: one letter per stroke of the route.

#include <string>
#include <vector>

#include "computer_player/routes.h"

namespace tavelin {

struct sequence_list {
    // sequences[r - 1]: the letter sequences of route r, in the order of expansion.
    std::vector<std::vector<std::string>> sequences;
    int total = 0;
    std::string listing;  // the text that replaces the log
};

// The sequences of every route of the list, through the filters of what may follow what.  Lets
// window events through once first.
sequence_list a_possible_strokes(planner_state& plan, const route_list& routes);

// Whether letter x may follow the partial sequence s for the striker and partner of plan.
bool letter_admitted(const planner_state& plan, const std::string& s, char x);

}  // namespace tavelin
