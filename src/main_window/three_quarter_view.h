#pragma once
// The three-quarter view: the lawn seen obliquely from behind its south boundary, drawn with flat
// shapes in projected units.  The lawn becomes a parallelogram, hoops, peg and balls stand up
// from it, and nearer objects cover farther ones.

#include <array>

#include "main_window/plane_point.h"

namespace tavelin {

// Where the view draws the lawn point (x, y) at the height h above the lawn: east-west lengths
// are kept, a yard northward moves half a yard right and 0.3 yard up, heights shrink to 0.8.
plane_point lawn_to_three_quarter(double x, double y, double height = 0);

// The lawn point, in yards, under a point of the view: how a person's click or pointer over the
// view becomes a place on the lawn.  The computer's and play-back's clicks are lawn yards
// already and are not converted.
plane_point three_quarter_to_lawn(double x, double y);

// The view's objects in drawing order, farthest north first: 1..4 the balls, 5..10 hoops 1..6,
// 11 the peg; sorted by selection on their northings, a later object taking the lead only with
// a strictly greater one.
std::array<int, 11> three_quarter_drawing_order();

// Draws the whole view over what the window shows (a redraw clears it first; placing a ball
// draws over the current picture), then its corner flags, then checks whether the game has
// ended.
void draw_three_quarter_view();

// The boundary of the lawn as one closed line, which placing a ball also draws again.
void draw_three_quarter_boundary();

}  // namespace tavelin
