#pragma once
// Where the computer puts its ball when it brings it into the game: the golf start line one yard
// inside the north boundary (under the WCF laws the quarter circle about corner IV), or, in the
// opening turns of the other games, the baulk-line spot nearest a ball it may roquet.

#include <optional>

#include "computer_player/lawn_checks.h"
#include "computer_player/planner_state.h"
#include "computer_player/spot.h"

namespace tavelin {

// The first free spot one yard inside the north boundary, from the centre line eastward.  None
// (after "This should never happen.") when the whole line is taken.  Under the WCF laws, the spot
// of the quarter circle about corner IV that a press at the line's first spot gives.
std::optional<spot> find_golf_start_spot(const lawn_checks& checks);

// The opening spot and the ball the striker is to shoot at from it (0 when none, at distance
// 1000).
struct opening_spot {
    spot at;
    int target = 0;
    double distance = 1000;
};

// The free baulk-line spot (the west half of the south line, the east half of the north line,
// one yard inside the boundary) nearest a ball that may be roqueted; with no such ball, the spot
// just west of the middle of the south line, or its west end; none when neither is free.
std::optional<opening_spot> find_opening_spot(const lawn_checks& checks);

// The ball nearest (x, y) that the striker may roquet: in play, not the striker and not yet
// roqueted this turn.  Ball 0 at distance 1000 when there is none.
struct live_ball {
    int ball = 0;
    double distance = 1000;
    spot at;
};
live_ball nearest_live_ball(double x, double y);

}  // namespace tavelin
