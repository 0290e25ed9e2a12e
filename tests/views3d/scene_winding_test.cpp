// Every triangle of the scene must face the way the viewer sees it from: outwards on the balls,
// hoops, peg and clips, upwards on the lawn, so that culling hides only the far side.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

struct vec {
    double x, y, z;
};

vec operator-(vec a, vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
vec cross(vec a, vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(vec a, vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

enum class primitive { strip, fan, list };

// The direction a triangle at the point should face.
using facing = std::function<vec(vec)>;

class scene_winding : public testing::rendered_test {
  protected:
    static vec at(int index) {
        const auto& v = vertex(index);
        return {v.x, v.y, v.z};
    }

    // Checks `count` triangles of the primitive from `start`; returns how many face away.
    static int faced_away(primitive kind, int start, int count, const facing& outward) {
        int away = 0;
        for (int t = 0; t < count; ++t) {
            int a = start + t, b = start + t + 1, c = start + t + 2;
            if (kind == primitive::strip && t % 2 == 1) std::swap(a, b);
            if (kind == primitive::fan) a = start, b = start + t + 1, c = start + t + 2;
            if (kind == primitive::list) a = start + 3 * t, b = a + 1, c = a + 2;
            const vec n = cross(at(b) - at(a), at(c) - at(a));
            const vec centroid{(at(a).x + at(b).x + at(c).x) / 3, (at(a).y + at(b).y + at(c).y) / 3,
                               (at(a).z + at(b).z + at(c).z) / 3};
            if (dot(n, outward(centroid)) <= 0) ++away;
        }
        return away;
    }

    static facing up() {
        return [](vec) { return vec{0, 0, -1}; };
    }
    static facing from_point(vec centre) {
        return [centre](vec p) { return p - centre; };
    }
    static facing from_axis(double x, double y) {
        return [x, y](vec p) { return vec{p.x - x, p.y - y, 0}; };
    }
    static vec middle_of(int start, int count) {
        vec sum{0, 0, 0};
        for (int i = start; i < start + count; ++i) {
            sum = {sum.x + at(i).x, sum.y + at(i).y, sum.z + at(i).z};
        }
        return {sum.x / count, sum.y / count, sum.z / count};
    }
};

TEST_F(scene_winding, every_triangle_faces_outwards_or_up) {
    // A ball on a back hoop's upright, one on the peg and two on crowns: every kind of clip.
    gs.ball_state.next_point[2] = 8;
    gs.ball_state.next_point[3] = 13;
    gs.ball_state.next_point[4] = 7;
    dx_scene.ball_position = {};
    set_up_scene();
    const auto& s = dx_scene.part_start;
    const int longitudes = dx_scene.ball_longitudes, num_phi = gs.directx_options.NUM_PHI;
    const int N = gs.directx_options.NTHETA;
    const double R = sizes().ball_radius;

    for (std::size_t k = 1; k <= 27; k += 2)
        EXPECT_EQ(faced_away(primitive::strip, s.stripe[k], 2, up()), 0) << "stripe " << k;

    for (std::size_t i = 1; i <= 4; ++i) {
        const auto ball = from_point({gs.ball_state.ball_x[i], gs.ball_state.ball_y[i], -R});
        EXPECT_EQ(faced_away(primitive::fan, s.ball_caps[i], longitudes, ball), 0)
            << "top cap " << i;
        EXPECT_EQ(faced_away(primitive::fan, s.ball_caps[i] + longitudes + 2, longitudes, ball), 0)
            << "bottom cap";
        for (int j = 0; j < num_phi - 2; ++j)
            EXPECT_EQ(faced_away(primitive::strip, s.ball_bands[i] + j * (2 * longitudes + 2),
                                 2 * longitudes, ball),
                      0)
                << "ball " << i << " band " << j + 1;
        EXPECT_EQ(faced_away(primitive::strip, s.ball_shadow[i], 2, up()), 0) << "shadow " << i;
        for (int piece = 0; piece < 3; ++piece) {
            const int first = s.clip[i] + 36 * piece;
            EXPECT_EQ(faced_away(primitive::list, first, 12, from_point(middle_of(first, 36))), 0)
                << "clip " << i << " piece " << piece;
        }
    }
    for (std::size_t h = 1; h <= 6; ++h)
        EXPECT_EQ(faced_away(primitive::strip, s.hoop_shadow[h], 2, up()), 0) << "hoop shadow";
    EXPECT_EQ(faced_away(primitive::strip, s.peg_shadow, 1, up()), 0);

    for (std::size_t k = 1; k <= 2; ++k)
        EXPECT_EQ(faced_away(primitive::fan, s.peg_top[k], N, up()), 0) << "peg top " << k;
    for (std::size_t u = 1; u <= 12; ++u)
        EXPECT_EQ(faced_away(primitive::strip, s.upright[u], 2 * N,
                             from_axis(gs.course.upright_x[u], gs.course.upright_y[u])),
                  0)
            << "upright " << u;
    for (std::size_t c = 1; c <= 6; ++c) {
        const auto crown = from_point(middle_of(s.crown[c], 24));
        for (int face = 0; face < 6; ++face)
            EXPECT_EQ(faced_away(primitive::strip, s.crown[c] + 4 * face, 2, crown), 0)
                << "crown " << c << " face " << face + 1;
    }
    for (std::size_t p = 0; p <= 5; ++p)
        EXPECT_EQ(
            faced_away(primitive::strip, s.peg_section[p], 2 * N, from_axis(W() / 2, L() / 2)), 0)
            << "peg section " << p;
}

// The pennant is one triangle drawn both ways round.  Its first triangle faces against the
// normal its vertices carry, so the lit side is the one seen from behind: the data is kept as
// it stands.
TEST_F(scene_winding,
       a_pennant_is_drawn_both_ways_and_its_first_triangle_faces_against_its_normal) {
    set_up_scene();
    for (std::size_t i = 1; i <= 4; ++i) {
        const int start = dx_scene.part_start.corner_flag[i];
        const auto& v1 = vertex(start);
        const vec normal{v1.nx, v1.ny, v1.nz};
        const vec first = cross(at(start + 1) - at(start), at(start + 2) - at(start));
        const vec second = cross(at(start + 1) - at(start + 2), at(start + 3) - at(start + 2));
        EXPECT_LT(dot(first, normal), 0) << "flag " << i;
        EXPECT_GT(dot(second, normal), 0) << "flag " << i;
        EXPECT_FLOAT_EQ(vertex(start + 3).nx, -v1.nx);
    }
}

}  // namespace
}  // namespace tavelin
