#pragma once
// The balls of the rendered view: a sphere of two pole caps and latitude bands at each ball's
// display position, and the unit ball that a moving ball is translated from during a stroke.

#include "views3d/scene_vertex.h"

namespace tavelin {

// Cap k of ball i (1 the top, 2 the bottom): a centre and L + 1 ring vertices, drawn as a fan.
void DXAddBallCap(vertex_list& vertices, int i, int k);
// Latitude band j (1 .. NUM_PHI - 2) of ball i: L + 1 pairs of vertices, drawn as a strip.
void DXAddBallBand(vertex_list& vertices, int i, int j);

// The mesh constants from NUM_PHI, and the template of a ball of the magnified radius.
void DXCreateBall();

// Moves the vertices of every ball that moved in this stroke, and its shadow's, to its display
// position by the template.  The scene keeps the layout it was built with: a template made
// since for another roundness or size is first made again to fit it.
void DXUpdateBalls();

}  // namespace tavelin
