#pragma once
// The yardage markers and the yardage grid of the lawn, drawn in any view through its
// projection of the lawn.

#include "main_window/plane_point.h"
#include "platform/canvas.h"

namespace tavelin {

// A tick into the lawn from the boundary at every whole yard: south and north, then west and
// east; the counts are the lawn's sizes less one, rounded halves to even.
void draw_yardage_markers(ui::canvas& c, lawn_projection project, long colour);

// A line across the lawn at every whole yard, north-south lines first, in the given style;
// solid lines again afterwards.
void draw_yardage_grid(ui::canvas& c, lawn_projection project, ui::draw_style style, long colour);

}  // namespace tavelin
