#include "physics/contact_cluster_internal.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "physics/free_motion.h"
#include "physics/impacts.h"
#include "physics/records_at_event.h"

namespace tavelin {

// A push between two balls parts them just fast enough that their pressing brings them together
// again only after the parting time.  A ball squeezed between two others, or between a ball and
// the peg or an upright, undoes that: the push sends it into its other neighbour, whose push
// sends it back, at shorter and shorter intervals until its records run out.  So a push that
// leaves another contact about it to close slowly within the parting time, or sends a ball into
// the peg or an upright within it, is resolved together with every such contact: the normal
// impulses that open each of them fast enough to stay open for the parting time against its
// pressing (a contact a little apart may close by its gap in that time) are found at once.  A ball
// in the air takes part as one on the lawn does, pressed by its weight; the lawn takes the downward
// part of any push on a ball that lies on it, and holds still a ball lying at rest that the push
// would move no further than a touch.  The impulses act along the lines of centres only, so they
// keep the momentum of the balls (less what the lawn, the peg and the uprights take), and where the
// parting would leave the balls more energy than they brought and their partings need, their motion
// relative to one another is slowed until it does not.
//
// A blow is resolved so too when the balls would meet again within the parting time (a ball
// dropped on another bounces on it ever more briefly, and a striker that its spin drives on
// catches a ball slowed by the lawn again and again), and when it drives a ball straight into
// the peg or an upright that it touches; it then parts its own pair at least as fast as the
// impact of the two alone would.
//
// Here the cluster is built and its impulses found; how its bodies move within the parting time
// is in contact_cluster_motion.cpp, the energy rule of the partings in contact_cluster_energy.cpp,
// and the holding of balls that no partings free in contact_cluster_holding.cpp.

namespace contact_cluster_detail {

namespace {

// Whether the ball of the record `before` the event lay on the lawn then: else it was in the air,
// if only at the top of a hop.
bool on_the_lawn(const motion_record& before) {
    return before.motion_status() != airborne && !(before.z > 0);
}

// Whether the impact of the two alone sent ball k, which lay on the lawn, into the air: it then
// goes its own way, and presses on no contact about it.
bool sent_into_the_air(int k) {
    return on_the_lawn(last_record(k)) && own_record(k).motion_status() == airborne;
}

// Whether balls i and j, as a blow has left them in their event records, part too fast for
// anything to bring them together within the parting time: neither ball can close on the other
// faster than its weight in the air or its sliding friction on the lawn.
bool parts_for_the_parting_time(int i, int j) {
    const auto& ri = own_record(i);
    const auto& rj = own_record(j);
    const double dx = rj.x - ri.x, dy = rj.y - ri.y, dz = rj.z - ri.z;
    const double parting = ((rj.vx - ri.vx) * dx + (rj.vy - ri.vy) * dy + (rj.vz - ri.vz) * dz) /
                           length_of(dx, dy, dz);
    const auto p = current_lawn_physics();
    const double most_closing = 2 * std::max(p.g, p.mu_sliding * p.g);
    return parting >= most_closing * parting_time / 2;
}

}  // namespace

cluster::cluster(int b, int other, int event_type) : time_(own_record(b).time) {
    for (int k = 1; k <= 4; ++k) {
        auto& ball = balls_[k];
        const auto& r = last_record(k);
        ball.in_air = !on_the_lawn(r);
        if (k == b || k == other) {
            ball.in_play = true;
            ball.state = &r;
            ball.p = {r.x, r.y, r.z};
            ball.v = {r.vx, r.vy, r.vz};
            continue;
        }
        ball.in_play = gs.ball_state.ball_status[k] == in_play &&
                       gs.motion_record_store.last_motion_record[k] < last_record_index - 1;
        if (!ball.in_play) continue;
        // As its state at the event will put it.
        const double d = r.moving() ? time_ - r.time : 0;
        ball.p = {r.x + r.vx * d + r.ax * d * d / 2, r.y + r.vy * d + r.ay * d * d / 2,
                  r.z + r.vz * d + r.az * d * d / 2};
        ball.v = {r.vx + r.ax * d, r.vy + r.ay * d, r.vz + r.az * d};
    }
    const auto p = current_lawn_physics();
    reach_ = pressing_speed * parting_time +
             (p.g + p.mu_sliding * p.g) * parting_time * parting_time / 2;
    // The event's own contact touches, whatever the rounding of the time at which the
    // search found it.
    auto own = other > 0 ? between_balls(b, other) : with_object(b, event_type - peg_contact);
    own.gap = std::min(own.gap, 0.0);
    add(own);
}

bool cluster::leaves_a_contact_pressed(bool blow) {
    for (int k = 1; k <= 4; ++k) {
        auto& ball = balls_[k];
        if (!ball.joined) continue;
        if (sent_into_the_air(k)) return false;
        const auto& r = own_record(k);
        ball.v = {r.vx, r.vy, r.vz};
    }
    after_impact_ = true;
    auto& own = contacts_[0];
    const double parting = separation_speed(own);
    const bool pressed_again = profile(own).closes(0, parting);
    std::array<cluster_contact, pressed_contacts::capacity> pressed;
    int count = 0;
    const auto take = [&](const cluster_contact& c) {
        if (count_ + count < pressed_contacts::capacity) pressed[count++] = c;
    };
    if (blow) {
        for_each_new_contact(take, [&](const cluster_contact& c) { return met_at_once(c); });
    } else if (!pressed_again) {
        for_each_new_contact(
            take, [&](const cluster_contact& c) { return presses(c) || met_at_once(c); });
    }
    after_impact_ = false;
    // A blow resolved with others parts its own contact at least as fast as the impact of
    // the two alone does.
    if (blow) own.least = parting;
    for (int c = 0; c < count; ++c) add(pressed[c]);
    return pressed_again || count > 0;
}

void cluster::resolve() {
    bool grown = true;
    while (grown) {
        solve();
        grown = false;
        for_each_new_contact(
            [&](const cluster_contact& c) {
                if (count_ == pressed_contacts::capacity) return;
                add(c);
                grown = true;
            },
            [&](const cluster_contact& c) { return presses(c); });
    }
}

pressed_contacts cluster::commit() {
    per_ball<bool> pushed{};
    for (int k = 1; k <= 4; ++k) {
        const auto& b = balls_[k];
        pushed[k] = b.joined && (b.v.x != b.state->vx || b.v.y != b.state->vy ||
                                 b.v.z != b.state->vz || b.spent.x != 0 || b.spent.y != 0);
    }
    per_ball<bool> begun{};
    begun[contacts_[0].i] = true;
    if (contacts_[0].j > 0) begun[contacts_[0].j] = true;
    pressed_contacts resolved;
    for (int c = 1; c < count_; ++c) {
        for (const int k : {contacts_[c].i, contacts_[c].j}) {
            if (k == 0 || !pushed[k] || begun[k]) continue;
            begun[k] = true;
            resolved.brought_in |= 1 << k;
            advance_to_event(k, time_);
            const int other = k == contacts_[c].i ? contacts_[c].j : contacts_[c].i;
            keep_state_before_event(k, other > 0 ? ball_contact : contacts_[c].object_event, other);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (!pushed[k]) continue;
        auto& r = own_record(k);
        r.vx = balls_[k].v.x;
        r.vy = balls_[k].v.y;
        r.vz = balls_[k].v.z;
        const double R = gs.equipment_dimensions.ball_radius;
        r.wx -= balls_[k].spent.y / R;
        r.wy += balls_[k].spent.x / R;
        start_after_push(k);
    }
    for (int n = 1; n < count_; ++n) {
        const auto& c = contacts_[n];
        if (c.impulse > 0) resolved.contacts[resolved.count++] = {c.i, c.j, c.object_event};
    }
    return resolved;
}

void cluster::restore_event_records() const {
    for (int k = 1; k <= 4; ++k) {
        if (balls_[k].joined) own_record(k) = *balls_[k].state;
    }
}

void cluster::work_out_state(int k) {
    auto& ball = balls_[k];
    if (ball.state != nullptr) return;
    ball.worked_out = state_at(last_record(k), time_);
    ball.state = &*ball.worked_out;
}

void cluster::add(const cluster_contact& c) {
    contacts_[count_++] = c;
    for (const int k : {c.i, c.j}) {
        if (k == 0 || balls_[k].joined) continue;
        auto& ball = balls_[k];
        ball.joined = true;
        work_out_state(k);
    }
}

bool cluster::presses(const cluster_contact& c) {
    const double v = separation_speed(c);
    const double most = most_deceleration(c.i) + (c.j > 0 ? most_deceleration(c.j) : 0);
    // A ball that the push itself sends into the peg or an upright within the parting time meets
    // it in the push, however fast: met as a blow of its own, it would be sent back into the body
    // that pushed it, and from there into the peg again, ever more often.  One that was going into
    // it before the push meets it on its own.
    const auto sent_into_a_fixed_body = [&] {
        if (c.j > 0) return false;
        const auto& before = *balls_[c.i].state;
        return before.vx * c.n.x + before.vy * c.n.y < pressing_speed;
    };
    const bool taken_in = -v < pressing_speed || sent_into_a_fixed_body();
    return taken_in && closing_profile(most).closes(c.gap, v) && profile(c).closes(c.gap, v);
}

bool cluster::met_at_once(const cluster_contact& c) const {
    const double v = separation_speed(c);
    return c.j == 0 && v < 0 && c.gap < -v * blow_time;
}

template <typename F, typename G>
void cluster::for_each_new_contact(F&& pressed, G&& meets) {
    for (int i = 1; i <= 4; ++i) {
        if (!balls_[i].joined) continue;
        const int near = near_bodies(i);
        for (int j = 1; j <= 4; ++j) {
            if ((near & 1 << j) == 0 || (balls_[j].joined && j < i) || listed(i, j, 0)) {
                continue;
            }
            const auto c = between_balls(i, j);
            if (meets(c)) pressed(c);
        }
        for (int set = near >> first_object_bit; set != 0; set &= set - 1) {
            const int k = std::countr_zero(static_cast<unsigned>(set));
            if (listed(i, 0, peg_contact + k)) continue;
            const auto c = with_object(i, k);
            if (meets(c)) pressed(c);
        }
    }
}

void cluster::solve() {
    impulse_problem problem;
    problem.count = count_;
    for (auto& ball : balls_) ball.spent = {0, 0, 0};
    for (int d = 0; d < count_; ++d) {
        contacts_[d].bound = std::max(closing_bound(contacts_[d]), contacts_[d].least);
    }
    fill_openings(problem);
    give_least_impulses(problem);
    for (int k = 0; k < count_; ++k) {
        auto& c = contacts_[k];
        const closing_profile closing = profile(c);
        c.pressing = closing.pressing_parting_speed(c.gap);
        c.bound = std::max(c.bound, closing_profile::parting_speed(c.gap, c.pressing));
    }
    give_least_impulses(problem);
    bool wedged = false;
    if (hold_gently_pushed_balls()) {
        // Two bodies that both stand fast neither open nor close.
        std::array<double, pressed_contacts::capacity> bounds;
        for (int c = 0; c < count_; ++c) {
            bounds[c] = contacts_[c].bound;
            if (stands_fast(contacts_[c])) {
                contacts_[c].bound = -std::numeric_limits<double>::infinity();
            }
        }
        fill_openings(problem);
        give_least_impulses(problem);
        // A ball wedged between bodies that all stand fast cannot part from them all: they
        // hold it where it is, if they can do that, and else the lawn holds none of them.
        if (!every_contact_parts()) {
            wedged = hold_in_the_wedge(problem);
            if (!wedged) {
                for (int c = 0; c < count_; ++c) contacts_[c].bound = bounds[c];
                fill_openings(problem);
                give_least_impulses(problem);
            }
        }
    }
    if (!wedged) part_within_their_energy(problem);
}

void cluster::fill_openings(impulse_problem& problem) const {
    for (int d = 0; d < count_; ++d) {
        for (int c = 0; c <= d; ++c) {
            problem.opening[d][c] = problem.opening[c][d] = opening_of(contacts_[d], contacts_[c]);
        }
    }
}

bool cluster::every_contact_parts() const {
    constexpr double tolerance = 1e-9;  // yd/s
    for (int c = 0; c < count_; ++c) {
        if (separation_speed(contacts_[c]) < contacts_[c].bound - tolerance) return false;
    }
    return true;
}

void cluster::push(int k, space_vector n, double impulse) {
    if (balls_[k].held) return;
    auto& v = balls_[k].v;
    v.x += impulse * n.x;
    v.y += impulse * n.y;
    if (balls_[k].in_air) v.z += impulse * n.z;
}

double cluster::opening_of(const cluster_contact& d, const cluster_contact& c) const {
    const auto moved = [&](int k) {
        if (balls_[k].held) return 0.0;
        return balls_[k].in_air ? dot(d.n, c.n) : d.n.x * c.n.x + d.n.y * c.n.y;
    };
    double opening = 0;
    if (d.i == c.i) opening += moved(d.i);
    if (d.i == c.j) opening -= moved(d.i);
    if (d.j > 0 && d.j == c.j) opening += moved(d.j);
    if (d.j > 0 && d.j == c.i) opening -= moved(d.j);
    return opening;
}

void cluster::give_least_impulses(impulse_problem& problem) {
    for (auto& ball : balls_) {
        if (ball.stopped) {
            ball.v = {0, 0, 0};
        } else if (ball.joined) {
            ball.v = {ball.state->vx, ball.state->vy, ball.state->vz};
        }
    }
    for (int c = 0; c < count_; ++c) {
        problem.shortfall[c] = contacts_[c].bound - separation_speed(contacts_[c]);
    }
    const auto impulse = least_impulses(problem);
    for (int k = 0; k < count_; ++k) {
        auto& c = contacts_[k];
        c.impulse = impulse[k];
        push(c.i, c.n, -c.impulse);
        if (c.j > 0) push(c.j, c.n, c.impulse);
    }
}

}  // namespace contact_cluster_detail

using contact_cluster_detail::cluster;
using contact_cluster_detail::parts_for_the_parting_time;
using contact_cluster_detail::sent_into_the_air;

pressed_contacts resolve_contact(int b, int other, int event_type) {
    const double closing = other > 0 ? ball_impact(b, other) : object_impact(b, event_type);
    const bool blow = !(closing < pressing_speed);
    if (blow && (other == 0 || parts_for_the_parting_time(b, other) || sent_into_the_air(b) ||
                 sent_into_the_air(other))) {
        return {};
    }
    // A push is resolved by what presses its pair through the parting time, alone or together
    // with the contacts it presses: the accelerations the two have at the event may end within
    // it (a ball driven on by its spin reaches natural roll in a moment on a slow lawn).
    cluster pressed(b, other, event_type);
    if (!pressed.leaves_a_contact_pressed(blow) && blow) return {};
    pressed.restore_event_records();
    for (const int k : {b, other}) {
        if (k == 0 || own_record(k).motion_status() != airborne) continue;
        pressed_contacts resolved;
        resolved.settled = settle_on_supports(k, other == k ? b : other, own_record(k).time);
        if (resolved.settled.kind == supported_ball::outcome::none) break;
        own_record(k) = resolved.settled.state;
        return resolved;
    }
    pressed.resolve();
    return pressed.commit();
}

}  // namespace tavelin
