#include "physics/contacts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>

#include "foundation/angles.h"
#include "foundation/number_text.h"
#include "physics/contact_solvers.h"
#include "physics/event_records.h"
#include "physics/stroke_log.h"
#include "physics/touching.h"

namespace tavelin {

namespace {

constexpr double upright_margin = 1e-12;    // yd a path must pass inside an upright
constexpr double reported_overlap = -1e-6;  // yd
// yd: far beyond the rounding of the heading's line (about 1e-14 yd when it runs north-south,
// where its slope is huge), so that no object the heading would find is screened out.
constexpr double line_screening_margin = 1e-9;
// yd: a gap that the path's bound leaves open by more than this stays open in the solver too,
// whose distances from the expanded polynomial round off at about 1e-12 yd.
constexpr double path_margin = 1e-9;
constexpr double pi = std::numbers::pi;

// The solver gives a contact that does not come within the interval searched as the interval's
// length or more: no contact, though the interval's start added to it may round to less than the
// best time found so far, which it would then wrongly displace.
bool met_within(double t, double limit) {
    return t < limit;
}

// The fastest a ball moves from the start of its record r until t, no later than the end of the
// record's phase: its velocity changes at a constant rate, so its speed is highest at one end.
// No speed fixed in advance bounds every ball: the longest stroke, of 15 yd/s, is offered in
// whole yards, which on the slowest lawn lets a ball leave more than a tenth faster, and a
// shooting error lengthens any stroke.
double fastest_speed(const motion_record& r, double t) {
    const double d = t - r.time;
    const vector3 then{r.vx + r.ax * d, r.vy + r.ay * d, r.vz + r.az * d};
    const vector3 now{r.vx, r.vy, r.vz};
    return std::sqrt(std::max(dot(now, now), dot(then, then)));
}

// Whether a body at p from another, moving with velocity w and a constant acceleration of size
// a, can come within `contact` of it in the time h.  Its path keeps within a h^2 / 2 of the
// straight path p + w t, whose nearest approach in that time is now, at h, or on the way, where
// it is the distance of the line from the other body; a body that cannot come near it is left to
// no solver.
bool may_come_within(const vector3& p, const vector3& w, double a, double h, double contact) {
    const double reach = contact + a * h * h / 2 + path_margin;
    const double limit = reach * reach;
    const double pw = dot(p, w), ww = dot(w, w), pp = dot(p, p);
    if (pw >= 0) return !(pp > limit);
    if (-pw >= h * ww) {
        const vector3 then{p.x + w.x * h, p.y + w.y * h, p.z + w.z * h};
        return !(dot(then, then) > limit);
    }
    // |p|^2 - (p.w)^2 / |w|^2 without the division.
    return !(pp * ww - pw * pw > limit * ww);
}

// The objects, by their centres and radii, that pass the test `near` (bit k for object k): every
// object is tested, without a branch, and only the few near a ball's path are looked at further.
template <class Near>
unsigned objects_where(Near near) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& lawn = gs.lawn_geometry;
    const auto& course = gs.course;
    unsigned found = near(lawn.lawn_width / 2, lawn.lawn_length / 2, sizes.peg_radius) ? 1 : 0;
    for (int k = 1, n = contact_object_count(); k < n; ++k) {
        found |= static_cast<unsigned>(
                     near(course.upright_x[k], course.upright_y[k], sizes.upright_radius))
                 << k;
    }
    return found;
}

// A sliding ball follows a parabola: its distance from the object is found by the solver, for
// an object that the ball's path can bring it to before the best time found so far.  No gap
// closes faster than the ball moves, so the objects beyond its reach in the time left are ruled
// out together first, by their squared distances.
void sliding_contacts(const motion_record& r, const lawn_physics& p, event_candidate& best, int b) {
    const double speed = fastest_speed(r, best.time);
    const double reach = 2 * p.R + speed * (best.time - r.time) + path_margin;
    unsigned near = objects_where([&](double x, double y, double) {
        const double dx = r.x - x, dy = r.y - y;
        return dx * dx + dy * dy < reach * reach;
    });
    const double a = std::sqrt(r.ax * r.ax + r.ay * r.ay);
    for (; near != 0; near &= near - 1) {
        const auto o = contact_object(std::countr_zero(near));
        const double dx = r.x - o.x;
        const double dy = r.y - o.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double limit = best.time - r.time;
        if (!(d - 2 * p.R < speed * limit)) continue;
        if (!may_come_within({dx, dy, 0}, {r.vx, r.vy, 0}, a, limit, p.R + o.radius)) continue;
        const double t =
            quartic((r.ax * r.ax + r.ay * r.ay) / 4, r.ax * r.vx + r.ay * r.vy,
                    dx * r.ax + dy * r.ay + r.vx * r.vx + r.vy * r.vy, 2 * (dx * r.vx + dy * r.vy),
                    d * d, o.radius, -p.mu_sliding * p.g, limit, std::hypot(r.vx, r.vy));
        if (met_within(t, limit)) best.offer(r.time + t, o.event_type, b);
    }
}

// Whether a ball moving with the level velocity (vx, vy) closes on a body (dx, dy) from it by more
// than the rounding of the direction between them: a ball touching a body and moving along it
// passes it.
bool closes_on(double dx, double dy, double vx, double vy) {
    return dx * vx + dy * vy > grazing_share * std::hypot(dx, dy) * std::hypot(vx, vy);
}

// The line of a ball's travel by its heading: the slope and intercept from which the distance
// to go is found.
struct heading_line {
    double theta, m, c;

    explicit heading_line(const motion_record& r)
        : theta(arctan(r.vx, r.vy)), m(std::tan(pi / 2 - theta)), c(r.y - r.x * m) {}
};

// A ball in the air or rolling keeps its line: the object is met where the line comes within the
// contact distance of its centre.
void straight_line_contacts(const motion_record& r, const lawn_physics& p, event_candidate& best,
                            int b) {
    const bool in_air = r.motion_status() == airborne;
    // A ball with no way across the lawn reaches nothing.
    if (r.vx == 0 && r.vy == 0) return;
    const double v_across = std::sqrt(r.vx * r.vx + r.vy * r.vy);
    const double ux = r.vx / v_across, uy = r.vy / v_across;
    // Along the unit vector of travel an object's distance from the line is a cross product and
    // its distance ahead a dot product: without trigonometry or a branch they rule out every
    // object clearly off the path or behind the ball, nearly all of them.
    unsigned near = objects_where([&](double x, double y, double radius) {
        const double dx = x - r.x, dy = y - r.y;
        const bool off_path = std::fabs(dx * uy - dy * ux) > radius + p.R + line_screening_margin;
        const bool behind = dx * ux + dy * uy < -line_screening_margin;
        return !(off_path | behind);
    });
    const double v = in_air ? v_across : r.speed;
    const double deceleration = p.mu_rolling * p.g;
    const double reach = in_air ? 1000 : v * v / (2 * deceleration);
    std::optional<heading_line> line;
    for (; near != 0; near &= near - 1) {
        const auto o = contact_object(std::countr_zero(near));
        const double contact = o.radius + p.R;
        // An object on or near the path is decided and timed by the heading, as it always has
        // been, so that the screening changes no time found.
        if (!line) line.emplace(r);
        double delta = bearing_angle(r.x, r.y, o.x, o.y) - line->theta;
        if (delta > pi) {
            delta -= 2 * pi;
        } else if (delta <= -pi) {
            delta += 2 * pi;
        }
        if (!(std::fabs(delta) < pi / 2)) continue;
        const double e =
            std::fabs(line->m * o.x - o.y + line->c) / std::sqrt(line->m * line->m + 1);
        if (!(e < (o.upright ? contact - upright_margin : contact))) continue;
        double s =
            std::cos(delta) * std::sqrt((r.x - o.x) * (r.x - o.x) + (r.y - o.y) * (r.y - o.y)) -
            std::sqrt(contact * contact - e * e);
        if (!(s < reach)) continue;
        // A ball already touching the object meets it at once when it moves into it; one that
        // moves along it or away from it passes it.
        if (s < 0) {
            if (!closes_on(o.x - r.x, o.y - r.y, r.vx, r.vy)) continue;
            s = 0;
        }
        const double delay =
            in_air ? s / v : (v - std::sqrt(v * v - 2 * deceleration * s)) / deceleration;
        best.offer(r.time + delay, o.event_type, b);
    }
}

vector3 position_at(const motion_record& r, double t) {
    const double d = t - r.time;
    return {r.x + r.vx * d + r.ax * d * d / 2, r.y + r.vy * d + r.ay * d * d / 2,
            r.z + r.vz * d + r.az * d * d / 2};
}

vector3 velocity_at(const motion_record& r, double t) {
    const double d = t - r.time;
    return {r.vx + r.ax * d, r.vy + r.ay * d, r.vz + r.az * d};
}

// Where ball b's last record begins, and how far from there its path can take it by time t
// (unbounded when the record begins later).
struct ball_reach {
    vector3 from;
    double fastest;  // its fastest speed on the way
    double distance;
    bool bounded;
};

ball_reach reach_until(int b, double t) {
    const auto& r = last_record(b);
    const double h = t - r.time;
    const double fastest = fastest_speed(r, t);
    return {{r.x, r.y, r.z}, fastest, fastest * h, h >= 0};
}

// Whether two balls with these reaches can touch.  Most pairs lie too far apart: they are ruled
// out by where the balls' records begin, each found once for all its pairs.
bool may_touch(const ball_reach& a, const ball_reach& b) {
    if (!a.bounded || !b.bounded) return true;
    const vector3 d{a.from.x - b.from.x, a.from.y - b.from.y, a.from.z - b.from.z};
    const double reach =
        2 * gs.equipment_dimensions.ball_radius + a.distance + b.distance + path_margin;
    return dot(d, d) < reach * reach;
}

constexpr int pairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

// Offers the contact of balls i < j, which close no faster than `closing` until the best time; the
// striker, else the faster ball, is the event ball.
void offer_ball_contact(int i, int j, double closing, event_candidate& best) {
    const auto& ri = last_record(i);
    const auto& rj = last_record(j);
    const double te = std::max(ri.time, rj.time);
    if (te > best.time) {
        show_stroke_message("te>tem", platform::icon::none);
        return;
    }
    const double R = gs.equipment_dimensions.ball_radius;
    const double limit = best.time - te;
    const auto at_i = position_at(ri, te);
    const auto at_j = position_at(rj, te);
    const double px = at_i.x - at_j.x, py = at_i.y - at_j.y, pz = at_i.z - at_j.z;
    const double d2 = px * px + py * py + pz * pz;
    // No gap closes faster than the two balls move together: a pair too far apart to meet in the
    // time left is ruled out by its squared distance before its motion is found.
    const double reach = 2 * R + closing * limit + path_margin;
    if (!(d2 < reach * reach) && !(d2 < 4 * R * R)) return;
    const double d = std::sqrt(d2);
    if (d - 2 * R < reported_overlap) {
        show_stroke_message(
            ball_name(i) + " and " + ball_name(j) + " overlap by " + number_text(d - 2 * R),
            platform::icon::none);
    }
    if (!(d - 2 * R < closing * limit)) return;
    const auto vi = velocity_at(ri, te);
    const auto vj = velocity_at(rj, te);
    const double wx = vi.x - vj.x, wy = vi.y - vj.y, wz = vi.z - vj.z;
    const double ax = ri.ax - rj.ax, ay = ri.ay - rj.ay, az = ri.az - rj.az;
    const double a2 = ax * ax + ay * ay + az * az;
    if (!may_come_within({px, py, pz}, {wx, wy, wz}, std::sqrt(a2), limit, 2 * R)) return;
    // The relative acceleration is known exactly, and its size bounds how fast the distance can
    // bend towards contact; a fixed bound of gravity fails when one ball flies and one slides.
    const double t = quartic(a2 / 4, ax * wx + ay * wy + az * wz,
                             ax * px + ay * py + az * pz + wx * wx + wy * wy + wz * wz,
                             2 * (px * wx + py * wy + pz * wz), d * d, R, -std::sqrt(a2), limit,
                             std::sqrt(wx * wx + wy * wy + wz * wz));
    if (!met_within(t, limit) || !best.offer(te + t, ball_contact, i, j)) return;
    if (ri.speed < rj.speed) std::swap(best.ball, best.other_ball);
    const int striker = gs.turn_state.striker;
    if (j == striker) {
        best.ball = j;
        best.other_ball = i;
    }
    if (i == striker) {
        best.ball = i;
        best.other_ball = j;
    }
}

}  // namespace

void object_contact_candidates(int b, event_candidate& best) {
    const auto& r = last_record(b);
    const auto p = current_lawn_physics();
    if (r.motion_status() == sliding) {
        sliding_contacts(r, p, best, b);
    } else {
        straight_line_contacts(r, p, best, b);
    }
}

double object_search_horizon(int b, const event_candidate& best) {
    return last_record(b).motion_status() == sliding ? best.time : no_event_time;
}

void set_touching(int i, int j) {
    auto& store = gs.motion_record_store;
    auto& ri = store.motion_records[i][store.last_motion_record[i] + 1];
    auto& rj = store.motion_records[j][store.last_motion_record[j] + 1];
    const auto step = step_to_touching({ri.x, ri.y, ri.z}, {rj.x, rj.y, rj.z},
                                       2 * gs.equipment_dimensions.ball_radius);
    if (!step) return;
    // Each ball moves half the overlap along the line of centres.
    ri.x += step->x / 2;
    ri.y += step->y / 2;
    ri.z += step->z / 2;
    rj.x -= step->x / 2;
    rj.y -= step->y / 2;
    rj.z -= step->z / 2;
}

void set_touching_object(int b, int event_type) {
    auto& r = own_record(b);
    const auto o = contact_object(event_type - peg_contact);
    const auto step = step_to_touching({r.x, r.y, 0}, {o.x, o.y, 0},
                                       gs.equipment_dimensions.ball_radius + o.radius);
    if (!step) return;
    // The object stands: the ball moves the whole overlap out across the lawn.
    r.x += step->x;
    r.y += step->y;
}

void ball_contact_candidates(const per_ball<bool>& moving, event_candidate& best) {
    // The balls in play, and those moving (bit b for ball b): with one ball on the lawn there is
    // no pair to look at.
    unsigned playing = 0, moves = 0;
    for (int b = 1; b <= 4; ++b) {
        if (gs.ball_state.ball_status[b] == in_play) playing |= 1u << b;
        if (moving[b]) moves |= 1u << b;
    }
    if (std::popcount(playing) < 2) return;
    // Each ball's reach is found once, for all its pairs: the contacts found on the way only bring
    // the best time sooner, so it holds for them all, and its fastest speed bounds how fast its
    // pairs close.
    per_ball<ball_reach> reach;
    for (int b = 1; b <= 4; ++b) {
        if (playing & 1u << b) reach[b] = reach_until(b, best.time);
    }
    for (const auto& pair : pairs) {
        const int i = pair[0], j = pair[1];
        const unsigned both = 1u << i | 1u << j;
        if ((playing & both) != both || (moves & both) == 0) continue;
        const auto& reach_i = reach[i];
        const auto& reach_j = reach[j];
        if (may_touch(reach_i, reach_j)) {
            offer_ball_contact(i, j, reach_i.fastest + reach_j.fastest, best);
        }
    }
}

}  // namespace tavelin
