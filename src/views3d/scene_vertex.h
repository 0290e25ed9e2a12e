#pragma once
// The vertex of the rendered view's scene as the graphics device reads it, and the small
// building blocks every part of the scene is appended with.

#include <array>
#include <vector>

namespace tavelin {

// Position, normal and one pair of texture coordinates, in this order, single precision.  The
// scene is in yards with x east, y north and z down (a height h is z = -h).
struct scene_vertex {
    float x, y, z;
    float nx, ny, nz;  // nz = -1 points up
    float tu, tv;
};
static_assert(sizeof(scene_vertex) == 32, "the device reads vertices 32 bytes apart");

using vertex_list = std::vector<scene_vertex>;

struct scene_point {
    double x, y, z;
};

// Every value is worked out in double precision and stored in single.
void DXAddVertex(vertex_list& vertices, double x, double y, double z, double nx, double ny,
                 double nz, double tu, double tv);
// Three corners with the flat normal (p2 - p1) x (p3 - p2), made of unit length.
void DXAddTriangle(vertex_list& vertices, scene_point p1, scene_point p2, scene_point p3);
// An axis-aligned box as six faces of four vertices, each face drawn as a strip of two
// triangles.
void DXMakeCuboid(vertex_list& vertices, double x1, double y1, double z1, double x2, double y2,
                  double z2);
// A hexahedron given by its eight corners (c1..c8 as elements 0..7) as twelve triangles.
void DXMakeCuboidComplex(vertex_list& vertices, const std::array<scene_point, 8>& corners);

}  // namespace tavelin
