#pragma once
// Pulling a planned destination that lies beyond a boundary back onto the lawn.

namespace tavelin {

// Moves (x2, y2) back along the line from (x1, y1) until the centre is one true ball radius
// inside the boundary, then into the band of width d along the boundaries: the west, east,
// south and north steps in that order, each from the point the steps before it left.  A
// destination inside both margins is not moved.
void a_replace_on_lawn(double d, double x1, double y1, double& x2, double& y2);

}  // namespace tavelin
