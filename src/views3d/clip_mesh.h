#pragma once
// A ball's clip in the rendered view: two legs and a bridge, each a hexahedron of twelve
// triangles, on the peg extension, across an upright or astride a crown.

#include "views3d/scene_vertex.h"

namespace tavelin {

// Appends ball i's clip for its next point; nothing once the ball has finished the course.
void DXAddClip(vertex_list& vertices, int i);

}  // namespace tavelin
