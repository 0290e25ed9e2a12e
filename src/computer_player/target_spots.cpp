#include "computer_player/target_spots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "computer_player/course_points.h"
#include "computer_player/spot.h"
#include "foundation/angles.h"
#include "foundation/developer_switch.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;

double ball_radius() {
    return gs.equipment_dimensions.ball_radius;
}

spot work(const planner_state& plan, int b) {
    return {plan.work_x[b], plan.work_y[b]};
}

double bearing(spot from, spot to) {
    return bearing_angle(from.x, from.y, to.x, to.y);
}

bool inside_lawn_margin(spot p) {
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    return p.x >= R0 && p.x <= gs.lawn_geometry.lawn_width - R0 && p.y >= R0 &&
           p.y <= gs.lawn_geometry.lawn_length - R0;
}

// How far from a ball another should stop short of it: 15% of the distance between them and at
// least a yard, or halfway and one radius when less than two yards separate their surfaces.
double offset_towards(double D) {
    const double r = ball_radius();
    if (D - 2 * r < 2) return D / 2 + r;
    return std::max(0.15 * D, 1.0);
}

// Where the ray from `from` along `direction` (a unit vector) reaches the boundary, moved back
// along it until the centre lies one true ball radius inside that boundary.
spot boundary_point(spot from, spot direction) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    constexpr double never = std::numeric_limits<double>::infinity();
    // An east-west wall is met first unless the ray leaves by the north or south boundary.
    const double to_x_wall = direction.x > 0   ? (W - from.x) / direction.x
                             : direction.x < 0 ? -from.x / direction.x
                                               : never;
    const double to_y_wall = direction.y > 0   ? (L - from.y) / direction.y
                             : direction.y < 0 ? -from.y / direction.y
                                               : never;
    const bool y_wall = to_y_wall < to_x_wall;
    const double reach =
        y_wall ? to_y_wall - R0 / std::fabs(direction.y) : to_x_wall - R0 / std::fabs(direction.x);
    return from + reach * direction;
}

void near_next_ball(const planner_state& plan, spot& target) {
    const double r = ball_radius();
    const spot N = work(plan, plan.plan_next);
    const spot C = work(plan, plan.plan_ball);
    const double D = distance(N, C);
    const double towards_croqueted = bearing(N, C);
    if (D > 6 * r) {
        target = at_bearing(N, towards_croqueted, offset_towards(D));
    } else {
        target = at_bearing(N, towards_croqueted + pi / 2, 3 * r);
    }
}

// The point where the next ball is to be rushed, or false when the sequence gives none.
bool rush_position(const planner_state& plan, char next_letter, spot& position) {
    const int S = plan.plan_striker;
    if (plan.plan_after_next == 5) {
        const hoop_ahead h = next_hoop_of(S);
        if (h.hoop == 0) return false;
        position = in_front_of(h, 1.5);
        return true;
    }
    if (next_letter == 'b') {
        const hoop_ahead pioneer = hoop_of_point(gs.ball_state.next_point[S] + 1);
        if (pioneer.hoop == 0) return false;
        position = in_front_of(pioneer, 1.5);
        return true;
    }
    if (plan.plan_after_next >= 1 && plan.plan_after_next <= 4) {
        position = work(plan, plan.plan_after_next);
        return true;
    }
    return false;
}

int behind_next_ball(const planner_state& plan, char next_letter, spot& target) {
    spot RP;
    if (!rush_position(plan, next_letter, RP)) return no_target;
    target = RP;
    const double r = ball_radius();
    const spot N = work(plan, plan.plan_next);
    const spot C = work(plan, plan.plan_ball);
    const double phi = bearing(RP, N);
    const double delta = std::fabs(angle_difference(phi, bearing(C, N)));
    if (delta == 0) return no_target;
    const double R = delta < pi / 2 ? 2 * r / std::sin(delta) : 2 * r;
    const spot Q = at_bearing(N, phi, R);
    if (!inside_lawn_margin(Q)) return no_target;
    const spot E = boundary_point(N, unit_of_bearing(phi));
    const double dE = distance(E, N);
    if (dE < R) return no_target;
    const double rd = a_find_rush_distance(distance(Q, C));
    const double d = std::min(std::cbrt(R * R * R + rd * rd * rd), (dE + R) / 2);
    target = at_bearing(N, phi, d);
    return target_found;
}

// Beside the peg, far enough off it that the striker's ball lies clear of the peg; trials 2
// and 3 turn a quarter either way from the side of the croqueted ball.
void beside_peg(const planner_state& plan, int trial, spot& target) {
    const double r = ball_radius();
    const double peg_radius = gs.equipment_dimensions.peg_radius;
    const spot peg = peg_centre();
    const spot C = work(plan, plan.plan_ball);
    const double D = distance(C, peg);
    const double off = std::min(peg_radius + r + 0.1 * (D - r - peg_radius), 2.0);
    double side = bearing(peg, C);
    if (trial == 2) side += pi / 2;
    if (trial == 3) side -= pi / 2;
    target = at_bearing(peg, side, off);
}

// The centre of ball b's next hoop, or the peg when b has no hoop to run.
spot goal_of(int b) {
    const hoop_ahead h = next_hoop_of(b);
    return h.hoop == 0 ? peg_centre() : hoop_centre(h.hoop);
}

void beside_partner(const planner_state& plan, spot& target) {
    const spot Pt = work(plan, plan.plan_partner);
    if (plan.plan_ball != plan.plan_partner) {
        const spot C = work(plan, plan.plan_ball);
        target = at_bearing(Pt, bearing(Pt, C), offset_towards(distance(C, Pt)));
    } else {
        target = at_bearing(Pt, bearing(Pt, goal_of(plan.plan_partner)), 5 * ball_radius());
    }
}

// A yard from the partner towards the partner's own goal, so that it has a rush there.
void partner_rush_leave(const planner_state& plan, spot& target) {
    const spot Pt = work(plan, plan.plan_partner);
    target = at_bearing(Pt, bearing(Pt, goal_of(plan.plan_partner)), 1);
}

int through_hoop(const planner_state& plan, spot& target) {
    const hoop_ahead h = next_hoop_of(plan.plan_striker);
    if (h.hoop == 0) return no_target;
    const double r = ball_radius();
    const double ur = gs.equipment_dimensions.upright_radius;
    const spot Sb = work(plan, plan.plan_striker);
    const spot centre = hoop_centre(h.hoop);
    const double dx = centre.x - Sb.x;
    const double dy = centre.y - Sb.y;
    const int dy_sign = (dy > 0) - (dy < 0);
    if (dy_sign != h.direction) {
        if (std::fabs(dy) < r - ur && std::fabs(dx) < gs.equipment_dimensions.upright_offset) {
            target = Sb + spot{0, static_cast<double>(h.direction)};
            return target_in_jaws;
        }
        return no_target;
    }
    const double side = dx > 0 ? h.direction : -h.direction;
    const spot U = upright_centre(near_upright(h.hoop, Sb.x));
    const double dU = distance(Sb, U);
    const double gap = dU - r - ur;
    if (gap < 0) {
        if (developer_display_on()) {
            platform::platform().message_box("This should not happen - but it does sometimes",
                                             program_title, platform::icon::none,
                                             platform::buttons::ok);
        }
        return no_target;
    }
    const double e = std::min(gap / 5, gs.equipment_dimensions.hoop_clearance_width / 2);
    const double rho = ur + r + e;
    const double Dt = std::sqrt(dU * dU - rho * rho);
    const double theta = bearing(Sb, U) + side * arcsin(rho / dU);
    target = at_bearing(Sb, theta, Dt);
    return target_found;
}

}  // namespace

double a_find_rush_distance(double d) {
    const double r4 = 4 * ball_radius();
    if (d > 20) return 2;
    if (d <= 1) return r4;
    return r4 + (2 - r4) * (d - 1) / 19;
}

void a_find_target_spot(const planner_state& plan, char letter, char next_letter, double& x,
                        double& y, int& status) {
    if (letter != 'J') status = no_target;
    spot target{x, y};
    switch (letter) {
        case 'A':
            near_next_ball(plan, target);
            status = target_found;
            break;
        case 'B':
            status = behind_next_ball(plan, next_letter, target);
            break;
        case 'J':
            beside_peg(plan, status, target);
            break;
        case 'L':
            beside_partner(plan, target);
            status = target_found;
            break;
        case 'l':
            partner_rush_leave(plan, target);
            status = target_found;
            break;
        case 'h':
        case 'j':
            status = through_hoop(plan, target);
            break;
        default:
            show_warning("This should not happen");
            return;
    }
    if (!is_finite(target)) {
        if (letter != 'J') status = no_target;
        return;
    }
    x = target.x;
    y = target.y;
}

}  // namespace tavelin
