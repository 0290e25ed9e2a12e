#include "computer_player/path_test.h"

#include <cmath>

#include "computer_player/course_points.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"

namespace tavelin {

namespace {

// An upright that the path misses by less than this is still missed: the ball would only graze
// it, and rounding must not turn a tangent into a touch.
constexpr double upright_grazing_margin = 1e-12;

// The moving centre's path: its start, its unit direction and its length.  A path of no length
// points east, as the bearing of two coincident points does.
struct path_line {
    double x1, y1, ux, uy, length;

    path_line(double ax, double ay, double bx, double by) : x1(ax), y1(ay) {
        const double dx = bx - ax;
        const double dy = by - ay;
        length = std::sqrt(dx * dx + dy * dy);
        if (length > 0) {
            ux = dx / length;
            uy = dy / length;
        } else {
            ux = 1;
            uy = 0;
        }
    }

    // Whether an obstacle at (px, py) touches the moving ball before the path ends: it lies
    // ahead of the start, the line passes it closer than `acceptance`, and contact at `reach`
    // between the centres begins short of the end.  The products of the direction stand for the
    // comparison of bearings: ahead means less than a right angle off the path.
    bool obstructed_by(double px, double py, double reach, double acceptance) const {
        const double vx = px - x1;
        const double vy = py - y1;
        const double abreast = vx * ux + vy * uy;
        if (!(abreast > 0)) return false;
        const double off_line = std::fabs(vx * uy - vy * ux);
        if (!(off_line < acceptance)) return false;
        return abreast - std::sqrt(reach * reach - off_line * off_line) < length;
    }
};

struct hoop_rule {
    bool tested = true;
    int shifted_hoop = 0;  // tested beyond its centre by `shift` along y
    double shift = 0;
    int passed_hoop = 0;  // not tested
};

int first_obstacle(const path_line& path, int e1, int e2, bool peg_tested, const hoop_rule& hoops,
                   const per_ball<double>& xs, const per_ball<double>& ys) {
    const double R = gs.equipment_dimensions.ball_radius;
    const auto& status = gs.ball_state.ball_status;
    for (int b = 1; b <= 4; ++b) {
        if (status[b] != in_play || b == e1 || b == e2) continue;
        if (path.obstructed_by(xs[b], ys[b], 2 * R, 2 * R)) return b;
    }
    if (peg_tested) {
        const double reach = gs.equipment_dimensions.peg_radius + R;
        const spot peg = peg_centre();
        if (path.obstructed_by(peg.x, peg.y, reach, reach)) return peg_obstacle;
    }
    const auto& course = gs.course;
    const int hoop_count = hoops_on_lawn(gs.game_options.game_type);
    const double upright_reach = gs.equipment_dimensions.upright_radius + R;
    for (int j = 1; j <= 2 * hoop_count; ++j) {
        if (path.obstructed_by(course.upright_x[j], course.upright_y[j], upright_reach,
                               upright_reach - upright_grazing_margin)) {
            return upright_obstacle(j);
        }
    }
    if (!hoops.tested) return path_clear;
    for (int k = 1; k <= hoop_count; ++k) {
        if (k == hoops.passed_hoop) continue;
        const double shift = k == hoops.shifted_hoop ? hoops.shift : 0;
        if (path.obstructed_by(course.hoop_x[k], course.hoop_y[k] + shift, R, R)) {
            return hoop_obstacle(k);
        }
    }
    return path_clear;
}

}  // namespace

int first_obstacle_on_path(int e1, int e2, int e3, double x1, double y1, double x2, double y2,
                           const per_ball<double>& xs, const per_ball<double>& ys, int striker) {
    hoop_rule hoops;
    if (e3 == -1) {
        hoops.tested = false;
    } else if (e3 >= 1 && e3 <= 6) {
        const int direction = striker >= 1 && striker <= 4 ? next_hoop_of(striker).direction : 0;
        hoops.shifted_hoop = e3;
        hoops.shift = direction * 1.01 * gs.equipment_dimensions.ball_radius;
    }
    const bool peg_tested = e2 != peg_obstacle && e3 != peg_obstacle;
    return first_obstacle(path_line(x1, y1, x2, y2), e1, e2, peg_tested, hoops, xs, ys);
}

int first_obstacle_past_hoop(int ball, int passed_hoop, double x1, double y1, double x2, double y2,
                             const per_ball<double>& xs, const per_ball<double>& ys) {
    hoop_rule hoops;
    hoops.passed_hoop = passed_hoop;
    return first_obstacle(path_line(x1, y1, x2, y2), ball, 0, true, hoops, xs, ys);
}

}  // namespace tavelin
