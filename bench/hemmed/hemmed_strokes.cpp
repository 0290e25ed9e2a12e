#include "hemmed/hemmed_strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "foundation/friction_conversion.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "foundation/number_text.h"
#include "main_window/lawn_setup.h"
#include "physics/free_motion.h"
#include "physics/simulate_stroke.h"
#include "physics/stroke_start.h"
#include "support/stroke_setup.h"
#include "support/test_lawns.h"

namespace tavelin::probe {

namespace {

constexpr double pi = std::numbers::pi;
using generator = std::mt19937_64;

double uniform(generator& g, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(g);
}
double log_uniform(generator& g, double low, double high) {
    return std::exp(uniform(g, std::log(low), std::log(high)));
}
bool chance(generator& g, double p) {
    return uniform(g, 0, 1) < p;
}
int pick(generator& g, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(g);
}

// Two lawns of the same coefficients, whatever their longest stroke.
bool same_friction(const lawn_friction& a, const lawn_friction& b) {
    return std::abs(a.mu_sliding - b.mu_sliding) < 1e-9 &&
           std::abs(a.mu_rolling - b.mu_rolling) < 1e-9;
}

double R() {
    return gs.equipment_dimensions.ball_radius;
}
double gravity() {
    return gs.physics_constants.gravity;
}

struct point {
    double x = 0, y = 0;
};
point operator+(point a, point b) {
    return {a.x + b.x, a.y + b.y};
}
point operator-(point a, point b) {
    return {a.x - b.x, a.y - b.y};
}
point operator*(double k, point a) {
    return {k * a.x, k * a.y};
}
double length(point a) {
    return std::hypot(a.x, a.y);
}
point unit(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
point across(point u) {
    return {-u.y, u.x};
}
// The compass bearing of the way from a to b, as a stroke is aimed.
double bearing(point from, point to) {
    return std::atan2(to.x - from.x, to.y - from.y);
}

point upright(int u) {
    return {gs.course.upright_x[u], gs.course.upright_y[u]};
}
point peg() {
    return {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2};
}
point hoop(int h) {
    return {gs.course.hoop_x[h], gs.course.hoop_y[h]};
}
point ball(int b) {
    return {gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]};
}

void lay(int b, point p) {
    testing::place_ball(b, p.x, p.y);
}

// Whether ball 1 centred over p at height z (its record's z) lies clear of every ball in play
// and of the peg and the uprights, and wholly inside the boundary.
bool clear_spot(point p, double z) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& lawn = gs.lawn_geometry;
    constexpr double margin = 1e-6;
    if (p.x < R() || p.y < R() || p.x > lawn.lawn_width - R() || p.y > lawn.lawn_length - R())
        return false;
    for (int b = 2; b <= 4; ++b) {
        if (gs.ball_state.ball_status[b] != in_play) continue;
        if (std::hypot(p.x - ball(b).x, p.y - ball(b).y, z) < 2 * R() + margin) return false;
    }
    if (length(p - peg()) < R() + sizes.peg_radius + margin) return false;
    for (int u = 1; u <= 12; ++u) {
        if (length(p - upright(u)) < R() + sizes.upright_radius + margin) return false;
    }
    return true;
}

// Ball 1's first record: still where it lies, at height z and at rest, for the kind to set going.
motion_record& lay_striker(point p, double z = 0) {
    lay(1, p);
    write_resting_records();
    auto& r = gs.motion_record_store.motion_records[1][0];
    r.z = z;
    return r;
}

// Let go from rest in the air over p.
void let_down(point p, double z) {
    auto& r = lay_striker(p, z);
    r.status = airborne;
    r.az = -gravity();
}

// Struck along the lawn from `from` at `to`, to go `beyond` yards further than the distance
// between them, as far as the lawn allows.
void roll(point from, point to, double beyond) {
    lay_striker(from);
    const double strength = std::min(length(to - from) + beyond, gs.lawn_friction.max_hit_distance);
    testing::strike_ball(1, strength, bearing(from, to));
}

// Struck at the jump angle (degrees) from `from` to come down on the lawn at `to`.
void jump(point from, point to, double angle) {
    lay_striker(from);
    const double a = angle * pi / 180;
    const double speed = std::sqrt(gravity() * length(to - from) / std::sin(2 * a));
    start_single_ball(1, speed, bearing(from, to), angle, testing::maximum_jump_angle);
}

// A spot a yard or two from p, on the way `away` (an angle) from it, turned by up to `spread`
// radians either side, clear of everything (or, when none is found, two yards straight away).
point start_near(generator& g, point p, double away, double spread) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const double d = std::min(uniform(g, 1, 2), 0.6 * gs.lawn_friction.max_hit_distance);
        const point from = p + d * unit(away + uniform(g, -spread, spread));
        if (clear_spot(from, 0)) return from;
    }
    return p + 2 * unit(away);
}

// How much further than the gap a rolled ball is struck to go: mostly gently, now and then hard.
double roll_beyond(generator& g) {
    return chance(g, 0.8) ? uniform(g, -0.1, 0.8) : uniform(g, 0.8, 6);
}

// A gap a ball cannot pass between: the two bodies' centres a and b, and over m, at height z,
// a ball touches both (in the jaws of a hoop, m is the hoop's middle on the lawn).
struct gap {
    point a, b, m;
    double z = 0;
    point along() const { return (1 / length(b - a)) * (b - a); }
};

// The gap between the surfaces: mostly anywhere from half a radius to just short of a ball's
// width, half the time within the last tenth, where hemmed balls rattled longest.
double surface_gap(generator& g) {
    return (chance(g, 0.5) ? uniform(g, 0.5, 1.99) : uniform(g, 1.8, 1.99)) * R();
}

// A spot of the lawn away from the hoops and the peg, with room about it.
point open_spot(generator& g) {
    const auto& lawn = gs.lawn_geometry;
    return {uniform(g, 0.15, 0.35) * lawn.lawn_width, uniform(g, 0.38, 0.62) * lawn.lawn_length};
}

// Ball 2 at the surface gap from a fixed body of that radius centred at c, on a side away from
// what stands near it, and the spot where a ball touches both.
gap beside_fixed_body(generator& g, point c, double radius, double away) {
    const double s = surface_gap(g);
    const point u = unit(away + uniform(g, -1.4, 1.4));
    lay(2, c + (radius + s + R()) * u);
    return {c, ball(2), c + (radius + R()) * u, std::sqrt(4 * R() * R() - s * s)};
}

gap between_two_balls(generator& g) {
    const double s = surface_gap(g);
    const point a = open_spot(g), u = unit(uniform(g, 0, 2 * pi));
    lay(2, a);
    lay(3, a + (2 * R() + s) * u);
    const double half = R() + s / 2;
    return {a, ball(3), a + half * u, std::sqrt(4 * R() * R() - half * half)};
}

gap between_ball_and_upright(generator& g) {
    const int u = pick(g, 1, 12);
    const int partner = u % 2 == 1 ? u + 1 : u - 1;
    const point c = upright(u), out = c - upright(partner);
    return beside_fixed_body(g, c, gs.equipment_dimensions.upright_radius,
                             std::atan2(out.y, out.x));
}

gap between_ball_and_peg(generator& g) {
    return beside_fixed_body(g, peg(), gs.equipment_dimensions.peg_radius, uniform(g, 0, 2 * pi));
}

gap in_the_jaws(generator& g) {
    const int h = pick(g, 1, 6);
    return {upright(2 * h - 1), upright(2 * h), hoop(h), 0};
}

using gap_maker = gap (*)(generator&);

// Let down from rest a little above where it would touch both, off the middle a little.  The
// jaws are wider than a ball, which comes down between them untouched from rest: there it is let
// down drifting across them towards an upright, with spin, to go from one to the other.
void let_down_into(generator& g, const gap& s, bool jaws) {
    const point u = s.along(), n = across(u);
    const double slack = jaws ? gs.equipment_dimensions.hoop_clearance_width / 2 : 0.25 * R();
    point p = s.m;
    double z = s.z + 0.05 * R();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const point q =
            s.m + uniform(g, -slack, slack) * u + uniform(g, -1, 1) * (jaws ? 1.5 : 0.5) * R() * n;
        const double height = s.z + uniform(g, 0.01, jaws ? 1 : 0.6) * R();
        if (clear_spot(q, height)) {
            p = q;
            z = height;
            break;
        }
    }
    let_down(p, z);
    if (!jaws) return;
    auto& r = gs.motion_record_store.motion_records[1][0];
    const point drift = (chance(g, 0.5) ? 1 : -1) * log_uniform(g, 0.01, 1) * u;
    r.vx = drift.x;
    r.vy = drift.y;
    r.speed = length(drift);
    const double spin = uniform(g, 0, 3) / R();
    r.wx = uniform(g, -1, 1) * spin;
    r.wy = uniform(g, -1, 1) * spin;
    r.wz = uniform(g, -1, 1) * spin;
}

// Rolled into it from either side, across the line of the two bodies or, into the jaws, at up to
// 50 degrees to the hoop's line, aimed near its middle.
void roll_into(generator& g, const gap& s, bool jaws) {
    const point u = s.along(), n = across(u);
    const double side = chance(g, 0.5) ? 0 : pi;
    const point target = s.m + uniform(g, -1, 1) * (jaws ? 1.2 : 0.4) * R() * u;
    const point from =
        start_near(g, target, std::atan2(n.y, n.x) + side, (jaws ? 50.0 : 25.0) * pi / 180);
    roll(from, target, roll_beyond(g));
}

// Jumped in from either side to come down about its middle.
void jump_into(generator& g, const gap& s, bool jaws) {
    const point u = s.along(), n = across(u);
    const double side = chance(g, 0.5) ? 0 : pi;
    const point target = s.m + uniform(g, -0.4, 0.4) * R() * u + uniform(g, -0.6, 0.6) * R() * n;
    const point from =
        start_near(g, target, std::atan2(n.y, n.x) + side, (jaws ? 50.0 : 35.0) * pi / 180);
    const point landing = from + uniform(g, 0.85, 1.1) * (target - from);
    jump(from, landing, uniform(g, 5, testing::maximum_jump_angle));
}

template <gap_maker make, void (*enter)(generator&, const gap&, bool), bool jaws = false>
void into_gap(std::uint64_t seed) {
    generator g(seed);
    enter(g, make(g), jaws);
}

// Balls 2 to 1 + count touching one another about a spot, and ball 1 jumped from a yard or two
// away to come down on them.
template <int count>
void jump_onto(std::uint64_t seed) {
    generator g(seed);
    const point c = open_spot(g);
    const double turn = uniform(g, 0, 2 * pi);
    const double d = count == 1 ? 0 : count == 2 ? R() : 2 * R() / std::sqrt(3.0);
    for (int k = 0; k < count; ++k) lay(2 + k, c + d * unit(turn + 2 * pi * k / count));
    const point target = c + uniform(g, -0.6, 0.6) * R() * unit(uniform(g, 0, 2 * pi));
    const point from = start_near(g, target, uniform(g, 0, 2 * pi), pi);
    jump(from, from + uniform(g, 0.85, 1.1) * (target - from), uniform(g, 10, 40));
}

// Ball 1 touching upright u from the side of the unit vector `out`, sliding along it with the
// velocity v and the spin w.
void slide_along(int u, point out, point v, const std::array<double, 3>& w) {
    auto& r = lay_striker(upright(u) + (R() + gs.equipment_dimensions.upright_radius) * out);
    r.vx = v.x;
    r.vy = v.y;
    r.speed = length(v);
    r.wx = w[0];
    r.wy = w[1];
    r.wz = w[2];
    start_on_lawn(r);
}

// Along an upright, inside the jaws half the time, pressing a little into it, with random spin.
void slide_along_upright(std::uint64_t seed) {
    generator g(seed);
    const int u = pick(g, 1, 12);
    const int partner = u % 2 == 1 ? u + 1 : u - 1;
    const point inward = upright(partner) - upright(u);
    point out = (1 / length(inward)) * inward;
    if (chance(g, 0.5)) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            out = unit(uniform(g, 0, 2 * pi));
            if (clear_spot(upright(u) + (R() + gs.equipment_dimensions.upright_radius) * out, 0))
                break;
        }
    }
    const double speed = log_uniform(g, 0.05, 3);
    const point v =
        speed * (chance(g, 0.5) ? 1 : -1) * across(out) - log_uniform(g, 1e-5, 1e-1) * speed * out;
    const double spin = uniform(g, 0, 3) / R();
    slide_along(u, out, v,
                {uniform(g, -1, 1) * spin, uniform(g, -1, 1) * spin, uniform(g, -1, 1) * spin});
}

// A ball touching hoop 4's west upright from inside the jaws slides south, pressing into it a
// little, with a spin that drives it towards the east upright; on the slowest lawn with twice
// the spin.  Each contact with the west upright brought in the east one, which the simulation
// could not part beside it, until the records ran out in no time.
void zero_time_loop(std::uint64_t seed) {
    generator g(seed);
    constexpr double speed = 1.81147;
    const double k = log_uniform(g, 1e-5, 1e-2);
    const bool slowest =
        same_friction(gs.lawn_friction, testing::friction_of(testing::test_lawns[1]));
    const double f = slowest ? 2 : 1;
    slide_along(7, {1, 0}, {-k * speed, -speed}, {7.6868 * f, 5.4389 * f, -8.8394 * f});
}

// Ball 2 lies on a line (its centre on the off-line), now and then with ball 3 touching it on
// the lawn's side, and ball 1 is sent over the line beside it, now and then jumping.
void off_beside_a_ball_on_the_line(std::uint64_t seed) {
    generator g(seed);
    const auto& lawn = gs.lawn_geometry;
    const int line = pick(g, 0, 3);  // west, east, south, north
    const double extent = line < 2 ? lawn.lawn_length : lawn.lawn_width;
    // The lawn's point `a` along the line and `in` inside it.
    const auto at = [&](double a, double in) -> point {
        switch (line) {
            case 0:
                return {in, a};
            case 1:
                return {lawn.lawn_width - in, a};
            case 2:
                return {a, in};
            default:
                return {a, lawn.lawn_length - in};
        }
    };
    const double a = uniform(g, 3, extent - 3);
    lay(2, at(a, lawn.off_margin));
    if (chance(g, 0.5)) {
        const double turn = uniform(g, -1.1, 1.1);
        lay(3, at(a + 2 * R() * std::sin(turn), lawn.off_margin + 2 * R() * std::cos(turn)));
    }
    const double side = chance(g, 0.5) ? 1 : -1;
    const double aim = a + side * uniform(g, 0.5, 4) * R();
    const point target = at(aim, lawn.off_margin);
    point from = at(aim, lawn.off_margin + 1 + 2 * R());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const double d = std::min(uniform(g, 1, 2), 0.6 * gs.lawn_friction.max_hit_distance);
        const double slant = uniform(g, 15, 90) * pi / 180;
        const point p = at(aim + (chance(g, 0.5) ? 1 : -1) * d * std::cos(slant),
                           lawn.off_margin + d * std::sin(slant));
        if (clear_spot(p, 0)) {
            from = p;
            break;
        }
    }
    if (chance(g, 0.25)) {
        jump(from, from + uniform(g, 1, 1.6) * (target - from), uniform(g, 5, 30));
    } else {
        roll(from, target, uniform(g, 0.1, 2));
    }
}

std::string speed_and_ratio_name(const lawn_friction& f) {
    return "speed-" + plain_number_text(f.lawn_speed) + "-ratio-" +
           plain_number_text(f.friction_ratio);
}

}  // namespace

const std::vector<probe_lawn>& probe_lawns() {
    static const std::vector<probe_lawn> lawns = [] {
        std::vector<probe_lawn> all;
        const auto add = [&all](std::string name, const lawn_friction& f) {
            for (const auto& lawn : all) {
                if (same_friction(lawn.friction, f)) return;
            }
            all.push_back({std::move(name), f});
        };
        for (const auto& lawn : testing::test_lawns) add(lawn.name, testing::friction_of(lawn));
        for (const auto& f : testing::range_end_lawns) add(speed_and_ratio_name(f), f);
        lawn_friction most;
        most.lawn_speed = 1;
        most.friction_ratio = 1.5685;
        most = worked_out_from_speed_and_ratio(most);
        add(speed_and_ratio_name(most), most);
        return all;
    }();
    return lawns;
}

const std::vector<stroke_kind>& stroke_kinds() {
    static const std::vector<stroke_kind> kinds = {
        {"let-down-between-balls", into_gap<between_two_balls, let_down_into>},
        {"rolled-between-balls", into_gap<between_two_balls, roll_into>},
        {"jumped-between-balls", into_gap<between_two_balls, jump_into>},
        {"let-down-by-upright", into_gap<between_ball_and_upright, let_down_into>},
        {"rolled-by-upright", into_gap<between_ball_and_upright, roll_into>},
        {"jumped-by-upright", into_gap<between_ball_and_upright, jump_into>},
        {"let-down-by-peg", into_gap<between_ball_and_peg, let_down_into>},
        {"rolled-by-peg", into_gap<between_ball_and_peg, roll_into>},
        {"jumped-by-peg", into_gap<between_ball_and_peg, jump_into>},
        {"let-down-in-jaws", into_gap<in_the_jaws, let_down_into, true>},
        {"rolled-into-jaws", into_gap<in_the_jaws, roll_into, true>},
        {"jumped-into-jaws", into_gap<in_the_jaws, jump_into, true>},
        {"jumped-onto-a-ball", jump_onto<1>},
        {"jumped-onto-two-balls", jump_onto<2>},
        {"jumped-onto-three-balls", jump_onto<3>},
        {"slid-along-upright", slide_along_upright},
        {"zero-time-loop", zero_time_loop},
        {"off-beside-ball-on-line", off_beside_a_ball_on_the_line},
    };
    return kinds;
}

std::string magnification_name(int index) {
    return plain_number_text(gs.display_settings.magnification_factors[index]);
}

void set_up_stroke(const stroke_setting& setting) {
    auto& options = gs.game_options;
    options.laws = association_laws;
    options.terminology = hoop_and_peg;
    options.lawn_size = full_size;
    options.hoop_clearance = setting.hoop_clearance;
    auto& display = gs.display_settings;
    display.magnification_index = setting.magnification;
    display.magnification = display.magnification_factors[setting.magnification];
    apply_game_options();
    gs.lawn_friction = setting.lawn->friction;
    update_max_distance_gauge();
    testing::clear_lawn();
    setting.kind->set_up(setting.seed);
}

std::string replay_command(const stroke_setting& setting) {
    return std::string("tavelin_hemmed_probe --only ") + setting.kind->name + " --lawn " +
           setting.lawn->name + " --clearance " + std::to_string(setting.hoop_clearance) +
           " --magnification " + magnification_name(setting.magnification) + " --seed " +
           std::to_string(setting.seed);
}

}  // namespace tavelin::probe
