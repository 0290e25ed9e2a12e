#pragma once
// The way a ball takes towards a point when the straight way there meets a ball, the peg or a
// hoop: the nearest bearing to it that is clear, so that a ball hemmed in by balls it may not hit
// still has a stroke out of the crowd.

#include "computer_player/spot.h"
#include "foundation/shared_records.h"

namespace tavelin {

struct clear_way {
    bool found = false;
    bool straight = false;  // the way to the target itself is clear
    spot to;                // where the ball stops
};

// For ball b lying at `from`, with the balls at xs, ys: the target when nothing lies on the way
// there, else the point nearest the target on the clear bearing nearest the target's, within a
// right angle of it, on the lawn and more than a ball's width away.
clear_way clear_way_towards(int b, spot from, spot target, const per_ball<double>& xs,
                            const per_ball<double>& ys);

// Ball b's way from `from` towards where its next stroke makes its next point.
clear_way approach_way(int b, spot from, const per_ball<double>& xs, const per_ball<double>& ys);

}  // namespace tavelin
