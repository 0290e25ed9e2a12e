#include "physics/contact_cluster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "physics/closing_profile.h"
#include "physics/contacts.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/impacts.h"
#include "physics/least_impulses.h"
#include "physics/pressing.h"
#include "physics/records_at_event.h"

namespace tavelin {

// A push between two balls parts them just fast enough that their pressing brings them together
// again only after the parting time.  A ball squeezed between two others, or between a ball and
// the peg or an upright, undoes that: the push sends it into its other neighbour, whose push
// sends it back, at shorter and shorter intervals until its records run out.  So a push that
// leaves another contact about it to close slowly within the parting time is resolved together
// with every such contact: the normal impulses that open each of them fast enough to stay open
// for the parting time against its pressing (a contact a little apart may close by its gap in
// that time) are found at once.  A ball in the air takes part as one on the lawn does, pressed
// by its weight; the lawn takes the downward part of any push on a ball that lies on it, and
// holds still a ball lying at rest that the push would move no further than a touch.  The
// impulses act along the lines of centres only, so they keep the momentum of the balls (less
// what the lawn, the peg and the uprights take), and where the parting would leave the balls
// more energy than they brought and their partings need, their motion relative to one another
// is slowed until it does not.
//
// A blow is resolved so too when the balls would meet again within the parting time (a ball
// dropped on another bounces on it ever more briefly, and a striker that its spin drives on
// catches a ball slowed by the lawn again and again), and when it drives a ball straight into
// the peg or an upright that it touches; it then parts its own pair at least as fast as the
// impact of the two alone would.

namespace {

// Left unset when declared bare: a cluster holds many, nearly all never used.
struct space_vector {
    double x, y, z;
};

space_vector operator-(space_vector a, space_vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(space_vector a, space_vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length_of(double x, double y, double z = 0) {
    return std::sqrt(x * x + y * y + z * z);
}

struct cluster_ball {
    bool in_play = false;  // in play, with room for the two records of a contact
    bool in_air = false;   // else it lies on the lawn, which takes any downward push
    space_vector p;        // where it is at the event
    space_vector v;        // its velocity there: the one being resolved
    bool joined = false;   // resolved with the event
    bool held = false;     // at rest, held by the lawn against the push
    // Its state at the event, just before it, once known: an event ball's record before the
    // event, or worked out for a ball brought in.
    const motion_record* state = nullptr;
    std::optional<motion_record> worked_out;
    // The accelerations the ball may have within the parting time, worked out when first asked:
    // its weight in the air; on the lawn (once it lands) that of the phase it goes on in, then
    // rolling resistance once it reaches natural roll, and none once it has stopped.
    bool phases_known = false;
    std::array<space_vector, 4> a;
    std::array<double, 4> from;
    int phases = 0;
    // The bodies near enough to meet it within the parting time, once found: bit k for ball k,
    // bit first_object_bit + k for object k (the peg, then the uprights).
    int near = -1;
};

constexpr int first_object_bit = 5;

struct cluster_contact {
    int i, j;          // balls; j is 0 for the peg or an upright
    int object_event;  // the object's event type
    space_vector n;    // unit normal from ball i towards the other body
    double gap;        // between the surfaces, yd
    double bound;      // the separation speed the contact must reach, yd/s
    double impulse;    // normal impulse given, as a change of speed, yd/s
    double least;      // its bound's floor, yd/s
    double pressing;   // the part of its bound that its pressing asks, yd/s
};

constexpr double no_floor = -std::numeric_limits<double>::infinity();

// The separation speed that keeps a contact from closing at all within the parting time,
// whatever presses it.
double closing_bound(const cluster_contact& c) {
    return c.gap <= touching_gap ? 0 : -c.gap / parting_time;
}

// The level vector of the given size along (x, y), whose length is given.
space_vector level_towards(double size, double x, double y, double length) {
    if (!(length > 0)) return {};
    const double scale = size / length;
    return {scale * x, scale * y, 0};
}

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

// The accelerations of ball `ball` within the parting time as it goes on with the velocity v and
// the spin of record r: its weight in the air; on the lawn sliding friction against the slip of
// its contact point until natural roll, unless it rolls already, then rolling resistance, and
// none once it stops.
void note_phases(cluster_ball& ball, const motion_record& r, space_vector v, bool rolls) {
    const auto p = current_lawn_physics();
    ball.phases = 0;
    ball.phases_known = true;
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

class cluster {
  public:
    // The contact of ball b with ball `other` (or with the object of event_type when other is
    // 0), from the states just before it.
    cluster(int b, int other, int event_type) : time_(own_record(b).time) {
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

    // Whether the event's balls, as the impact of the two alone has left them in their event
    // records, still press on a contact about them: the event's own, when they meet again within
    // the parting time (a ball driven back by its own spin would bounce ever more briefly), or,
    // after a push, another that closes slowly within the parting time, or, after a blow, the peg
    // or an upright that it drives a ball of the pair straight into.  Each other contact so
    // pressed is taken in, to be resolved with the event's own.
    bool leaves_a_contact_pressed(bool blow) {
        for (int k = 1; k <= 4; ++k) {
            auto& ball = balls_[k];
            if (!ball.joined) continue;
            if (sent_into_the_air(k)) return false;
            const auto& r = own_record(k);
            ball.v = {r.vx, r.vy, r.vz};
            ball.phases_known = false;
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
            for_each_new_contact(take, [&](const cluster_contact& c) { return presses(c); });
        }
        after_impact_ = false;
        // A blow resolved with others parts its own contact at least as fast as the impact of
        // the two alone does.
        if (blow) own.least = parting;
        for (int c = 0; c < count; ++c) add(pressed[c]);
        return pressed_again || count > 0;
    }

    // The impulses of the event's contact and of every contact that it presses, found together.
    void resolve() {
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

    // Writes the outcome into the event records, beginning records for each ball brought in,
    // and gives the contacts resolved besides the event's own.
    pressed_contacts commit() {
        per_ball<bool> pushed{};
        for (int k = 1; k <= 4; ++k) {
            const auto& b = balls_[k];
            pushed[k] =
                b.joined && (b.v.x != b.state->vx || b.v.y != b.state->vy || b.v.z != b.state->vz);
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
                keep_state_before_event(k, other > 0 ? ball_contact : contacts_[c].object_event,
                                        other);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            if (!pushed[k]) continue;
            auto& r = own_record(k);
            r.vx = balls_[k].v.x;
            r.vy = balls_[k].v.y;
            r.vz = balls_[k].v.z;
            start_after_push(k);
        }
        for (int n = 1; n < count_; ++n) {
            const auto& c = contacts_[n];
            if (c.impulse > 0) resolved.contacts[resolved.count++] = {c.i, c.j, c.object_event};
        }
        return resolved;
    }

    // The event balls' records as they were before the impact of the two alone.
    void restore_event_records() const {
        for (int k = 1; k <= 4; ++k) {
            if (balls_[k].joined) own_record(k) = *balls_[k].state;
        }
    }

  private:
    double time_;
    per_ball<cluster_ball> balls_;
    static_assert(impulse_problem::capacity >= pressed_contacts::capacity);
    std::array<cluster_contact, pressed_contacts::capacity> contacts_;
    int count_ = 0;
    // The phases of the event's balls follow from their event records while the impact of the
    // two alone is being judged.
    bool after_impact_ = false;
    // No two balls close faster than a ball's weight and sliding friction together, so no slow
    // contact with a wider gap than the reach closes within the parting time.
    double reach_;

    void work_out_state(int k) {
        auto& ball = balls_[k];
        if (ball.state != nullptr) return;
        ball.worked_out = state_at(last_record(k), time_);
        ball.state = &*ball.worked_out;
    }

    void add(const cluster_contact& c) {
        contacts_[count_++] = c;
        for (const int k : {c.i, c.j}) {
            if (k == 0 || balls_[k].joined) continue;
            auto& ball = balls_[k];
            ball.joined = true;
            work_out_state(k);
            ball.phases_known = false;
        }
    }

    // Ball k, its phases worked out.
    const cluster_ball& with_phases(int k) {
        auto& ball = balls_[k];
        if (ball.phases_known) return ball;
        work_out_state(k);
        if (after_impact_ && (k == contacts_[0].i || k == contacts_[0].j)) {
            const auto& r = own_record(k);
            note_phases(ball, r, ball.v, r.motion_status() != sliding);
        } else {
            // A ball resolved with the event slides on from the push.
            note_phases(ball, *ball.state, ball.v,
                        !ball.joined && ball.state->motion_status() != sliding);
        }
        return ball;
    }

    // The largest deceleration ball k can have within the parting time, from its phase alone:
    // its weight in the air, sliding friction while it slides (as every ball resolved with the
    // event does), rolling resistance while it rolls, none at rest.
    double most_deceleration(int k) const {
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

    // A contact's rate of opening (negative while closing), and the largest acceleration with
    // which it can close within the parting time: phases end at their own times, and any of them
    // may meet.
    double separation_speed(const cluster_contact& c) const {
        if (c.j == 0) return -dot(balls_[c.i].v, c.n);
        return dot(balls_[c.j].v - balls_[c.i].v, c.n);
    }

    // How the contact closes through the parting time, as each body's phases follow from its
    // velocity being resolved.
    closing_profile profile(const cluster_contact& c) {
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

    cluster_contact between_balls(int i, int j) const {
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

    // The peg and the uprights stand upright: a ball meets one level, at any height.
    cluster_contact with_object(int i, int k) const {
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

    bool listed(int i, int j, int object_event) const {
        for (int c = 0; c < count_; ++c) {
            const auto& k = contacts_[c];
            if (j > 0 && ((k.i == i && k.j == j) || (k.i == j && k.j == i))) return true;
            if (j == 0 && k.j == 0 && k.i == i && k.object_event == object_event) return true;
        }
        return false;
    }

    // The bodies near enough to ball i to meet it within the parting time.  Nothing moves
    // while the contact is resolved, so they are found once; most bodies lie far off, and their
    // level distances rule them out.
    int near_bodies(int i) {
        auto& ball = balls_[i];
        if (ball.near >= 0) return ball.near;
        const double R = gs.equipment_dimensions.ball_radius;
        const auto within = [&](double x, double y, double contact) {
            const double d = contact + reach_;
            const double dx = ball.p.x - x;
            if (!(std::fabs(dx) < d)) return false;
            const double dy = ball.p.y - y;
            return std::fabs(dy) < d && dx * dx + dy * dy < d * d;
        };
        ball.near = 0;
        for (int j = 1; j <= 4; ++j) {
            if (j != i && balls_[j].in_play && within(balls_[j].p.x, balls_[j].p.y, 2 * R)) {
                ball.near |= 1 << j;
            }
        }
        const auto peg = contact_object(0);
        if (within(peg.x, peg.y, R + peg.radius)) ball.near |= 1 << first_object_bit;
        // A hoop's uprights stand on its line, upright_offset either side of its centre: a ball
        // well off the hoop meets neither.
        const auto& sizes = gs.equipment_dimensions;
        const auto& course = gs.course;
        const double upright_contact = R + sizes.upright_radius;
        const double across = upright_contact + reach_, along = sizes.upright_offset + across;
        for (int h = 1, n = hoops_on_lawn(gs.game_options.game_type); h <= n; ++h) {
            if (!(std::fabs(ball.p.y - course.hoop_y[h]) < across) ||
                !(std::fabs(ball.p.x - course.hoop_x[h]) < along)) {
                continue;
            }
            for (const int u : {2 * h - 1, 2 * h}) {
                if (within(course.upright_x[u], course.upright_y[u], upright_contact)) {
                    ball.near |= 1 << (first_object_bit + u);
                }
            }
        }
        return ball.near;
    }

    // Whether contact c closes slowly within the parting time.  Bodies too far apart, or parting
    // too fast, to close in that time are passed over before the phases that decide it are
    // worked out.
    bool presses(const cluster_contact& c) {
        const double v = separation_speed(c);
        const double most = most_deceleration(c.i) + (c.j > 0 ? most_deceleration(c.j) : 0);
        return -v < pressing_speed && closing_profile(most).closes(c.gap, v) &&
               profile(c).closes(c.gap, v);
    }

    // Whether a blow drives a ball of contact c straight into the peg or an upright: so near
    // that the ball meets it within the time a blow takes.  A ball squeezed into the gap between
    // another ball and an upright would otherwise bounce from one to the other ever faster.
    bool met_at_once(const cluster_contact& c) const {
        const double v = separation_speed(c);
        return c.j == 0 && v < 0 && c.gap < -v * blow_time;
    }

    // Each contact not yet resolved of a ball resolved with the event that `meets` takes.
    template <typename F, typename G>
    void for_each_new_contact(F&& pressed, G&& meets) {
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

    // The normal impulses: first the least that stops every contact closing, from which the
    // phases that follow give each contact its pressing, then the least that parts each one for
    // the parting time against that pressing.
    void solve() {
        impulse_problem problem;
        problem.count = count_;
        for (int d = 0; d < count_; ++d) {
            contacts_[d].bound = std::max(closing_bound(contacts_[d]), contacts_[d].least);
        }
        fill_openings(problem);
        give_least_impulses(problem);
        for (auto& ball : balls_) {
            if (ball.joined) ball.phases_known = false;
        }
        for (int k = 0; k < count_; ++k) {
            auto& c = contacts_[k];
            const closing_profile closing = profile(c);
            c.bound = std::max(c.bound, closing.parting_speed(c.gap));
            c.pressing = closing.pressing_parting_speed(c.gap);
        }
        give_least_impulses(problem);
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
            // A ball wedged between bodies that all stand fast cannot part from them all: the
            // lawn then holds none of them.
            if (!every_contact_parts()) {
                for (auto& b : balls_) b.held = false;
                for (int c = 0; c < count_; ++c) contacts_[c].bound = bounds[c];
                fill_openings(problem);
                give_least_impulses(problem);
            }
        }
        keep_energy();
        for (auto& ball : balls_) {
            if (ball.joined) ball.phases_known = false;
        }
    }

    // The parting leaves the balls no more energy than they brought and their partings need.
    // Where it would, the balls resolved are drawn in towards their common motion (towards rest
    // where the peg, an upright or the lawn takes part) until their energy is no more: the balls'
    // momentum is kept, and every contact among them still opens, only more slowly.
    void keep_energy() {
        bool fixed = false, in_air = false, on_lawn = false;
        for (int c = 0; c < count_; ++c) fixed = fixed || contacts_[c].j == 0;
        for (const auto& b : balls_) fixed = fixed || b.held;
        double before = 0, after = 0;
        space_vector common{};
        int n = 0;
        for (const auto& b : balls_) {
            if (!b.joined) continue;
            in_air = in_air || b.in_air;
            on_lawn = on_lawn || !b.in_air;
            const space_vector was{b.state->vx, b.state->vy, b.state->vz};
            before += dot(was, was) / 2;
            after += dot(b.v, b.v) / 2;
            common = {common.x + b.v.x, common.y + b.v.y, common.z + b.v.z};
            ++n;
        }
        // Parting at its bound may take the pair the energy that their pressing will take back
        // before they meet again: a ball that its spin drives on into another has it from the
        // spin, a ball resting in the air from its fall.  The peg and the uprights give a ball
        // back no more than that: a ball that its floor parted faster than it came would rattle
        // between the uprights of a hoop for ever.
        double parting = 0;
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            const double allowed =
                contact.j == 0 ? std::min(contact.bound, contact.pressing) : contact.bound;
            if (allowed > 0) parting += allowed * allowed / 2;
        }
        before += parting;
        if (!(after > before)) return;
        // The lawn takes a part of a push from a ball in the air on one that lies on it.
        fixed = fixed || (in_air && on_lawn);
        common = fixed ? space_vector{} : space_vector{common.x / n, common.y / n, common.z / n};
        double relative = 0;
        for (const auto& b : balls_) {
            if (b.joined) relative += dot(b.v - common, b.v - common) / 2;
        }
        if (!(relative > 0)) return;
        const double scale =
            std::sqrt(std::max(0.0, before - n * dot(common, common) / 2) / relative);
        for (auto& b : balls_) {
            if (!b.joined) continue;
            b.v = {common.x + scale * (b.v.x - common.x), common.y + scale * (b.v.y - common.y),
                   common.z + scale * (b.v.z - common.z)};
        }
    }

    void fill_openings(impulse_problem& problem) const {
        for (int d = 0; d < count_; ++d) {
            for (int c = 0; c <= d; ++c) {
                problem.opening[d][c] = problem.opening[c][d] =
                    opening_of(contacts_[d], contacts_[c]);
            }
        }
    }

    // Whether every contact reaches its bound, as far as the least impulses are found exactly.
    bool every_contact_parts() const {
        constexpr double tolerance = 1e-9;  // yd/s
        for (int c = 0; c < count_; ++c) {
            if (separation_speed(contacts_[c]) < contacts_[c].bound - tolerance) return false;
        }
        return true;
    }

    bool stands_fast(const cluster_contact& c) const {
        return balls_[c.i].held && (c.j == 0 || balls_[c.j].held);
    }

    // Balls lying at rest on the lawn that the push moves slower than their rolling resistance
    // stops within the parting time do not move: the lawn holds them as the peg would.
    bool hold_gently_pushed_balls() {
        const auto p = current_lawn_physics();
        const double holds = p.mu_rolling * p.g * parting_time;
        bool any = false;
        for (auto& b : balls_) {
            if (!b.joined || b.held || b.in_air || b.state->motion_status() != at_rest) continue;
            if (length_of(b.v.x, b.v.y) < holds) {
                b.held = true;
                any = true;
            }
        }
        return any;
    }

    // An impulse along n given to ball k: a ball on the lawn keeps only its level part.
    void push(int k, space_vector n, double impulse) {
        if (balls_[k].held) return;
        auto& v = balls_[k].v;
        v.x += impulse * n.x;
        v.y += impulse * n.y;
        if (balls_[k].in_air) v.z += impulse * n.z;
    }

    // How much a unit impulse at contact c opens contact d.  The balls weigh the same, and a
    // fixed object and the lawn take what they meet: a ball the two share moves along c's normal
    // (level, on the lawn), the first ball of a contact against its normal, the other along it.
    double opening_of(const cluster_contact& d, const cluster_contact& c) const {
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

    // The velocities the least impulses that bring every contact to its bound give the balls,
    // from those they had before the contact.
    void give_least_impulses(impulse_problem& problem) {
        for (auto& ball : balls_) {
            if (ball.joined) ball.v = {ball.state->vx, ball.state->vy, ball.state->vz};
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
};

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
