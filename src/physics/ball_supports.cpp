#include "physics/ball_supports.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/object_name.h"
#include "physics/contacts.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/off_lawn.h"
#include "physics/pressing.h"
#include "physics/stroke_log.h"
#include "physics/touching.h"
#include "physics/vector3.h"

namespace tavelin {

namespace {

vector3 level(vector3 a) {
    return {a.x, a.y, 0};
}
double determinant(vector3 a, vector3 b, vector3 c) {
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
           a.z * (b.x * c.y - b.y * c.x);
}

constexpr vector3 up{0, 0, 1};
// The part of a ball's weight its supports may leave unbalanced, by rounding alone, and it still
// rests on them.
constexpr double balance_tolerance = 1e-9;
// The part that the pushes of the bodies it touches as it comes down may leave unbalanced, as far
// as the steps of its descent find them, and it may rest on them.
constexpr double descent_balance_tolerance = 1e-6;
// A ball beneath another holds it up: its top lies below the other's centre, so that the line of
// their centres rises to the other at least this steeply (the sine of 30 degrees).  A ball that
// meets the side of a ball lower down glances off it.
constexpr double beneath_slope = 0.5;
// yd: a body that lies no further than this from a ball touches it: the rounding of the contacts
// that set balls touching is far smaller.
constexpr double touching_tolerance = 1e-9;
// Of a ball's radius: the step by which a ball let down over its supports is lowered, which is
// also how near a body must come to touch it there.
constexpr double descent_step_share = 1.0 / 64;
// Of the contact distance, squared: a resting place is found once it misses each of its supports
// by no more than the rounding of positions some yards from the lawn's corner.
constexpr double resting_place_tolerance = 1e-12;
// Two bodies' normals at a ball share its weight in one way only as far as they are from parallel
// (one less the square of their cosine), and three as far as they are from lying in one plane
// (the determinant of the three): nearer, they bear on it as fewer would, and hold it in no one
// place.
constexpr double independent_normals = 1e-12;
// Of a descent step: a ball let down that moves less than this in a step is held where it is.
constexpr double held_in_descent_share = 1e-3;

// A ball, or the peg or an upright, which stand upright: a ball meets them level, at any height.
struct body {
    vector3 centre;
    vector3 velocity;
    double contact;  // centre distance at contact with the ball that settles
    bool standing;
    supporting_body id;

    double distance_to(vector3 p) const {
        return length_of(standing ? level(p - centre) : p - centre);
    }
    vector3 normal_towards(vector3 p) const {
        const vector3 d = standing ? level(p - centre) : p - centre;
        return (1 / length_of(d)) * d;
    }
    // Its contact distance with a ball lying on the lawn, measured level.
    double level_contact() const {
        if (standing) return contact;
        const double square = contact * contact - centre.z * centre.z;
        return square > 0 ? std::sqrt(square) : 0;
    }
};

// Everything on the lawn besides the ball that settles, at the time it settles.
struct scene {
    std::array<body, 16> bodies;
    int count = 0;
    per_ball<bool> on_the_lawn{};  // not in the air: it may hold a ball up
};

vector3 position_of(const motion_record& r) {
    return {r.x, r.y, r.z};
}

// Ball k's state at time t: an event ball's in its event record, every other's from its last.
motion_record state_of(int k, int a, int other, double t) {
    if (k == a || k == other) return own_record(k);
    const auto& r = last_record(k);
    return r.moving() ? state_at(r, t) : r;
}

scene scene_about(int a, int other, double t, bool at_event) {
    scene s;
    const double R = gs.equipment_dimensions.ball_radius;
    for (int k = 1; k <= 4; ++k) {
        if (k == a || gs.ball_state.ball_status[k] != in_play) continue;
        const auto r = at_event ? state_of(k, a, other, t) : last_record(k);
        s.on_the_lawn[k] = r.z == 0;
        s.bodies[s.count++] = {position_of(r), {r.vx, r.vy, r.vz}, 2 * R, false, {k, 0}};
    }
    for (int k = 0, n = contact_object_count(); k < n; ++k) {
        const auto o = contact_object(k);
        s.bodies[s.count++] = {{o.x, o.y, 0}, {}, R + o.radius, true, {0, o.event_type}};
    }
    return s;
}

// Whether p lies at least `clearance` clear of every body of the scene (a negative clearance lets
// it touch them within the rounding).
bool clear_of_everything(const scene& s, vector3 p, double clearance) {
    for (int k = 0; k < s.count; ++k) {
        if (s.bodies[k].distance_to(p) < s.bodies[k].contact + clearance) return false;
    }
    return true;
}

// A place at rest on supports touches them, and may touch the other bodies about it.
bool clear_to_rest(const scene& s, vector3 p) {
    return clear_of_everything(s, p, -rounding_overlap);
}

// A ball set down on the lawn moves off from there: it is set down clear of every body, so that
// nothing finds it hitting what it has just left.
bool clear_to_set_down(const scene& s, vector3 p) {
    return clear_of_everything(s, p, set_down_clearance / 2);
}

// The share of a ball's weight (upwards, as a unit) that pushes along the normals carry: the
// least squares fit of `up` by positive multiples of at most three of them.
struct weight_shares {
    std::array<double, 6> share{};
    vector3 unbalanced = up;
};

weight_shares share_the_weight(const std::array<vector3, 6>& n, int count) {
    weight_shares best;
    double least = 1;
    const auto offer = [&](std::array<int, 3> used, std::array<double, 3> shares, int m) {
        vector3 fit;
        for (int k = 0; k < m; ++k) {
            if (!(shares[k] > 0)) return;
            fit = fit + shares[k] * n[used[k]];
        }
        const vector3 rest = up - fit;
        const double left = length_of(rest);
        if (!(left < least)) return;
        least = left;
        best = weight_shares{};
        best.unbalanced = rest;
        for (int k = 0; k < m; ++k) best.share[used[k]] = shares[k];
    };
    for (int i = 0; i < count; ++i) {
        offer({i, 0, 0}, {n[i].z, 0, 0}, 1);
        for (int j = i + 1; j < count; ++j) {
            const double c = dot(n[i], n[j]);
            const double det = 1 - c * c;
            if (det > independent_normals) {
                offer({i, j, 0}, {(n[i].z - c * n[j].z) / det, (n[j].z - c * n[i].z) / det, 0}, 2);
            }
            for (int k = j + 1; k < count; ++k) {
                const double d = determinant(n[i], n[j], n[k]);
                if (!(std::fabs(d) > independent_normals)) continue;
                offer({i, j, k},
                      {determinant(up, n[j], n[k]) / d, determinant(n[i], up, n[k]) / d,
                       determinant(n[i], n[j], up) / d},
                      3);
            }
        }
    }
    return best;
}

// Where a ball touching the bodies `carrying` at p0 rests on them: the lowest place at which it
// touches each of them.  Two balls hold it in the upright plane through their centres, a ball and
// the peg or an upright in the upright plane through the ball's centre and the object's axis;
// three are met together by Newton's method from p0.
bool resting_place(const std::array<const body*, 3>& carrying, int m, vector3 p0, vector3& p) {
    if (m == 1) {
        if (carrying[0]->standing) return false;
        p = carrying[0]->centre + carrying[0]->contact * up;
        return true;
    }
    if (m == 2) {
        const body* first = carrying[0];
        const body* second = carrying[1];
        if (first->standing) std::swap(first, second);
        if (first->standing) return false;
        const vector3 c1 = first->centre, c2 = second->centre;
        vector3 across;
        if (second->standing) {
            const vector3 u = level(c1 - c2);
            const double d = length_of(u);
            if (!(d > 0)) return false;
            const vector3 to_ball = (second->contact / d) * u;
            across = length_of(level(c2 + to_ball - p0)) <= length_of(level(c2 - to_ball - p0))
                         ? c2 + to_ball
                         : c2 - to_ball;
        } else {
            const vector3 d = level(c2 - c1);
            const double dd = dot(d, d);
            if (!(dd > 0)) return false;
            const double t =
                (dd + first->contact * first->contact - second->contact * second->contact) /
                (2 * dd);
            across = c1 + t * d;
        }
        const vector3 off = level(across - c1);
        const double height = first->contact * first->contact - dot(off, off);
        if (!(height > 0)) return false;
        p = {across.x, across.y, c1.z + std::sqrt(height)};
        return true;
    }
    p = p0;
    for (int step = 0; step < 30; ++step) {
        std::array<vector3, 3> rows;
        std::array<double, 3> miss;
        double worst = 0;
        for (int k = 0; k < 3; ++k) {
            const body& b = *carrying[k];
            const vector3 d = b.standing ? level(p - b.centre) : p - b.centre;
            rows[k] = 2 * d;
            miss[k] = dot(d, d) - b.contact * b.contact;
            worst = std::max(worst, std::fabs(miss[k]) / (b.contact * b.contact));
        }
        if (worst < resting_place_tolerance) return true;
        const double det = determinant(rows[0], rows[1], rows[2]);
        const double unit_det =
            det / (length_of(rows[0]) * length_of(rows[1]) * length_of(rows[2]));
        if (!(std::fabs(unit_det) > independent_normals)) return false;
        // Cramer's rule for rows . step = -miss.
        const vector3 columns[3] = {{rows[0].x, rows[1].x, rows[2].x},
                                    {rows[0].y, rows[1].y, rows[2].y},
                                    {rows[0].z, rows[1].z, rows[2].z}};
        const vector3 rhs{-miss[0], -miss[1], -miss[2]};
        p = p + vector3{determinant(rhs, columns[1], columns[2]) / det,
                        determinant(columns[0], rhs, columns[2]) / det,
                        determinant(columns[0], columns[1], rhs) / det};
        if (!std::isfinite(p.x + p.y + p.z)) return false;
    }
    return false;
}

// Whether a ball at p rests on the bodies `carrying`, their pushes carrying its whole weight.
bool carried_at(const std::array<const body*, 3>& carrying, int m, vector3 p) {
    std::array<vector3, 6> n;
    for (int k = 0; k < m; ++k) n[k] = carrying[k]->normal_towards(p);
    const auto shares = share_the_weight(n, m);
    if (length_of(shares.unbalanced) > balance_tolerance) return false;
    for (int k = 0; k < m; ++k) {
        if (!(shares.share[k] > 0)) return false;
    }
    return true;
}

// The nearest spot of the lawn to p (level), on the side of `towards` where there is one when that
// is not nought, at which a ball lying on the lawn touches one or two of the bodies near p and
// overlaps none.
bool set_down_spot(const scene& s, vector3 p, vector3 towards, vector3& spot) {
    const double R = gs.equipment_dimensions.ball_radius;
    p = level(p);
    std::array<const body*, 16> near;
    int count = 0;
    for (int k = 0; k < s.count; ++k) {
        const body& b = s.bodies[k];
        if (b.level_contact() > 0 && length_of(level(b.centre - p)) < b.level_contact() + 4 * R) {
            near[count++] = &b;
        }
    }
    struct nearest {
        double distance = std::numeric_limits<double>::infinity();
        vector3 spot;
        void offer(double d, vector3 c) {
            if (d < distance) {
                distance = d;
                spot = c;
            }
        }
    } ahead, anywhere;
    const auto offer = [&](vector3 c) {
        if (!clear_to_set_down(s, c)) return;
        const double d = length_of(c - p);
        anywhere.offer(d, c);
        if (dot(c - p, towards) > 0) ahead.offer(d, c);
    };
    for (int i = 0; i < count; ++i) {
        const vector3 ci = level(near[i]->centre);
        const double ri = near[i]->level_contact() + set_down_clearance;
        vector3 u = p - ci;
        if (!(length_of(u) > 0)) u = length_of(towards) > 0 ? towards : vector3{1, 0, 0};
        offer(ci + (ri / length_of(u)) * u);
        for (int j = i + 1; j < count; ++j) {
            const vector3 cj = level(near[j]->centre);
            const double rj = near[j]->level_contact() + set_down_clearance;
            const vector3 d = cj - ci;
            const double dd = dot(d, d);
            if (!(dd > 0)) continue;
            const double along = (dd + ri * ri - rj * rj) / (2 * dd);
            const double square = ri * ri / dd - along * along;
            if (!(square >= 0)) continue;
            const double across = std::sqrt(square);
            const vector3 mid = ci + along * d;
            const vector3 side{-d.y, d.x, 0};
            offer(mid + across * side);
            offer(mid - across * side);
        }
    }
    // Hemmed in on every side nearby: the nearest clear spot further out.
    for (double reach = 2 * R; !std::isfinite(anywhere.distance) && reach < 4; reach += R / 2) {
        for (int k = 0; k < 32; ++k) {
            const double angle = k * std::numbers::pi / 16;
            offer(p + vector3{reach * std::cos(angle), reach * std::sin(angle), 0});
        }
    }
    if (!std::isfinite(anywhere.distance)) return false;
    spot = std::isfinite(ahead.distance) ? ahead.spot : anywhere.spot;
    return true;
}

// A ball set down at spot on the lawn at time t, going on with the level velocity v and the spin
// w it had, or lying still.
motion_record on_the_lawn(vector3 spot, vector3 v, vector3 w, double t) {
    motion_record r;
    r.time = t;
    r.x = spot.x;
    r.y = spot.y;
    if (v.x == 0 && v.y == 0 && w.x == 0 && w.y == 0) return r;
    r.vx = v.x;
    r.vy = v.y;
    r.speed = std::hypot(v.x, v.y);
    r.wx = w.x;
    r.wy = w.y;
    r.wz = w.z;
    start_on_lawn(r);
    return r;
}

// The level velocity v of a ball set down on the lawn, slowed as far as it must be to leave the
// ball no more energy than it had in record r: it keeps its spin, so its motion and its height
// there pay for the motion it goes on with.  Taking away its approach to a body moving at the
// spot gives it a share of that body's velocity, which nothing pays for.
vector3 paid_for(const motion_record& r, vector3 v) {
    const double motion = dot(v, v) / 2;
    const double left =
        (r.vx * r.vx + r.vy * r.vy + r.vz * r.vz) / 2 + gs.physics_constants.gravity * r.z;
    if (!(motion > left)) return v;
    return left > 0 ? std::sqrt(left / motion) * v : vector3{};
}

// The level velocity of a ball set down at spot, less any part of v with which it would close on
// a body it touches there.
vector3 clear_velocity(const scene& s, vector3 spot, vector3 v) {
    v = level(v);
    for (int k = 0; k < s.count; ++k) {
        const body& b = s.bodies[k];
        if (b.level_contact() == 0 ||
            length_of(level(spot - b.centre)) > b.level_contact() + 2 * set_down_clearance) {
            continue;
        }
        const vector3 n = level(spot - b.centre);
        const double into = dot(v - level(b.velocity), n) / dot(n, n);
        if (into < 0) v = v - into * n;
    }
    return v;
}

bool rests_above_the_lawn(int b) {
    const auto& r = last_record(b);
    return gs.ball_state.ball_status[b] == in_play && !r.moving() && r.z > 0;
}

// Ball b's next record, with its text and log line: `words` follow the ball's name in the log and
// begin the text with a capital.
void append_record(int b, const motion_record& r, const std::string& words) {
    auto& store = gs.motion_record_store;
    const int k = ++store.last_motion_record[b];
    store.motion_records[b][k] = r;
    auto& text = store.motion_texts[b][k];
    text = words;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (view().log_is_shown()) format_event_time_text(r.time, gs.stroke_context.event_time_text);
    log_event_line({ball_name(b), " ", words});
}

template <std::size_t n>
void note_supports(supported_ball& settled, const std::array<const body*, n>& bodies, int count) {
    settled.support_count = count;
    for (int k = 0; k < count; ++k) settled.supports[k] = bodies[k]->id;
}

// Where a ball let go at p comes down to, slipping over the bodies it meets: a place where they
// hold it up, or the lawn.  Each step lowers it a little and moves it out of every body it then
// overlaps, along the line from the body's centre (level from the peg and the uprights).
struct descent {
    vector3 place;
    bool on_the_lawn = false;
};

descent descend(const scene& s, vector3 p) {
    const double step = gs.equipment_dimensions.ball_radius * descent_step_share;
    for (int k = 0; k < 20000; ++k) {
        vector3 next{p.x, p.y, std::max(0.0, p.z - step)};
        for (int pass = 0; pass < 8; ++pass) {
            bool moved = false;
            for (int b = 0; b < s.count; ++b) {
                const body& o = s.bodies[b];
                const double d = o.distance_to(next);
                if (!(d < o.contact) || !(d > 0)) continue;
                const vector3 out = o.normal_towards(next);
                const vector3 foot =
                    o.standing ? vector3{o.centre.x, o.centre.y, next.z} : o.centre;
                next = foot + o.contact * out;
                moved = true;
            }
            if (!moved) break;
        }
        if (next.z <= 0) return {{next.x, next.y, 0}, true};
        if (length_of(next - p) < step * held_in_descent_share) return {next, false};
        p = next;
    }
    return {p, false};
}

// The bodies that lie within `near` of a ball at p.
int bodies_within(const scene& s, vector3 p, double near, std::array<const body*, 6>& found) {
    int count = 0;
    for (int k = 0; k < s.count && count < 6; ++k) {
        if (s.bodies[k].distance_to(p) - s.bodies[k].contact <= near) found[count++] = &s.bodies[k];
    }
    return count;
}

// The bodies touching a ball at p, as far as the steps of a descent find them.
int met_in_descent(const scene& s, vector3 p, std::array<const body*, 6>& met) {
    return bodies_within(s, p, gs.equipment_dimensions.ball_radius * descent_step_share, met);
}

// The bodies a ball at p touches.
int touching_at(const scene& s, vector3 p, std::array<const body*, 6>& touching) {
    return bodies_within(s, p, touching_tolerance, touching);
}

// Whether a ball touching one at `at` may hold it up: a ball that carries it along, on the lawn or
// in the air, pushes it on as it goes, and one slower than the least parting speed pushes would not
// part it from.
bool holds_up(bool on_the_lawn, double height, vector3 velocity, vector3 at) {
    return on_the_lawn && at.z > height && length_of(velocity) < least_parting_speed;
}

// Whether the lawn holds a ball lying on it against the level part of the push that carries
// `share` of a ball's weight along `normal`.
bool lawn_holds_against(double share, vector3 normal) {
    return share * length_of(level(normal)) <= gs.lawn_friction.mu_rolling;
}

// Where two bodies among those about a ball at p, two balls on the lawn or a ball and the peg or
// an upright, lying on either side of it so close together that it cannot pass down between them,
// would hold it up between them, clear of the lawn; none where no two do.  Two upright bodies hold
// up nothing: they only push it level.
std::optional<vector3> place_held_between(const std::array<const body*, 6>& bodies,
                                          const std::array<vector3, 6>& n, int count, vector3 p) {
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if ((bodies[i]->standing && bodies[j]->standing) ||
                !(dot(level(n[i]), level(n[j])) < 0)) {
                continue;
            }
            const std::array<const body*, 3> pair{bodies[i], bodies[j], nullptr};
            vector3 wedged;
            if (!resting_place(pair, 2, p, wedged) || !(wedged.z > 0)) continue;
            const std::array<vector3, 6> normals{bodies[i]->normal_towards(wedged),
                                                 bodies[j]->normal_towards(wedged)};
            const auto shares = share_the_weight(normals, 2);
            if (shares.share[0] > 0 && shares.share[1] > 0) return wedged;
        }
    }
    return std::nullopt;
}

// Ball a come down to p above the lawn, at time t, at rest on the bodies there if they carry its
// weight, lie still and the lawn holds them, and it has a record to spare for coming down again.
supported_ball rest_on(const scene& s, vector3 p, int a, double t) {
    if (!(gs.motion_record_store.last_motion_record[a] + 2 < last_record_index)) return {};
    std::array<const body*, 6> touching;
    const int count = met_in_descent(s, p, touching);
    std::array<vector3, 6> n;
    for (int k = 0; k < count; ++k) n[k] = touching[k]->normal_towards(p);
    const auto shares = share_the_weight(n, count);
    if (length_of(shares.unbalanced) > descent_balance_tolerance) return {};
    std::array<const body*, 3> carrying;
    int m = 0;
    for (int k = 0; k < count; ++k) {
        if (!(shares.share[k] > 0)) continue;
        const body& b = *touching[k];
        // A ball holds up its share only as far as the lawn holds it against the level part of the
        // push; one that rolls gives way.
        if (!b.standing &&
            (length_of(b.velocity) > 0 || !lawn_holds_against(shares.share[k], n[k]))) {
            return {};
        }
        carrying[m++] = &b;
    }
    vector3 place;
    if (m == 0 || !resting_place(carrying, m, p, place) || !(place.z > 0) ||
        !clear_to_rest(s, place) || !carried_at(carrying, m, place)) {
        return {};
    }
    supported_ball settled;
    settled.ball = a;
    settled.kind = supported_ball::outcome::rests;
    note_supports(settled, carrying, m);
    settled.state.time = t;
    settled.state.x = place.x;
    settled.state.y = place.y;
    settled.state.z = place.z;
    return settled;
}

}  // namespace

double settling_reach() {
    const auto p = current_lawn_physics();
    return 2 * std::numbers::sqrt2 * p.R + p.g * parting_time * parting_time;
}

supported_ball settle_on_supports(int a, int other, double t) {
    const auto p = current_lawn_physics();
    const auto& r = own_record(a);
    const vector3 at = position_of(r);
    // The height a ball falls in the parting time: bodies nearer than that it comes down on before
    // the pushes would have parted it from those it touches.
    const double within = p.g * parting_time * parting_time / 2;
    // The other ball of the event touches it: most often it is what rules out its supports.
    if (other > 0) {
        const auto& o = own_record(other);
        if (!holds_up(o.z == 0, o.z, {o.vx, o.vy, o.vz}, at)) return {};
    }
    const scene s = scene_about(a, other, t, true);
    std::array<const body*, 6> supports;
    std::array<vector3, 6> n;
    int count = 0;
    bool touches_a_ball = false;
    bool on_a_ball_beneath = false;
    for (int k = 0; k < s.count && count < 6; ++k) {
        const body& b = s.bodies[k];
        const double gap = b.distance_to(at) - b.contact;
        if (gap > within) continue;
        if (!b.standing && !holds_up(s.on_the_lawn[b.id.ball], b.centre.z, b.velocity, at)) {
            return {};
        }
        supports[count] = &b;
        n[count] = b.normal_towards(at);
        if (!b.standing && gap <= touching_tolerance) {
            touches_a_ball = true;
            if (n[count].z >= beneath_slope) on_a_ball_beneath = true;
        }
        ++count;
    }
    // Only a ball that has come down on balls beneath it may settle: on top of one, or into the
    // groove between two bodies that hold it up (two balls, or a ball and the peg or an upright),
    // where it would otherwise rattle from side to side until its records run out.  The side of
    // a ball, the peg and an upright it glances off.  A ball lower than the height it falls in the
    // parting time lands before the pushes would part it again, and the lawn catches it, unless a
    // groove holds it clear of the lawn.
    const bool low = !(at.z > within);
    const auto groove =
        touches_a_ball ? place_held_between(supports, n, count, at) : std::optional<vector3>{};
    if ((low || !on_a_ball_beneath) && !groove) return {};
    // The ball's motion across its supports, its approach to each taken away: it comes to rest
    // on them, or rides on them while it rolls off, only when it moves slowly over them.  In a
    // groove its way down to where the two hold it is an approach too, however steep the sides:
    // there it meets both at once.
    vector3 v{r.vx, r.vy, r.vz};
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 0; k < count; ++k) {
            const double into = dot(v - supports[k]->velocity, n[k]);
            if (into < 0) v = v - into * n[k];
        }
    }
    if (groove) {
        const vector3 down_the_groove = *groove - at;
        const double way = length_of(down_the_groove);
        const double into = way > 0 ? dot(v, down_the_groove) / way : 0;
        if (into > 0) v = v - (into / way) * down_the_groove;
    }
    for (int k = 0; k < count; ++k) {
        if (length_of(v - supports[k]->velocity) > p.g * parting_time) return {};
    }
    // It comes down from where its motion over its supports takes it in the parting time.
    vector3 carried;
    for (int k = 0; k < count; ++k) carried = carried + (1.0 / count) * supports[k]->velocity;
    const auto down = descend(s, at + parting_time * level(v - carried));
    const double reach = settling_reach();
    if (!down.on_the_lawn) {
        if (auto rest = rest_on(s, down.place, a, t);
            rest.kind != supported_ball::outcome::none &&
            length_of(position_of(rest.state) - at) <= reach) {
            return rest;
        }
    }
    // Supports that leave its weight unbalanced, or give way under it, let it down over their
    // side: where it slides down to, or beside them on the side its own motion takes it to.
    vector3 spot = down.place;
    if (!down.on_the_lawn || !clear_to_set_down(s, spot)) {
        std::array<const body*, 6> held_by;
        const int held_count = met_in_descent(s, down.place, held_by);
        std::array<vector3, 6> normals;
        for (int k = 0; k < held_count; ++k) normals[k] = held_by[k]->normal_towards(down.place);
        const vector3 unbalanced = share_the_weight(normals, held_count).unbalanced;
        if (!set_down_spot(s, down.place, level(v - p.g * parting_time * unbalanced), spot)) {
            return {};
        }
    }
    // Beyond the reach of its supports the pushes let it down as they would.
    if (length_of(spot - at) > reach) return {};
    supported_ball settled;
    settled.ball = a;
    settled.kind = supported_ball::outcome::rolls_off;
    std::array<const body*, 6> touching;
    note_supports(settled, touching, touching_at(s, at, touching));
    settled.state =
        on_the_lawn(spot, paid_for(r, clear_velocity(s, spot, v)), {r.wx, r.wy, r.wz}, t);
    settled.goes_off = off_line_beyond(spot.x, spot.y);
    return settled;
}

void drop_balls_whose_supports_move(double t) {
    const double touching = 2 * gs.equipment_dimensions.ball_radius + touching_tolerance;
    for (int b = 1; b <= 4; ++b) {
        if (!rests_above_the_lawn(b)) continue;
        const vector3 at = position_of(last_record(b));
        for (int k = 1; k <= 4; ++k) {
            const auto& r = last_record(k);
            if (k == b || gs.ball_state.ball_status[k] != in_play || !r.moving()) continue;
            if (length_of(position_of(state_at(r, t)) - at) > touching) continue;
            motion_record falls = last_record(b);
            falls.time = t;
            falls.status = airborne;
            falls.az = -gs.physics_constants.gravity;
            append_record(b, falls, "falls as " + ball_name(k) + " moves");
            break;
        }
    }
}

void roll_resting_balls_off() {
    for (int b = 1; b <= 4; ++b) {
        if (!rests_above_the_lawn(b)) continue;
        double end = 0;
        for (int k = 1; k <= 4; ++k) end = std::max(end, last_record(k).time);
        const auto& r = last_record(b);
        const vector3 at = position_of(r);
        const scene s = scene_about(b, 0, end, false);
        supported_ball settled;
        settled.ball = b;
        settled.kind = supported_ball::outcome::rolls_off;
        std::array<const body*, 6> touching;
        note_supports(settled, touching, touching_at(s, at, touching));
        vector3 spot;
        if (!set_down_spot(s, at, {}, spot)) continue;
        own_record(b) = on_the_lawn(spot, {}, {}, end);
        settled.goes_off = off_line_beyond(spot.x, spot.y);
        report_settled(settled);
        ++gs.motion_record_store.last_motion_record[b];
    }
}

void report_settled(const supported_ball& settled) {
    if (settled.kind == supported_ball::outcome::none) return;
    const bool rests = settled.kind == supported_ball::outcome::rests;
    const std::string names = support_names(settled);
    if (view().log_is_shown()) {
        format_event_time_text(own_record(settled.ball).time, gs.stroke_context.event_time_text);
    }
    log_event_line({ball_name(settled.ball), rests ? " comes to rest on " : " rolls off ", names});
    own_text(settled.ball) = (rests ? "Comes to rest on " : "Rolls off ") + names;
    if (settled.goes_off != 0) handle_goes_off(settled.ball, settled.goes_off);
}

std::string support_names(const supported_ball& settled) {
    std::string names;
    for (int k = 0; k < settled.support_count; ++k) {
        if (k > 0) names += k + 1 == settled.support_count ? " and " : ", ";
        const auto& s = settled.supports[k];
        names += s.ball > 0 ? ball_name(s.ball) : object_name(s.object_event - peg_contact);
    }
    return names;
}

}  // namespace tavelin
