// The croquet placements that send both balls to chosen points: the croqueted ball leaves along
// the line of centres, so its destination decides where the striker's ball is placed.

#include <algorithm>
#include <cmath>

#include "computer_player/course_points.h"
#include "computer_player/placement_geometry.h"
#include "computer_player/replace_on_lawn.h"
#include "computer_player/target_spots.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "physics/split_shot.h"

namespace tavelin::placement_detail {

namespace {

// Callers get here only after their own tests have passed, so a placement that fails leaves out as
// it was handed in.
void store(croquet_placement& out, int status, spot P, spot striker, spot croqueted) {
    out.status = status;
    out.placed_x = P.x;
    out.placed_y = P.y;
    out.striker_x = striker.x;
    out.striker_y = striker.y;
    out.croqueted_x = croqueted.x;
    out.croqueted_y = croqueted.y;
}

// The pioneer's spot at the hoop after next: 1.5 yards in front of it, but off to the side of
// the hoops where the course turns.
spot pioneer_spot(const hoop_ahead& h) {
    const spot centre = hoop_centre(h.hoop);
    if (h.hoop == 3 && h.direction == -1) return centre + spot{-1, -1};
    if (h.hoop == 2 && h.direction == -1) return centre + spot{1, -1};
    if (h.hoop == 4 && h.direction == 1) return centre + spot{-1, 1};
    return in_front_of(h, 1.5);
}

}  // namespace

// Works back from the travels wanted: the striker's ball from P to T, the croqueted ball dC yards
// on bearing psi. Only whether such a stroke exists is kept.
bool split_is_feasible(spot P, spot T, double dC, double psi) {
    double strength = 0;
    double swing = 0;
    double ratio = 0;
    bool feasible = false;
    split_shot_reverse(distance(P, T), dC, bearing(P, T), psi, strength, swing, ratio, feasible);
    return feasible;
}

void pioneer_and_rush(const stroke_balls& balls, croquet_placement& out) {
    const hoop_ahead h = next_hoop_of(balls.S);
    const hoop_ahead after = hoop_of_point(gs.ball_state.next_point[balls.S] + 1);
    if (h.hoop == 0 || after.hoop == 0) return;
    const spot D = pioneer_spot(after);
    if (!is_clear(balls, balls.C, D)) return;
    const spot P = placement_behind(balls, D);
    if (!is_free(balls, P)) return;
    const spot N = balls.work(balls.plan.plan_next);
    const double rd = a_find_rush_distance(distance(N, P));
    const spot hoop_position = in_front_of(h, 1.5);
    // E lies twice the rush distance past N, on the line from the hoop position through N, and the
    // striker's ball goes halfway to it, leaving N between that ball and the hoop. With rd = 1 it
    // stops 1 yard past N; if the boundary pulls E back to 0.6 yard, it stops at 0.3.
    spot E = at_bearing(N, bearing(hoop_position, N), 2 * rd);
    a_replace_on_lawn(balls.r, hoop_position.x, hoop_position.y, E.x, E.y);
    const spot destination = 0.5 * (N + E);
    if (!is_clear(balls, P, destination)) return;
    if (!split_is_feasible(P, destination, distance(D, balls.C), bearing(balls.C, D))) return;
    store(out, 1, P, destination, D);
}

// Tries the direct line to a point beyond the hoop first and returns if it works. Otherwise stages
// 2 to 5 run in turn without stopping, and each success overwrites the one before, so the highest
// stage that works is left in out. Reordering the calls would change the placement chosen.
void standard_approach(const stroke_balls& balls, croquet_placement& out) {
    const hoop_ahead h = next_hoop_of(balls.S);
    if (h.hoop == 0) return;
    const double r = balls.r;
    const double ur = gs.equipment_dimensions.upright_radius;
    const double offset = gs.equipment_dimensions.upright_offset;
    const spot C = balls.C;
    const spot centre = hoop_centre(h.hoop);
    const double dx = C.x - centre.x;
    const double dy = C.y - centre.y;
    const double D0 = distance(C, centre);
    // Past the centre, D0 already counts towards the travel beyond it: at D0 = r / 2, Dp is 1.5r,
    // against 2.5r on the near side.
    const bool just_through = D0 < r && h.direction * dy > 0;
    const double Dp = just_through ? 2 * r - D0 : D0 + 2 * r;
    // The striker's ball stops a quarter of Dp in front of the hoop, at most 3 yards: Dp = 8 gives
    // 2, Dp = 16 gives 3.
    const double k = Dp < 4 * r ? 4 * r / 3 : std::min(0.25 * Dp, 3.0);
    const spot T = in_front_of(h, k);
    const spot D1 = beyond(h, std::min(Dp, 6.0));
    const int X1 = D0 < r ? 0 : h.hoop;

    const spot P1 = placement_behind(balls, D1);
    if (is_free(balls, P1) && is_clear(balls, P1, T, X1) && is_clear(balls, C, D1) &&
        split_is_feasible(P1, T, distance(D1, C), bearing(C, D1))) {
        store(out, 1, P1, T, D1);
        return;
    }

    // Past an upright: the croqueted ball's path passes upright V at rho between the centres.
    const double s0 = dx >= 0 ? h.direction : -h.direction;
    const int u = near_upright(h.hoop, C.x);
    const int w = far_upright(h.hoop, C.x);
    const auto gap = [&](int V) { return distance(C, upright_centre(V)) - r - ur; };
    const auto past_upright = [&](int stage, int V, double e, double sigma, spot Tk,
                                  int exclusion) {
        const spot Vc = upright_centre(V);
        const double dV = distance(C, Vc);
        const double rho = ur + r + e;
        // Turning by arcsin(rho / dV) makes the path miss the upright's centre by exactly rho,
        // which cannot be done from closer than rho. With rho half of dV the turn is 30 degrees.
        // Positive sigma turns clockwise, so a ball heading north passes V on its east side, and
        // with negative sigma on its west.
        if (rho > dV) return;
        const double psi = bearing(C, Vc) + sigma * arcsin(rho / dV);
        const spot P = C - 2 * r * unit_of_bearing(psi);
        const double dS = distance(Tk, P);
        // The croqueted ball goes four times as far as the striker's, but at most 6 yards farther;
        // the limits meet at dS = 2, where both give 8.
        const double dC = std::min(4 * dS, dS + 6);
        const spot Dk = at_bearing(C, psi, dC);
        if (is_free(balls, P) && is_clear(balls, P, Tk, h.hoop) &&
            is_clear(balls, C, Dk, exclusion) && split_is_feasible(P, Tk, dC, psi)) {
            store(out, stage, P, Tk, Dk);
        }
    };
    past_upright(2, u, std::min(gap(u) / 10, r), s0, T, 0);
    past_upright(3, w, std::min(gap(w) / 10, r), -s0, T, 0);
    const bool level_or_short = h.direction * dy <= 0 && std::fabs(dx) <= offset;
    if (level_or_short && std::fabs(dy) < 2 * ur + r) {
        past_upright(4, u, std::min(gap(u) / 5, gs.equipment_dimensions.hoop_clearance_width / 2),
                     -s0, T, h.hoop);
    }
    if (level_or_short && std::fabs(dy) < 2 * r) {
        // The margin is a fixed ur / 3 here, not a share of the gap as in stages 2 to 4, so a
        // smaller gap makes past_upright give up.
        past_upright(5, w, ur / 3, -s0, in_front_of(h, 2 * r), 0);
    }
}

// Only the partner may be croqueted onto the peg: sending an opponent's ball there would peg it
// out for the other side.
void partner_onto_peg(const stroke_balls& balls, croquet_placement& out) {
    if (balls.plan.plan_ball != balls.plan.plan_partner) return;
    const spot peg = peg_centre();
    const double beta = bearing(balls.C, peg);
    const spot along = unit_of_bearing(beta);
    const spot P = balls.C - 2 * balls.r * along;
    if (!is_free(balls, P)) return;
    if (!is_clear(balls, balls.C, peg, 5)) return;
    const double dP = distance(balls.C, peg);
    // With dP = 2 the striker's ball is given 1.8 yards and the croqueted ball 7.2, a four-to-one
    // split whose longer part reaches well beyond the peg.
    store(out, 1, P, P + 0.9 * dP * along, balls.C + 3.6 * dP * along);
}

}  // namespace tavelin::placement_detail
