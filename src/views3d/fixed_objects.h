#pragma once
// The parts of the rendered view's scene that stand still: the mowing stripes, the lines and
// markers of the lawn, the corner flags, the hoops and the peg.  Each appends its vertices to
// the scene's array in the order the draws take them.

#include "views3d/scene_vertex.h"

namespace tavelin {

// Stripe k covers x from (k - 1) w to k w and y from 0 to round(L): a strip of two triangles.
void DXAddLawnStripe(vertex_list& vertices, int k);
// The boundary as a closed line strip.
void DXAddBoundaryLine(vertex_list& vertices);
// The closed outline of the place beside the west boundary where balls off the lawn are shown.
void DXAddOffLawnBox(vertex_list& vertices);
// Two upright marks at each corner, on the yard line a yard-line distance from the flag.
void DXAddCornerPosts(vertex_list& vertices);
// A tick every yard pointing outwards from the boundary; counts them in yard_marker_lines.
void DXAddYardMarkers(vertex_list& vertices);
void DXAddFlagPoles(vertex_list& vertices);
// A 4-yard north line through the camera's centre with an arrow head: where the view looks.
void DXAddViewCentreMarker(vertex_list& vertices);
// Corner i's pennant (three vertices) and its back face: a strip of two triangles.
void DXAddCornerFlag(vertex_list& vertices, int i);
// The top of the peg body (k = 1) or of its extension (k = 2), a fan of NTHETA triangles.
void DXAddPegTop(vertex_list& vertices, int k);
// Upright u as a strip of 2 NTHETA triangles round it.
void DXAddUpright(vertex_list& vertices, int u);
// The crown of hoop c, a bar on the tops of its two uprights.
void DXAddHoopCrown(vertex_list& vertices, int c);
// Section s of the peg: 0 the extension, 1..4 the coloured bands from the top, 5 the base.
void DXAddPegSection(vertex_list& vertices, int s);

}  // namespace tavelin
