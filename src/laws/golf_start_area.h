#pragma once
// The golf start under the WCF laws: a ball not yet in play comes in from the quarter circle of
// the lawn about corner IV, the south-east corner (W, 0).

namespace tavelin {

// The quarter circle's radius for the striker, in whole yards: one, or, where the balls lying
// round the corner leave the striker no spot within a yard, the fewest that leave one (the balls
// can cover the whole yard at the larger magnifications).
int golf_start_radius();

struct golf_start_spot {
    double x = 0;
    double y = 0;
};

// Where a press at (x, y) puts the striker: the press brought onto the lawn and, when it lies
// beyond the radius, pulled in to it towards the press; when another ball, the peg or an upright
// takes that spot, the free spot of the quarter circle nearest it.  A free spot between balls may
// be too narrow to click on.
golf_start_spot golf_start_spot_for_press(double x, double y);

}  // namespace tavelin
