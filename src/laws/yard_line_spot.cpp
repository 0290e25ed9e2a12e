#include "laws/yard_line_spot.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/object_name.h"
#include "laws/choice_window.h"
#include "laws/placement_checks.h"
#include "physics/event_records.h"
#include "physics/touching.h"

namespace tavelin {

namespace {

struct candidate {
    double x = 0, y = 0;
    int line = no_line;  // the line it lies on; no_line when it was never worked out
    bool removed = false;
};

using candidates = std::array<candidate, 5>;  // 1, 2 on the nearest line, 3, 4 on the second

struct lawn_lines {
    double W, L, d, C;

    double distance(int line, double x, double y) const {
        switch (line) {
            case north_line:
                return std::fabs(L - d - y);
            case east_line:
                return std::fabs(W - d - x);
            case south_line:
                return std::fabs(y - d);
            default:
                return std::fabs(x - d);
        }
    }

    bool inside(double x, double y) const { return d <= x && x <= W - d && d <= y && y <= L - d; }
};

lawn_lines current_lines() {
    const auto& lawn = gs.lawn_geometry;
    return {lawn.lawn_width, lawn.lawn_length, lawn.yard_line_distance,
            gs.equipment_dimensions.ball_contact_radius};
}

// The line nearest to the point other than `skip`; the first of equal distances wins.
int nearest_line_to(const lawn_lines& lines, double x, double y, int skip) {
    double best = 100;
    int nearest = no_line;
    for (int line = north_line; line <= west_line; ++line) {
        if (line == skip) continue;
        const double distance = lines.distance(line, x, y);
        if (distance < best) {
            best = distance;
            nearest = line;
        }
    }
    return nearest;
}

// The two spots on the line, either side of the body at (xe, ye), of a ball standing on the line
// `reach` from the body's centre.
void spots_on_line(const lawn_lines& lines, int line, double xe, double ye, double reach,
                   candidate& first, candidate& second) {
    const double distance = lines.distance(line, xe, ye);
    if (distance > reach) return;
    const double h = std::sqrt(reach * reach - distance * distance);
    const double W = lines.W, L = lines.L, d = lines.d;
    switch (line) {
        case north_line:
            first = {xe + h, L - d, line};
            second = {xe - h, L - d, line};
            break;
        case east_line:
            first = {W - d, ye - h, line};
            second = {W - d, ye + h, line};
            break;
        case south_line:
            first = {xe - h, d, line};
            second = {xe + h, d, line};
            break;
        default:
            first = {d, ye + h, line};
            second = {d, ye - h, line};
            break;
    }
}

bool lies_within(double x, double y, int b, double distance) {
    const auto& balls = gs.ball_state;
    return std::hypot(balls.ball_x[b] - x, balls.ball_y[b] - y) < distance;
}

bool near_any(const candidates& spots, int b, double distance) {
    for (int c = 1; c <= 4; ++c) {
        const auto& spot = spots[static_cast<std::size_t>(c)];
        if (spot.line != no_line && lies_within(spot.x, spot.y, b, distance)) return true;
    }
    return false;
}

bool is_in_play(int b) {
    return gs.ball_state.ball_status[b] == in_play;
}

std::string option_text(int line, int c, const std::string& beside) {
    const auto& directions = gs.word_tables.direction_names;
    const int side = c == 1 || c == 3 ? line + 1 : line - 1;
    return " " + directions[static_cast<std::size_t>(line)] + " yard-line " +
           directions[static_cast<std::size_t>(side)] + " of " + beside;
}

// Whether a ball may stand at (x, y) whatever the balls: within the lines and off the uprights,
// from which no stroke could start.
bool may_stand(const lawn_lines& lines, double x, double y) {
    return lines.inside(x, y) && upright_in_the_way(x, y) == 0;
}

// Along the line of b's own spot, the nearest point where it may stand that no ball in play
// touches.
void free_spot_on_own_line(const lawn_lines& lines, double& x, double& y) {
    const bool along_x = y <= lines.d || y >= lines.L - lines.d;
    const double step = lines.C / 16;
    const double limit = along_x ? lines.W : lines.L;
    const auto is_free = [&lines](double px, double py) {
        if (!may_stand(lines, px, py)) return false;
        for (int e = 1; e <= 4; ++e) {
            if (is_in_play(e) && lies_within(px, py, e, 2 * lines.C)) return false;
        }
        return true;
    };
    for (double offset = step; offset <= limit; offset += step) {
        for (const double sign : {1.0, -1.0}) {
            const double px = along_x ? x + sign * offset : x;
            const double py = along_x ? y : y + sign * offset;
            if (is_free(px, py)) {
                x = px;
                y = py;
                return;
            }
        }
    }
}

// What stands on the spot of the ball to replace: ball n, or upright u where a yard-line runs
// through the outer uprights of the corner hoops (on a quarter lawn at x8).  The spots beside it
// are kept with the balls' at `entry`: n, or 0 for the upright, which no ball takes.
struct blocker {
    int entry;
    int upright;  // 0 for a ball
    double x, y;
};

// From an upright's centre to that of a ball put down against it: clear of it by the
// simulation's set-down clearance, so that a stroke can start from there.
double upright_reach() {
    const auto& sizes = gs.equipment_dimensions;
    return sizes.ball_radius + sizes.upright_radius + set_down_clearance;
}

// The spots beside the body at (x, y) on the chooser's two lines, `reach` from its centre; those
// where no ball may stand are removed.
void lay_spots(const lawn_lines& lines, double x, double y, double reach, candidates& own) {
    const auto& chooser = gs.option_chooser;
    spots_on_line(lines, chooser.nearest_line, x, y, reach, own[1], own[2]);
    spots_on_line(lines, chooser.second_nearest_line, x, y, reach, own[3], own[4]);
    for (auto& spot : own) {
        if (spot.line != no_line && !may_stand(lines, spot.x, spot.y)) spot.removed = true;
    }
}

void replace_beside(int b, const blocker& blocking, const per_ball<int>& marked, double spot_x,
                    double spot_y) {
    const auto lines = current_lines();
    auto& balls = gs.ball_state;
    auto& chooser = gs.option_chooser;
    const double touching = 2 * lines.C;

    chooser.nearest_line = nearest_line_to(lines, blocking.x, blocking.y, no_line);
    chooser.second_nearest_line =
        nearest_line_to(lines, blocking.x, blocking.y, chooser.nearest_line);

    per_ball<candidates> spots{};
    if (blocking.upright != 0) lay_spots(lines, blocking.x, blocking.y, upright_reach(), spots[0]);
    for (int e = 1; e <= 4; ++e) {
        if (!is_in_play(e) || e == b || marked[e] == 1) continue;
        lay_spots(lines, balls.ball_x[e], balls.ball_y[e], touching, spots[e]);
    }

    // Only the blocker and the balls in the way of its spots may be stood against.
    per_ball<int> kind{};
    kind[b] = kind[blocking.entry] = 1;
    for (int e = 1; e <= 4; ++e) {
        if (kind[e] == 0 && near_any(spots[blocking.entry], e, touching)) kind[e] = 2;
    }
    int last_unrelated = 0;
    for (int e = 1; e <= 4; ++e) {
        if (is_in_play(e) && kind[e] == 0) last_unrelated = e;
    }
    if (last_unrelated != 0) {
        for (int e = 1; e <= 4; ++e) {
            if (kind[e] == 2 && near_any(spots[e], last_unrelated, touching)) {
                kind[last_unrelated] = 3;
            }
        }
    }

    std::vector<chooser_option> options;
    std::vector<std::pair<int, int>> offered;  // entry and candidate behind each option
    for (int e = 0; e <= 4; ++e) {
        for (int c = 1; c <= 4; ++c) {
            auto& spot = spots[e][static_cast<std::size_t>(c)];
            if (spot.line == no_line || spot.removed || kind[e] == 0) continue;
            bool taken = false;
            for (int o = 1; o <= 4 && !taken; ++o) {
                taken = is_in_play(o) && marked[o] == 0 &&
                        lies_within(spot.x, spot.y, o, touching - 1e-12);
            }
            if (taken) continue;
            offered.emplace_back(e, c);
            const std::string beside = e == 0 ? object_name(blocking.upright) : ball_name(e);
            options.push_back(
                {option_text(spot.line, c, beside), static_cast<int>(offered.size())});
        }
    }

    const int chosen = ask_choice("Replacement of Yard-Line Balls",
                                  "Where would you like to replace " + ball_name(b) + "?", options);
    if (chosen < 1) {
        free_spot_on_own_line(lines, spot_x, spot_y);
        balls.ball_x[b] = spot_x;
        balls.ball_y[b] = spot_y;
        return;
    }
    const auto [e, c] = offered[static_cast<std::size_t>(chosen - 1)];
    const auto& spot = spots[e][static_cast<std::size_t>(c)];
    balls.ball_x[b] = spot.x;
    balls.ball_y[b] = spot.y;
    if (e != 0) set_contact(b, e, 1);
}

}  // namespace

void replace_beside_blocking_ball(int b, int n, const per_ball<int>& marked, double spot_x,
                                  double spot_y) {
    const auto& balls = gs.ball_state;
    replace_beside(b, {n, 0, balls.ball_x[n], balls.ball_y[n]}, marked, spot_x, spot_y);
}

void replace_beside_blocking_upright(int b, int u, const per_ball<int>& marked, double spot_x,
                                     double spot_y) {
    const auto i = static_cast<std::size_t>(u);
    replace_beside(b, {0, u, gs.course.upright_x[i], gs.course.upright_y[i]}, marked, spot_x,
                   spot_y);
}

}  // namespace tavelin
