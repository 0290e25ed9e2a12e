#pragma once
// The perspective view: the lawn outline, the corner flags, the hoops, the peg with its bands and
// clip holder, the balls and their clips, as a viewer 50 yards from the point looked at sees
// them, painted farthest first.

#include "platform/canvas.h"
#include "views3d/perspective_projection.h"

namespace tavelin {

// Clears the surface and draws the whole scene afresh from the shared state.  The surface's user
// scale has its origin on the point looked at, x to the right and y up, in yards at the same
// scale both ways.
void exp3d2(ui::canvas& c);

// A ball of colour `colour` standing at the projected point, as the view and the animation of a
// stroke draw it, filled as the surface's fill style says.
void draw_perspective_ball(ui::canvas& c, const projected_point& at, double sin_tilt, long colour);

}  // namespace tavelin
