#include "computer_player/success_model.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "computer_player/clear_way.h"
#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "computer_player/replace_on_lawn.h"
#include "computer_player/target_spots.h"
#include "computer_player/wicket_shot.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/normal_tables.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double widest_cut = pi / 3;         // of a rush
constexpr double widest_hoop_angle = pi / 4;  // off the running line

struct odds {
    double pd, ps;
};
constexpr odds breakdown{1, 0};

spot work(const planner_state& plan, int b) {
    return {plan.work_x[b], plan.work_y[b]};
}

void move(planner_state& plan, int b, spot to) {
    plan.work_x[b] = to.x;
    plan.work_y[b] = to.y;
}

double bearing(spot from, spot to) {
    return bearing_angle(from.x, from.y, to.x, to.y);
}

bool clear(const planner_state& plan, int e1, int e2, int e3, spot from, spot to) {
    return first_obstacle_on_path(e1, e2, e3, from.x, from.y, to.x, to.y, plan.work_x, plan.work_y,
                                  plan.plan_striker) == path_clear;
}

double sigma_of(planner_state& plan) {
    const int S = plan.plan_striker;
    if (plan.sigma_ball != S) {
        const int player = gs.ball_state.ball_player[S];
        plan.striker_sigma = striker_sigma(gs.player_entry.handicaps[player][full_game_basis]);
        plan.sigma_ball = S;
    }
    return plan.striker_sigma;
}

double hit(planner_state& plan, double D, double half_angle) {
    return hit_probability(sigma_of(plan), D, half_angle);
}

// No stroke sends a ball farther than the lawn's longest stroke, however hard the driver hits
// it: a stroke that must carry a ball farther leaves the balls short of where the rest of the
// sequence is judged from, and on a slow lawn would be chosen turn after turn to no effect.
bool within_reach(double yards) {
    return yards <= gs.lawn_friction.max_hit_distance;
}

// A leave ends the turn wherever the balls stop, so the leave and the croquet stroke that leads
// to it need no reach: beyond the longest stroke they take the balls as far towards their spots
// as the lawn lets them go.
bool leads_to_leave(char x) {
    return std::string_view("LNOPQ").find(x) != std::string_view::npos;
}

odds croquet_odds(planner_state& plan, char x, const croquet_placement& p) {
    if (p.status == no_placement) return breakdown;
    const int S = plan.plan_striker;
    const croquet_travel travel =
        croquet_travel_of(x, p, work(plan, S), work(plan, plan.plan_ball));
    if (!leads_to_leave(x) && !within_reach(travel.striker + travel.croqueted)) return breakdown;
    move(plan, S, {p.striker_x, p.striker_y});
    if (x == 'C' || x == 'I') move(plan, plan.plan_ball, {p.croqueted_x, p.croqueted_y});
    switch (x) {
        case 'A':
            return {0.1, 0.9};
        case 'B':
            return {travel.striker / 70, 1 - travel.striker / 70};
        case 'C':
            return {0.05, 0.95};
        case 'H':
            return p.status <= 2 ? odds{0.1, 0.8} : odds{0.2, 0.7};
        case 'I':
            return {0.2, 0.8};
        case 'K':
            return {0.02, 0.98};
        default:  // J, L, N, O, P, Q
            return {0.05, 0.95};
    }
}

odds roquet_odds(planner_state& plan, char x) {
    const int S = plan.plan_striker;
    const int B = plan.plan_ball;
    const spot s = work(plan, S);
    const spot b = work(plan, B);
    if (!clear(plan, S, B, 0, s, b)) return breakdown;
    const double D = distance(s, b);
    const double R = gs.equipment_dimensions.ball_radius;
    if (!within_reach(D - 2 * R)) return breakdown;
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    const double acceptance = R0 / D <= 1 ? 2 * std::asin(R0 / D) : pi;
    const double p = hit(plan, D, acceptance);
    if (x == 'a' || x == 'e' || x == 'z') {
        spot on = at_bearing(b, bearing(s, b), D / 4);
        a_replace_on_lawn(gs.lawn_geometry.yard_line_distance, b.x, b.y, on.x, on.y);
        move(plan, B, on);
        move(plan, S, on);
        return {1 - p, p};
    }
    const int point = gs.ball_state.next_point[S] + (x == 'b' ? 1 : 0);
    const hoop_ahead h = hoop_of_point(point);
    if (h.hoop == 0) return breakdown;
    const spot T = in_front_of(h, 1.5);
    if (!clear(plan, B, 0, 0, b, T)) return breakdown;
    const double phi = bearing(b, T);
    const spot contact = at_bearing(b, phi, -2 * R);
    if (!clear(plan, S, B, 0, s, contact)) return breakdown;
    // What the striker's ball brings to the contact is all the rushed ball has to go on with.
    if (!within_reach(distance(s, contact) + distance(b, T))) return breakdown;
    if (std::fabs(angle_difference(bearing(s, b), phi)) > widest_cut) return breakdown;
    move(plan, B, T);
    move(plan, S, T);
    return {1 - p, p};
}

odds hoop_odds(planner_state& plan, char x, char next_letter, stroke_odds& out) {
    const int S = plan.plan_striker;
    if (gs.turn_state.number_of_turns == 1) {
        const spot start{gs.lawn_geometry.lawn_width / 4, gs.lawn_geometry.yard_line_distance};
        move(plan, S, start);
        out.placed = true;
        out.place_x = start.x;
        out.place_y = start.y;
    }
    double tx = 0;
    double ty = 0;
    int status = 0;
    a_find_target_spot(plan, x, next_letter, tx, ty, status);
    if (status == no_target) {
        out.nowhere_to_go = true;
        return breakdown;
    }
    const spot s = work(plan, S);
    const spot aim{tx, ty};
    const hoop_ahead h = next_hoop_of(S);
    const double strength = wicket_shot_strength(S, s, aim, h, plan.work_x, plan.work_y);
    if (!(strength > 0)) return breakdown;
    // A stroke that stops short of a ball beyond the hoop stops where it was hit to, which may
    // come before the point aimed at.
    const bool stops_short = strength < hoop_stroke_strength(s, h);
    const spot stop = at_bearing(s, bearing(s, aim), strength);
    if (!clear(plan, S, 0, -1, s, stops_short && strength < distance(s, aim) ? stop : aim))
        return breakdown;
    odds result = breakdown;
    if (status == target_found) {
        const double D = distance(s, hoop_centre(h.hoop));
        const double running = h.direction == -1 ? pi : 0;
        if (std::fabs(angle_difference(bearing(s, aim), running)) > widest_hoop_angle) {
            return breakdown;
        }
        // The hoop is run once the ball has passed right through it, clear of the uprights.
        const auto& sizes = gs.equipment_dimensions;
        if (!within_reach(D + sizes.ball_radius + sizes.upright_radius)) return breakdown;
        const double R0 = sizes.true_ball_radius;
        const double acceptance = 0.1 * R0 / D < 1 ? 2 * std::asin(0.1 * R0 / D) : pi;
        const double p = hit(plan, D, acceptance);
        result = {1 - p, p};
    } else if (status == target_in_jaws) {
        result = {0.01, 0.99};
    }
    move(plan, S, stops_short ? stop : beyond(h, 1));
    return result;
}

odds peg_out_odds(planner_state& plan) {
    const int S = plan.plan_striker;
    const spot peg = peg_centre();
    const spot s = work(plan, S);
    if (!clear(plan, S, peg_obstacle, 0, s, peg)) return breakdown;
    const double reach = gs.equipment_dimensions.peg_radius + gs.equipment_dimensions.ball_radius;
    if (!within_reach(distance(s, peg) - reach)) return breakdown;
    move(plan, S, at_bearing(peg, bearing(s, peg), reach));
    return {0, 0.7};
}

// A leave of the striker's ball at T; the ball is left there even when the way is blocked.
odds partner_leave_odds(planner_state& plan, char next_letter, stroke_odds& out) {
    const int S = plan.plan_striker;
    double tx = 0;
    double ty = 0;
    int status = 0;
    a_find_target_spot(plan, 'l', next_letter, tx, ty, status);
    const spot from = work(plan, S);
    move(plan, S, {tx, ty});
    out.nowhere_to_go = status == no_target;
    if (out.nowhere_to_go || !clear(plan, S, 0, 0, from, {tx, ty})) return breakdown;
    return {0.02, 0.98};
}

odds leave_odds(planner_state& plan, spot T, odds success) {
    const int S = plan.plan_striker;
    if (!clear(plan, S, 0, 0, work(plan, S), T)) return breakdown;
    move(plan, S, T);
    return success;
}

// The stroke to where the next stroke makes the next point; where the way there is blocked, the
// ball goes as near it as a clear way leads, less surely of use than a leave in a corner.
odds approach_odds(planner_state& plan) {
    const int S = plan.plan_striker;
    const spot from = work(plan, S);
    const clear_way way = approach_way(S, from, plan.work_x, plan.work_y);
    if (!way.found) return breakdown;
    move(plan, S, way.to);
    return way.straight ? odds{0.01, 0.99} : odds{0.05, 0.95};
}

odds single_ball_odds(planner_state& plan, char x, char next_letter, stroke_odds& out) {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    switch (x) {
        case 'a':
        case 'b':
        case 'e':
        case 'f':
        case 'z':
            return roquet_odds(plan, x);
        case 'h':
        case 'j':
            return hoop_odds(plan, x, next_letter, out);
        case 'i':
            return peg_out_odds(plan);
        case 'l':
            return partner_leave_odds(plan, next_letter, out);
        case 'n':
            return leave_odds(plan, {W, 0}, {0.02, 0.98});
        case 'o':
            return leave_odds(plan, {W, L}, {0.02, 0.98});
        case 'p':
            return leave_odds(plan, {0, L}, {0.02, 0.98});
        case 'q':
            return leave_odds(plan, {0, 0}, {0.02, 0.98});
        case 'r':
            return approach_odds(plan);
        case 'y':
            move(plan, plan.plan_striker, {W - d, L / 5});
            out.placed = true;
            out.place_x = W / 2;
            out.place_y = d;
            return {0.001, 0.999};
        default:
            platform::platform().message_box(std::string(1, x) + " not recognised", program_title,
                                             platform::icon::none, platform::buttons::ok);
            return breakdown;
    }
}

bool is_croquet_letter(char x) {
    return std::string_view("ABCHIJKLNOPQ").find(x) != std::string_view::npos;
}

}  // namespace

double striker_sigma(double handicap) {
    const auto& tables = gs.handicap_tables;
    const auto& values = tables.handicap_values[full_game_basis];
    std::size_t row = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == handicap) {
            row = i;
            break;
        }
        if (std::fabs(values[i] - handicap) < std::fabs(values[row] - handicap)) row = i;
    }
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    return arcsin(R0 / tables.hit_distance_50[row]) * (180 / pi) * 2 / 0.6745;
}

stroke_odds a_probabilities(planner_state& plan, char x, char next_letter,
                            const croquet_placement& placement) {
    stroke_odds out;
    const bool croquet = is_croquet_letter(x);
    if (croquet) out.nowhere_to_go = placement.status == no_placement;
    const odds result =
        croquet ? croquet_odds(plan, x, placement) : single_ball_odds(plan, x, next_letter, out);
    out.pd = static_cast<float>(result.pd);
    out.ps = static_cast<float>(result.ps);
    return out;
}

}  // namespace tavelin
