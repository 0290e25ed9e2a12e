#include "laws/claim_judging.h"

#include <cmath>

#include "foundation/angles.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "laws/placement_checks.h"

namespace tavelin {

namespace {

struct round_thing {
    double x, y;
};

bool american() {
    return gs.game_options.laws == usca_laws;
}

bool in_play_other_than(int striker, int b) {
    return b != striker && gs.ball_state.ball_status[b] == in_play;
}

// One line of aim from the striker's centre along a bearing, toward a target at distance D.
class line_of_aim {
  public:
    line_of_aim(int striker, double bearing, double target_distance)
        : x_(gs.ball_state.ball_x[striker]),
          y_(gs.ball_state.ball_y[striker]),
          bearing_(bearing),
          target_distance_(target_distance) {}

    // A round thing in front that the ball, its centre on the line, meets before the target:
    // `reach` is the sum of the radii.
    bool blocked_ahead(round_thing thing, double reach) const {
        const double turn = angle_difference(bearing_, bearing_angle(x_, y_, thing.x, thing.y));
        if (!(std::fabs(turn) < gs.physics_constants.pi / 2)) return false;
        const double distance = std::hypot(thing.x - x_, thing.y - y_);
        const double off_line = distance * std::fabs(std::sin(turn));
        if (!(off_line < reach)) return false;
        const double foot = distance * std::cos(turn);
        return target_distance_ > foot - std::sqrt(reach * reach - off_line * off_line);
    }

    // A round thing behind the ball in the way of the mallet's swing.
    bool blocks_swing(round_thing thing, double lateral_reach) const {
        const auto& sizes = gs.equipment_dimensions;
        return in_swing(swing_offsets_of(thing.x, thing.y, x_, y_, bearing_), lateral_reach,
                        3 * sizes.ball_radius + sizes.mallet_length);
    }

  private:
    double x_, y_, bearing_, target_distance_;
};

round_thing ball_at(int b) {
    return {gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]};
}

round_thing upright_at(int u) {
    const auto i = static_cast<std::size_t>(u);
    return {gs.course.upright_x[i], gs.course.upright_y[i]};
}

round_thing peg() {
    return {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2};
}

int obstacles_on(const line_of_aim& line, int striker) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& balls = gs.ball_state;
    const double R = sizes.ball_radius;
    const double mw = sizes.mallet_width;
    const int uprights = 2 * hoops_on_lawn(gs.game_options.game_type);
    int count = 0;
    count += line.blocked_ahead(peg(), sizes.peg_radius + R);
    if (american()) {
        for (int v = 1; v <= 4; ++v) {
            if (in_play_other_than(striker, v) && balls.deadness[striker][v] == 1)
                count += line.blocked_ahead(ball_at(v), 2 * R);
        }
    }
    for (int u = 1; u <= uprights; ++u)
        count += line.blocked_ahead(upright_at(u), sizes.upright_radius + R);
    for (int v = 1; v <= 4; ++v) {
        if (in_play_other_than(striker, v))
            count += line.blocks_swing(ball_at(v), 1.1 * mw / 2 + R);
    }
    for (int u = 1; u <= uprights; ++u)
        count += line.blocks_swing(upright_at(u), mw + sizes.upright_radius);
    count += line.blocks_swing(peg(), mw + sizes.peg_radius);
    return count;
}

bool dead_on_every_ball(int striker) {
    const auto& balls = gs.ball_state;
    for (int v = 1; v <= 4; ++v) {
        if (in_play_other_than(striker, v) && balls.deadness[striker][v] != 1) return false;
    }
    return true;
}

// Whether the striker lies between the uprights of a hoop, within reach of its line.
bool in_the_jaws_of_a_hoop(int striker) {
    const auto& course = gs.course;
    const auto& sizes = gs.equipment_dimensions;
    const double x = gs.ball_state.ball_x[striker];
    const double y = gs.ball_state.ball_y[striker];
    const double reach = sizes.upright_radius + sizes.ball_radius;
    for (int h = 1; h <= hoops_on_lawn(gs.game_options.game_type); ++h) {
        const auto west = static_cast<std::size_t>(2 * h - 1);
        const auto east = static_cast<std::size_t>(2 * h);
        if (course.upright_x[west] < x && x < course.upright_x[east] &&
            course.upright_y[east] - reach < y && y < course.upright_y[east] + reach) {
            return true;
        }
    }
    return false;
}

// Whether one of the three lines of aim from the striker to ball `target` (to its centre and to
// either side of it) meets an obstacle: the peg, an upright or (American laws) a ball the striker
// is dead on in front, or a ball, an upright or the peg in the swing of the mallet behind.
bool target_is_wired(int target) {
    const int striker = gs.turn_state.striker;
    const auto& balls = gs.ball_state;
    const double sx = balls.ball_x[striker], sy = balls.ball_y[striker];
    const double tx = balls.ball_x[target], ty = balls.ball_y[target];
    const double D = std::hypot(tx - sx, ty - sy);
    const double beta = bearing_angle(sx, sy, tx, ty);
    // The lines toward either side of the target as well as to its centre: an obstacle on any
    // of them is enough.
    const double delta = 2 * arcsin(gs.equipment_dimensions.ball_radius / D);
    int obstacles = 0;
    for (const double bearing : {beta - delta, beta, beta + delta})
        obstacles += obstacles_on(line_of_aim(striker, bearing, D), striker);
    return obstacles > 0;
}

}  // namespace

claim_verdict judge_claim() {
    const int striker = gs.turn_state.striker;
    const auto& balls = gs.ball_state;
    if (balls.responsible_side[striker] == balls.ball_side[striker])
        return {claim_reason::responsible};
    for (int o = 1; o <= 4; ++o) {
        if (o != striker && balls.contact_matrix[striker][o] == 1)
            return {claim_reason::contact, o};
    }
    if (american() && dead_on_every_ball(striker)) return {claim_reason::dead_on_all};
    if (in_the_jaws_of_a_hoop(striker)) return {claim_reason::granted};
    for (int target = 1; target <= 4; ++target) {
        if (!in_play_other_than(striker, target)) continue;
        if (american() && balls.deadness[striker][target] == 1) continue;
        if (!target_is_wired(target)) return {claim_reason::can_be_hit, target};
    }
    return {claim_reason::granted};
}

}  // namespace tavelin
