/*
 * Chooses where the striker's ball touches the croqueted ball C so that it can travel to the
 * destination its letter calls for. a_find_placed picks a routine by letter; the routine writes
 * the destination, works out candidate spots on the circle of two ball radii about C, and keeps
 * the first that is free and has a clear way. Positions come from the plan, not from the live
 * balls. A destination may be written although no placement was found, so the status has to be
 * read first.
 */
#include "computer_player/croquet_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "computer_player/placement_geometry.h"
#include "computer_player/target_spots.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "laws/placement_checks.h"
#include "platform/platform.h"

namespace tavelin {

namespace placement_detail {

namespace {

constexpr double pi = std::numbers::pi;
// The angle at the placed ball between the line to C and the line of aim. Being just under a right
// angle, it makes the aim lean slightly into C.
constexpr double take_off_degrees = 89.5;

double take_off_angle() {
    return take_off_degrees / gs.physics_constants.degrees_per_radian;
}

}  // namespace

stroke_balls::stroke_balls(const planner_state& p)
    : plan(p),
      S(p.plan_striker),
      C{p.work_x[p.plan_ball], p.work_y[p.plan_ball]},
      r(gs.equipment_dimensions.ball_radius) {}

double bearing(spot from, spot to) {
    return bearing_angle(from.x, from.y, to.x, to.y);
}

// Solves the triangle of C, the placed ball and the target. The side from C to the placed ball is
// 2r, the angle at the placed ball is 89.5 degrees, and the sine rule gives sigma at the target;
// what remains of 180 degrees is the angle at C. For d = 4r, sigma is about 30 degrees and the
// angle at C about 60.5. Turning by it to either side of beta gives the two mirrored placements.
take_off take_off_towards(const stroke_balls& balls, double d, double beta) {
    const double contact = 2 * balls.r * std::sin(take_off_angle());
    // A target nearer than this has no such triangle, and the sine would pass 1. The negated test
    // also turns away a distance that is not a number.
    if (!(contact <= d)) return {};
    const double sigma = arcsin(contact / d);
    return {true, beta, pi - take_off_angle() - sigma};
}

take_off take_off_towards(const stroke_balls& balls, spot target) {
    return take_off_towards(balls, distance(balls.C, target), bearing(balls.C, target));
}

spot placement_at(const stroke_balls& balls, double bearing_from_C) {
    return at_bearing(balls.C, bearing_from_C, 2 * balls.r);
}

bool is_free(const stroke_balls& balls, spot P) {
    return position_is_free(balls.S, balls.plan.plan_ball, 0, P.x, P.y, balls.plan.work_x,
                            balls.plan.work_y);
}

bool is_clear(const stroke_balls& balls, spot from, spot to, int third) {
    return first_obstacle_on_path(balls.S, balls.plan.plan_ball, third, from.x, from.y, to.x, to.y,
                                  balls.plan.work_x, balls.plan.work_y, balls.S) == path_clear;
}

// The finite tests come first, so the lawn tests never receive a coordinate that is not a number.
bool free_and_clear(const stroke_balls& balls, spot P, spot T) {
    return is_finite(P) && is_finite(T) && is_free(balls, P) && is_clear(balls, P, T);
}

// The bearing from D to C is carried on past C, so C lies between the placed ball and D, all three
// in one line.
spot placement_behind(const stroke_balls& balls, spot D) {
    return placement_at(balls, bearing(D, balls.C));
}

}  // namespace placement_detail

namespace {

using namespace placement_detail;

constexpr double pi = std::numbers::pi;
constexpr double hoop_line_angle = 20 * pi / 180;  // where the ball touches the upright

// Tries the placements at the bearings in turn; the first usable one gives its status.
bool try_placement(const stroke_balls& balls, double at, spot T, int status,
                   croquet_placement& out) {
    // Only a success changes the placement, so a caller can try one candidate after another and
    // keep status 99 if all fail.
    const spot P = placement_at(balls, at);
    if (!free_and_clear(balls, P, T)) return false;
    out.placed_x = P.x;
    out.placed_y = P.y;
    out.status = status;
    return true;
}

void set_striker_target(croquet_placement& out, spot T) {
    out.striker_x = T.x;
    out.striker_y = T.y;
}

// The status goes in by reference as well as coming out: beside_peg sets it to its trial number,
// the other callers to 0.
spot target_of(const stroke_balls& balls, char letter, char next_letter, int& status) {
    double x = 0;
    double y = 0;
    a_find_target_spot(balls.plan, letter, next_letter, x, y, status);
    return {x, y};
}

void near_next_ball(const stroke_balls& balls, char next_letter, croquet_placement& out) {
    int found = 0;
    const spot T = target_of(balls, 'A', next_letter, found);
    set_striker_target(out, T);
    const take_off t = take_off_towards(balls, T);
    if (!t.exists) return;
    // Compares the line from C to the target with the line on from there to the peg. Its sign
    // decides which side of C is tried first; status 1 marks that side and -1 the other, both real
    // placements since only 99 means none.
    const double delta = angle_difference(t.beta, bearing(T, peg_centre()));
    const double first = delta >= 0 ? -1 : 1;
    if (try_placement(balls, t.beta + first * t.A, T, 1, out)) return;
    try_placement(balls, t.beta - first * t.A, T, -1, out);
}

void rush_line(const stroke_balls& balls, char next_letter, croquet_placement& out) {
    int found = 0;
    const spot T = target_of(balls, 'B', next_letter, found);
    set_striker_target(out, T);
    if (found == no_target) return;
    const spot N = balls.work(balls.plan.plan_next);
    // The side depends on which way the path bends at the target to go on to the next ball N.
    const double s = angle_difference(bearing(balls.C, T), bearing(T, N)) >= 0 ? 1 : -1;
    const take_off t = take_off_towards(balls, T);
    if (t.exists && try_placement(balls, t.beta - s * t.A, T, 1, out)) return;
    // Without a take-off this is the placement straight behind C from the target.
    const double straight = t.exists ? t.beta + s * t.A : bearing(balls.C, T);
    if (try_placement(balls, straight, T, 2, out)) return;

    // Onto the line of the rush: 30 degrees off the line from the hoop position through N.
    const double rd = std::clamp(0.15 * distance(N, balls.C), 3 * balls.r, 2.0);
    const hoop_ahead h = next_hoop_of(balls.S);
    if (h.hoop == 0) return;
    const spot hoop_position = in_front_of(h, 1.5);
    const double phi = bearing(hoop_position, N);
    const double turn = angle_difference(bearing(N, balls.C), phi) > 0 ? -1 : 1;
    // The spot lies past N as seen from the hoop position, turned 30 degrees aside. Its distance
    // is 0.15 of that from N to C: 1.5 yards when they are 10 apart, at most 2 yards, and at least
    // 3 radii, which leaves a gap of one radius between the balls.
    const spot moved = at_bearing(N, phi + turn * pi / 6, rd);
    set_striker_target(out, moved);
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    // The whole ball must fit on the lawn at the new spot, so its centre keeps a true radius from
    // each boundary.
    if (moved.x < R0 || moved.x > gs.lawn_geometry.lawn_width - R0 || moved.y < R0 ||
        moved.y > gs.lawn_geometry.lawn_length - R0) {
        return;
    }
    const take_off m = take_off_towards(balls, moved);
    if (!m.exists) return;
    if (try_placement(balls, m.beta + turn * m.A, moved, 3, out)) return;
    try_placement(balls, m.beta - turn * m.A, moved, 4, out);
}

// Where the line from P towards `towards` crosses the tangent at 20 degrees to the hoop's line
// on the circle of contact about the upright: the striker stops against the upright there.
bool upright_stop(spot P, spot towards, spot Q, double side, spot& stop) {
    // Solves P + t * along for the point on the line through Q with the tangent's direction. With
    // P at (0, 0), towards at (2, 0) and Q at (1, 0), t is 0.5 and the stop is (1, 0). A zero
    // cross product means the lines are parallel and have no single crossing.
    const spot along = towards - P;
    const spot tangent{std::tan(hoop_line_angle), -side};
    const double turn = cross(along, tangent);
    if (turn == 0) return false;
    stop = P + (cross(Q - P, tangent) / turn) * along;
    return is_finite(stop);
}

void hoop_position(const stroke_balls& balls, croquet_placement& out) {
    const hoop_ahead h = next_hoop_of(balls.S);
    if (h.hoop == 0) return;
    const spot centre = hoop_centre(h.hoop);
    const double dx = balls.C.x - centre.x;
    const double r = balls.r;
    const double ur = gs.equipment_dimensions.upright_radius;
    // The farther C lies from the hoop, the farther in front the striker is to stop: 1.5 yards
    // from 5 yards away, and 3 yards from 10 or more.
    const double k = std::clamp(0.3 * distance(balls.C, centre), 3 * r, 3.0);
    const spot T = in_front_of(h, k);
    set_striker_target(out, T);
    const take_off t = take_off_towards(balls, T);
    if (!t.exists) return;
    // Running the hoop the other way mirrors the picture, so the side tried first changes sign
    // with the direction.
    const double s0 = dx >= 0 ? h.direction : -h.direction;
    const double side_x = dx > 0 ? -1 : 1;
    if (try_placement(balls, t.beta - s0 * t.A, T, 1, out)) return;
    if (try_placement(balls, t.beta + s0 * t.A, T, 2, out)) return;

    // Beside the near upright.
    const spot U = upright_centre(near_upright(h.hoop, balls.C.x));
    const double dU = distance(balls.C, U);
    // The sum r + ur is where ball and upright just touch; the first term adds a gap of a tenth of
    // the distance, up to one ball's width.
    const double rho = std::min(dU / 10, 2 * r) + r + ur;
    // The offset is at right angles to the line from C to the upright, which is why the distance
    // to this point below follows from Pythagoras.
    const spot beside = at_bearing(U, bearing(balls.C, U) - s0 * pi / 2, rho);
    const take_off b =
        take_off_towards(balls, std::sqrt(dU * dU + rho * rho), bearing(balls.C, beside));
    if (!b.exists) return;
    // The striker's centre when it touches the upright, 20 degrees round towards the side from
    // which the hoop is run. For a ball east of the hoop, the east upright is used and Q lies west
    // of it, towards the opening; for a ball to the west it is the reverse.
    const spot Q = U + spot{side_x * (ur + r) * std::cos(hoop_line_angle),
                            -h.direction * (ur + r) * std::sin(hoop_line_angle)};
    for (const auto& [turn, status] : {std::pair{-s0, 3}, std::pair{s0, 4}}) {
        const spot P = placement_at(balls, b.beta + turn * b.A);
        spot stop;
        // The stop depends on P, so each side has its own destination and P must be known before
        // the way can be tested.
        if (!upright_stop(P, beside, Q, s0, stop)) continue;
        set_striker_target(out, stop);
        if (free_and_clear(balls, P, stop)) {
            out.placed_x = P.x;
            out.placed_y = P.y;
            out.status = status;
            return;
        }
    }
}

void beside_peg(const stroke_balls& balls, croquet_placement& out) {
    // The trial number is all that differs between the rounds; each round asks for a target and
    // tries both sides of C before the next begins.
    for (int trial = 1; trial <= 3; ++trial) {
        int status = trial;
        const spot T = target_of(balls, 'J', 0, status);
        set_striker_target(out, T);
        const take_off t = take_off_towards(balls, T);
        if (!t.exists) continue;
        if (try_placement(balls, t.beta + t.A, T, 1, out)) return;
        if (try_placement(balls, t.beta - t.A, T, 2, out)) return;
    }
}

spot leave_target(const stroke_balls& balls, char letter) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    // N, O, P and Q are the south-east, north-east, north-west and south-west corners, 3 yards in
    // from both boundaries. L asks the target finder instead.
    switch (letter) {
        case 'N':
            return {W - 3, 3};
        case 'O':
            return {W - 3, L - 3};
        case 'P':
            return {3, L - 3};
        case 'Q':
            return {3, 3};
        default: {
            int found = 0;
            return target_of(balls, 'L', 0, found);
        }
    }
}

void to_leave(const stroke_balls& balls, char letter, croquet_placement& out) {
    const spot T = leave_target(balls, letter);
    set_striker_target(out, T);
    const take_off t = take_off_towards(balls, T);
    if (!t.exists) return;
    if (try_placement(balls, t.beta + t.A, T, 1, out)) return;
    try_placement(balls, t.beta - t.A, T, 2, out);
}

// The croqueted ball's destination is tested for every letter, even those that do not write it, so
// a reused placement must still hold finite numbers there.
bool outputs_finite(const croquet_placement& p) {
    return std::isfinite(p.placed_x) && std::isfinite(p.placed_y) && std::isfinite(p.striker_x) &&
           std::isfinite(p.striker_y) && std::isfinite(p.croqueted_x) &&
           std::isfinite(p.croqueted_y);
}

}  // namespace

void a_find_placed(const planner_state& plan, char letter, char next_letter,
                   croquet_placement& placement) {
    // Must come before the routines, which write a status only when they succeed; otherwise one
    // left from an earlier call would pass for a result.
    placement.status = no_placement;
    const stroke_balls balls(plan);
    switch (letter) {
        case 'A':
            near_next_ball(balls, next_letter, placement);
            break;
        case 'B':
            rush_line(balls, next_letter, placement);
            break;
        case 'C':
            pioneer_and_rush(balls, placement);
            break;
        case 'H':
            hoop_position(balls, placement);
            break;
        case 'I':
            standard_approach(balls, placement);
            break;
        case 'J':
            beside_peg(balls, placement);
            break;
        case 'K':
            partner_onto_peg(balls, placement);
            break;
        case 'L':
        case 'N':
        case 'O':
        case 'P':
        case 'Q':
            to_leave(balls, letter, placement);
            break;
        default:
            platform::platform().message_box(std::string(1, letter) + " not recognised",
                                             program_title, platform::icon::none,
                                             platform::buttons::ok);
            return;
    }
    if (placement.status != no_placement && !outputs_finite(placement)) {
        placement.status = no_placement;
    }
}

croquet_travel croquet_travel_of(char letter, const croquet_placement& placement, spot placed,
                                 spot croqueted) {
    croquet_travel travel;
    travel.striker = distance(placed, {placement.striker_x, placement.striker_y});
    // For any other letter a striker's travel of 20 yards gives the croqueted ball 0.025 * 20 =
    // 0.5 yards.
    const bool aims_croqueted = letter == 'C' || letter == 'I' || letter == 'K';
    travel.croqueted = aims_croqueted
                           ? distance(croqueted, {placement.croqueted_x, placement.croqueted_y})
                           : 0.025 * travel.striker;
    return travel;
}

}  // namespace tavelin
