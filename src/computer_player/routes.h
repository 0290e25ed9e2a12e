#pragma once
// The routes the striker's side could take this turn: the order in which the striker's ball
// roquets the other balls, ending at its next hoop (or the peg) or in a leave; and the type of
// the stroke at each position of a route.

#include <string>
#include <vector>

#include "computer_player/planner_state.h"

namespace tavelin {

struct route_list {
    // routes[0] is the count as text; routes[1..n] the display routes ("1 13-2-4-5").
    std::vector<std::string> routes;
    std::string listing;  // the text that replaces the log
    int count() const { return static_cast<int>(routes.size()) - 1; }
};

// Every route from the starting balls of the snapshot: the enabled balls, or the striker with
// its croqueted ball, or the striker alone.
route_list a_possible_routes(const plan_snapshot& snapshot);

// The number of strokes of a display route.
inline int route_length(const std::string& route) {
    return static_cast<int>(route.size()) - 3;
}

// The stroke type of position k (1..) of a display route, with the roles of the balls in it set
// in plan.  A position that cannot be classified shows "This should not happen" and leaves the
// type as it was.
void a_find_stroke_type(planner_state& plan, const std::string& route, int k, int& type);

}  // namespace tavelin
