/*
 * Appends points, triangles and boxes to a vertex list. Callers work in double precision, and
 * DXAddVertex is the one place where values are narrowed to the device's floats. Triangles get
 * their normal from their corners, while the axis-aligned box has its normals written out, so
 * there the order of the arguments decides whether they point outwards.
 */
#include "views3d/scene_vertex.h"

#include <cmath>

namespace tavelin {

void DXAddVertex(vertex_list& vertices, double x, double y, double z, double nx, double ny,
                 double nz, double tu, double tv) {
    vertices.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                        static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz),
                        static_cast<float>(tu), static_cast<float>(tv)});
}

void DXAddTriangle(vertex_list& vertices, scene_point p1, scene_point p2, scene_point p3) {
    // The corner order fixes the normal's side: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), which
    // points down in this scene.
    const double ax = p2.x - p1.x, ay = p2.y - p1.y, az = p2.z - p1.z;
    const double bx = p3.x - p2.x, by = p3.y - p2.y, bz = p3.z - p2.z;
    double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Corners on one line have no normal; it stays zero instead of being divided by zero, and
    // three vertices are still appended.
    if (length > 0) {
        nx /= length;
        ny /= length;
        nz /= length;
    }
    for (const auto& p : {p1, p2, p3}) DXAddVertex(vertices, p.x, p.y, p.z, nx, ny, nz, 0, 0);
}

// The fixed normals point outwards when x1 < x2, y1 < y2 and z1 > z2: z runs downwards, so z1 is
// the bottom and z2 the top. It appends 24 vertices.
void DXMakeCuboid(vertex_list& vertices, double x1, double y1, double z1, double x2, double y2,
                  double z2) {
    struct face {
        double nx, ny, nz;
        std::array<scene_point, 4> corners;
    };
    const face faces[] = {
        {-1, 0, 0, {{{x1, y1, z1}, {x1, y2, z1}, {x1, y1, z2}, {x1, y2, z2}}}},
        {0, 0, -1, {{{x1, y1, z2}, {x1, y2, z2}, {x2, y1, z2}, {x2, y2, z2}}}},
        {0, 1, 0, {{{x1, y2, z1}, {x2, y2, z1}, {x1, y2, z2}, {x2, y2, z2}}}},
        {0, 0, 1, {{{x1, y1, z1}, {x2, y1, z1}, {x1, y2, z1}, {x2, y2, z1}}}},
        {0, -1, 0, {{{x1, y1, z1}, {x1, y1, z2}, {x2, y1, z1}, {x2, y1, z2}}}},
        {1, 0, 0, {{{x2, y1, z1}, {x2, y1, z2}, {x2, y2, z1}, {x2, y2, z2}}}},
    };
    for (const auto& f : faces) {
        for (const auto& p : f.corners)
            DXAddVertex(vertices, p.x, p.y, p.z, f.nx, f.ny, f.nz, 0, 0);
    }
}

// Corners 1 to 4 form one face and 5 to 8 the opposite one, with 5 next to 1. The triangles are
// wound consistently, so the caller's corner order decides whether all normals face out or in. It
// appends 36 vertices.
void DXMakeCuboidComplex(vertex_list& vertices, const std::array<scene_point, 8>& corners) {
    constexpr int triangles[12][3] = {{1, 3, 2}, {2, 3, 4}, {3, 7, 4}, {4, 7, 8},
                                      {2, 4, 6}, {6, 4, 8}, {6, 5, 2}, {2, 5, 1},
                                      {5, 7, 1}, {1, 7, 3}, {6, 8, 5}, {5, 8, 7}};
    for (const auto& t : triangles)
        DXAddTriangle(vertices, corners[static_cast<std::size_t>(t[0] - 1)],
                      corners[static_cast<std::size_t>(t[1] - 1)],
                      corners[static_cast<std::size_t>(t[2] - 1)]);
}

}  // namespace tavelin
