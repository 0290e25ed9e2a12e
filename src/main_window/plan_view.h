#pragma once
// The plan view: the lawn from straight above in yards, y pointing north up the screen, with its
// lines, hoops, peg, corner flags and balls; and the mallet head drawn behind a ball.

#include "main_window/plane_point.h"

namespace tavelin {

// Draws the whole plan view on the cleared lawn.
void draw_plan_view();

// Where the plan view shows ball b: where it lies, or in the in-hand column west of the middle
// of the lawn while it has been taken up and not yet put down.
plane_point shown_ball_place(int b);

// The clip panel of ball b names the point it is for next.
void show_clip_panel(int b);

// Draws the four corner flags of the plan or the three-quarter view, whichever is shown.
void draw_corner_flags();

// Fills the mallet's head: its face of breadth `width` centred on (x, y) and square to the aim
// `angle` (a bearing, radians), reaching back `length` against the aim.
void draw_mallet(double x, double y, double length, double width, double angle, long colour);

// The head swinging up to the back of the striker's ball along the aim `angle`, after the head
// left by the aiming, if any, is erased.
void draw_mallet_swing(double angle);

// The hoop on whose upright the clip of a ball for the point `next_point` of the second half of
// the course is shown; 0 for the other points.
int clip_upright_hoop(int next_point);

}  // namespace tavelin
