#include "physics/contact_cluster_internal.h"

#include <algorithm>
#include <limits>

#include "physics/contacts.h"

namespace tavelin::contact_cluster_detail {

// How the bodies of a cluster move within the parting time: the phases of each ball, the
// contacts it may meet, and how each contact closes.

namespace {

constexpr double no_floor = -std::numeric_limits<double>::infinity();

// The level vector of the given size along (x, y), whose length is given.
space_vector level_towards(double size, double x, double y, double length) {
    if (!(length > 0)) return {};
    const double scale = size / length;
    return {scale * x, scale * y, 0};
}

// The accelerations of ball `ball` within the parting time as it goes on with the velocity v and
// the spin of record r: its weight in the air; on the lawn sliding friction against the slip of
// its contact point until natural roll, unless it rolls already, then rolling resistance, and
// none once it stops.
void note_phases(cluster_ball& ball, const motion_record& r, space_vector v, bool rolls) {
    const auto p = current_lawn_physics();
    ball.phases = 0;
    const auto phase = [&ball](double from, space_vector a) {
        ball.from[ball.phases] = from;
        ball.a[ball.phases++] = a;
    };
    const double slip_x = v.x - p.R * r.wy, slip_y = v.y + p.R * r.wx;
    double t = 0;
    if (ball.in_air) {
        phase(0, {0, 0, -p.g});
        // Landing within the parting time, it goes on as a ball on the lawn does.
        t = (v.z + std::sqrt(v.z * v.z + 2 * p.g * ball.p.z)) / p.g;
        if (!(t < parting_time)) return;
        rolls = false;
    }
    const double slip_speed = length_of(slip_x, slip_y);
    if (!rolls && slip_speed > 0) {
        const double friction = p.mu_sliding * p.g;
        const auto a = level_towards(friction, -slip_x, -slip_y, slip_speed);
        phase(t, a);
        const double sliding = 2 * slip_speed / (7 * friction);
        v = {v.x + a.x * sliding, v.y + a.y * sliding, 0};
        t += sliding;
        if (!(t < parting_time)) return;
    }
    const double speed = length_of(v.x, v.y);
    if (speed > 0) {
        const double resistance = p.mu_rolling * p.g;
        phase(t, level_towards(resistance, -v.x, -v.y, speed));
        t += speed / resistance;
        if (!(t < parting_time)) return;
    }
    phase(t, {});
}

}  // namespace

const cluster_ball& cluster::with_phases(int k) {
    auto& ball = balls_[k];
    const bool after_impact = after_impact_ && (k == contacts_[0].i || k == contacts_[0].j);
    const auto source = after_impact  ? phase_source::impact
                        : ball.joined ? phase_source::push
                                      : phase_source::own_way;
    const auto& v = ball.v;
    const auto& kept = ball.phases_v;
    if (ball.phases_from == source && kept.x == v.x && kept.y == v.y && kept.z == v.z) {
        return ball;
    }
    work_out_state(k);
    if (after_impact) {
        const auto& r = own_record(k);
        note_phases(ball, r, ball.v, r.motion_status() != sliding);
    } else {
        // A ball resolved with the event slides on from the push.
        note_phases(ball, *ball.state, ball.v,
                    !ball.joined && ball.state->motion_status() != sliding);
    }
    ball.phases_from = source;
    ball.phases_v = ball.v;
    return ball;
}

double cluster::most_deceleration(int k) const {
    const auto p = current_lawn_physics();
    if (balls_[k].in_air) return p.g;
    const bool event_ball = k == contacts_[0].i || k == contacts_[0].j;
    if (balls_[k].joined && !(after_impact_ && event_ball)) return p.mu_sliding * p.g;
    const auto& r = after_impact_ && event_ball ? own_record(k) : last_record(k);
    switch (r.motion_status()) {
        case sliding:
            return p.mu_sliding * p.g;
        case rolling:
            return p.mu_rolling * p.g;
        default:
            return 0;
    }
}

closing_profile cluster::profile(const cluster_contact& c) {
    const auto& bi = with_phases(c.i);
    closing_profile closing;
    if (c.j == 0) {
        for (int p = 0; p < bi.phases; ++p) closing.add(bi.from[p], dot(bi.a[p], c.n));
        return closing;
    }
    const auto& bj = with_phases(c.j);
    // The pieces start where a phase of either ball does.
    int p = 0, q = 0;
    double from = 0;
    while (true) {
        closing.add(from, dot(bi.a[p] - bj.a[q], c.n));
        const bool i_goes_on = p + 1 < bi.phases, j_goes_on = q + 1 < bj.phases;
        if (!i_goes_on && !j_goes_on) return closing;
        const double next_i = i_goes_on ? bi.from[p + 1] : parting_time;
        const double next_j = j_goes_on ? bj.from[q + 1] : parting_time;
        from = std::min(next_i, next_j);
        if (next_i == from && i_goes_on) ++p;
        if (next_j == from && j_goes_on) ++q;
    }
}

cluster_contact cluster::between_balls(int i, int j) const {
    const auto d = balls_[j].p - balls_[i].p;
    const double length = length_of(d.x, d.y, d.z);
    const double across = 1 / length;
    return {i,
            j,
            0,
            {d.x * across, d.y * across, d.z * across},
            length - 2 * gs.equipment_dimensions.ball_radius,
            0,
            0,
            no_floor,
            0};
}

cluster_contact cluster::with_object(int i, int k) const {
    const auto o = contact_object(k);
    const double dx = o.x - balls_[i].p.x, dy = o.y - balls_[i].p.y;
    const double length = length_of(dx, dy);
    const double across = 1 / length;
    return {i,
            0,
            o.event_type,
            {dx * across, dy * across, 0},
            length - (gs.equipment_dimensions.ball_radius + o.radius),
            0,
            0,
            no_floor,
            0};
}

int cluster::near_bodies(int i) {
    auto& ball = balls_[i];
    if (ball.near < 0) ball.near = bodies_within(i, reach_);
    return ball.near;
}

int cluster::bodies_within(int i, double reach) const {
    const auto& ball = balls_[i];
    const double R = gs.equipment_dimensions.ball_radius;
    const auto within = [&](double x, double y, double contact) {
        const double d = contact + reach;
        const double dx = ball.p.x - x;
        if (!(std::fabs(dx) < d)) return false;
        const double dy = ball.p.y - y;
        return std::fabs(dy) < d && dx * dx + dy * dy < d * d;
    };
    int near = 0;
    for (int j = 1; j <= 4; ++j) {
        if (j != i && balls_[j].in_play && within(balls_[j].p.x, balls_[j].p.y, 2 * R)) {
            near |= 1 << j;
        }
    }
    const auto peg = contact_object(0);
    if (within(peg.x, peg.y, R + peg.radius)) near |= 1 << first_object_bit;
    // A hoop's uprights stand on its line, upright_offset either side of its centre: a ball
    // well off the hoop meets neither.
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const double upright_contact = R + sizes.upright_radius;
    const double across = upright_contact + reach, along = sizes.upright_offset + across;
    for (int h = 1, n = hoops_on_lawn(gs.game_options.game_type); h <= n; ++h) {
        if (!(std::fabs(ball.p.y - course.hoop_y[h]) < across) ||
            !(std::fabs(ball.p.x - course.hoop_x[h]) < along)) {
            continue;
        }
        for (const int u : {2 * h - 1, 2 * h}) {
            if (within(course.upright_x[u], course.upright_y[u], upright_contact)) {
                near |= 1 << (first_object_bit + u);
            }
        }
    }
    return near;
}

}  // namespace tavelin::contact_cluster_detail
