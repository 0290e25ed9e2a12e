#pragma once
// The short marks drawn outside the boundary, on the screen and on the printed diagram alike:
// in golf at halfway along the sides and at the eighths of the ends, otherwise where the yard
// line meets the boundary beside each corner.

#include "platform/canvas.h"

namespace tavelin {

// Draws the marks of a lawn W wide and L long, the canvas in lawn yards.
void draw_boundary_marks(ui::canvas& c, double W, double L, long colour);

}  // namespace tavelin
