#pragma once
// The shadows of the rendered view: quads lying just above the lawn, shaped by the sun, that
// the shadow textures fill with the shadow's own outline.

#include "views3d/scene_vertex.h"

namespace tavelin {

// Relative to the hoop's centre, the square the hoop's shadow picture covers.
struct hoop_shadow_square {
    double west, east, south, north;
};

// The square that holds the shadow of every hoop for the present sun, reaching from the hoop
// away from the sun.  A sun at an azimuth of exactly 180 degrees counts as in the east, one at
// 90 or 270 degrees as in the south.
hoop_shadow_square hoop_shadow_box();
// P: the reach of the peg's shadow (its extension's) plus the peg's radius.
double peg_shadow_reach();

// The corners of the ball shadow quad from the sun and the ball radius.
void DXCreateShadows();
// The corners of the hoop shadow square and of the peg's shadow triangle.
void set_hoop_and_peg_shadows();

// Ball i's shadow at its display position, hoop h's and the peg's: strips of 2 triangles, and
// 1 triangle for the peg.
void DXAddBallShadow(vertex_list& vertices, int i);
void DXAddHoopShadow(vertex_list& vertices, int h);
void DXAddPegShadow(vertex_list& vertices);

}  // namespace tavelin
