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

// What a ball's phases within the parting time follow from: its event record after the impact
// of the two alone, a push resolved with the event, or its own way, untouched by the contact.
enum class phase_source { none, impact, push, own_way };

struct cluster_ball {
    bool in_play = false;  // in play, with room for the two records of a contact
    bool in_air = false;   // else it lies on the lawn, which takes any downward push
    space_vector p;        // where it is at the event
    space_vector v;        // its velocity there: the one being resolved
    bool joined = false;   // resolved with the event
    bool held = false;     // at rest, held by the lawn against the push
    bool stopped = false;  // held, and stopped by the lawn from the little it was moving
    // The part of its level spin's drive, R (-wy, wx), that bodies holding it have spent.
    space_vector spent{0, 0, 0};
    // Its state at the event, just before it, once known: an event ball's record before the
    // event, or worked out for a ball brought in.
    const motion_record* state = nullptr;
    std::optional<motion_record> worked_out;
    // The accelerations the ball may have within the parting time, worked out when first asked:
    // its weight in the air; on the lawn (once it lands) that of the phase it goes on in, then
    // rolling resistance once it reaches natural roll, and none once it has stopped.  They are
    // kept for the velocity and the way of going on they were worked out for.
    phase_source phases_from = phase_source::none;
    space_vector phases_v;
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

// The share of what friction would take back, as the motion at the contact foretells it, that
// the balls are sure to lose: the times at which they meet a body again are foretold from the
// phases at the contact and may come a little sooner.
constexpr double sure_share = 0.99;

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
    // The time before they meet again last found, for the contacts listed then and the
    // velocities the balls resolved went on at: the energy rule asks it again of the same
    // partings.
    struct meeting {
        int contacts = -1;
        per_ball<space_vector> v;
        double until;
    } last_meeting_;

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
        }
    }

    // Ball k, its phases worked out for the velocity it has now.
    const cluster_ball& with_phases(int k) {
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

    // The balls' energy of motion per unit mass, their velocities given by velocity(k).
    template <typename F>
    double energy_of(F velocity) const {
        double total = 0;
        for (int k = 1; k <= 4; ++k) {
            if (balls_[k].joined) total += dot(velocity(k), velocity(k)) / 2;
        }
        return total;
    }
    double energy_brought() const {
        return energy_of([this](int k) {
            const auto& r = *balls_[k].state;
            return space_vector{r.vx, r.vy, r.vz};
        });
    }
    double energy_now() const {
        return energy_of([this](int k) { return balls_[k].v; });
    }

    // The parting leaves the balls no more energy than they brought, but for what their friction
    // on the lawn is sure to take back within the parting time: a pair pressed together by the
    // friction that their spin drives is parted at least at the least parting speed, and the
    // pressing that brings them together again takes it back on the way.  Where the bounds cost
    // more, the contacts a little apart are let close (they are met later, as events of their
    // own), and then the touching ones are parted more slowly, the excess of their impulses over
    // those that part them only as fast as their pressing on the lawn asks being cut back, along
    // the normals, until the energy is no more: the balls keep their momentum and their motion
    // across the normals.  The pressing takes back what it asks before the bodies meet again, as
    // friction, rolling resistance and a ball's spin do; a ball's weight in the air does not, and
    // a contact of a ball in the air is parted no faster than its blow parts it.  Where no
    // impulses part every contact at once, the bodies hold the balls instead.
    void part_within_their_energy(impulse_problem& problem) {
        if (!every_contact_parts() || floor_sends_a_ball_into_a_fixed_body()) {
            hold_hemmed_balls(problem);
            return;
        }
        const double brought = energy_brought();
        if (!(energy_now() > brought) || within_the_energy(brought)) return;
        std::array<double, pressed_contacts::capacity> bounds;
        for (int c = 0; c < count_; ++c) bounds[c] = contacts_[c].bound;
        const auto restore_bounds = [&] {
            for (int c = 0; c < count_; ++c) contacts_[c].bound = bounds[c];
        };
        bool apart = false;
        for (int c = 0; c < count_; ++c) {
            if (contacts_[c].gap <= touching_gap) continue;
            apart = true;
            contacts_[c].bound = std::min(contacts_[c].bound, closing_bound(contacts_[c]));
        }
        if (apart) {
            give_least_impulses(problem);
            if (!every_contact_parts()) {
                restore_bounds();
                hold_hemmed_balls(problem);
                return;
            }
            if (within_the_energy(brought)) {
                restore_bounds();
                return;
            }
        }
        if (!pay_from_the_motion_across_the_normals(brought) &&
            !cut_back_the_partings(problem, brought)) {
            hold_hemmed_balls(problem);
        }
        restore_bounds();
    }

    // Whether a ball on the lawn touching the peg or an upright, parted from it at the least
    // parting speed, faster than its pressing asks, is sent into another of them before the
    // pressing brings it back: the floor's parting is then never taken back, and in the jaws of a
    // tight hoop the ball would go from upright to upright, parted at the floor at each, until
    // its slip wore off.  The pressing, which asks a touching contact to part at a T / 2 to stay
    // open through the parting time T, brings it back at the acceleration a = 2 pressing / T.
    bool floor_sends_a_ball_into_a_fixed_body() {
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            const auto& ball = balls_[contact.i];
            if (contact.j > 0 || ball.in_air || ball.held || contact.gap > touching_gap ||
                !(contact.pressing > 0) || !(contact.pressing < least_parting_speed) ||
                !(contact.bound > contact.pressing)) {
                continue;
            }
            const double back = 2 * contact.pressing / parting_time;
            const double returns = 2 * separation_speed(contact) / back;
            const space_vector away{-contact.n.x, -contact.n.y, -contact.n.z};
            if (meets_a_fixed_body_within(contact.i, away, back, returns)) return true;
        }
        return false;
    }

    // Whether ball k, going on at its velocity and drawn back along `away` at `back`, meets the
    // peg or an upright that none of its contacts is with within the time `within`.
    bool meets_a_fixed_body_within(int k, space_vector away, double back, double within) {
        const auto& ball = balls_[k];
        for (int set = near_bodies(k) >> first_object_bit; set != 0; set &= set - 1) {
            const int o = std::countr_zero(static_cast<unsigned>(set));
            if (listed(k, 0, peg_contact + o)) continue;
            const auto c = with_object(k, o);
            // The gap g + (-u) t + (a / 2) t^2, with u the closing speed and a the acceleration
            // that opens it, first falls to nothing at the smaller root.
            const double u = dot(ball.v, c.n), a = back * dot(away, c.n);
            const double g = std::max(0.0, c.gap);
            double meets;
            if (a == 0) {
                if (!(u > 0)) continue;
                meets = g / u;
            } else {
                const double root = u * u - 2 * a * g;
                if (root < 0) continue;
                meets = (u - std::sqrt(root)) / a;
                if (!(meets >= 0)) continue;
            }
            if (meets < within) return true;
        }
        return false;
    }

    // A ball in the air that its weight presses on balls beneath it slides over them while they
    // press: the friction between them takes its motion across the lines of centres, and so pays
    // for the parting that its weight asks.  Where the motion across the normals of the balls in
    // the air that touch balls holds the energy the parting costs beyond what the balls brought,
    // it is slowed, in proportion, by that much: the partings stand.
    bool pay_from_the_motion_across_the_normals(double brought) {
        per_ball<space_vector> across{};
        double across_energy = 0;
        for (int k = 1; k <= 4; ++k) {
            const auto& ball = balls_[k];
            if (!ball.joined || !ball.in_air || !touches_a_ball(k)) continue;
            across[k] = part_across_the_normals(k, ball.v);
            across_energy += dot(across[k], across[k]) / 2;
        }
        per_ball<space_vector> now, paid;
        for (int k = 1; k <= 4; ++k) now[k] = paid[k] = balls_[k].v;
        const double energy = energy_now();
        double excess = energy - brought - taken_back_before_they_meet_again(now);
        // The slower motion may bring a ball down, or on to a body, sooner, and friction then
        // takes back less: what it takes is counted as far as the way from the velocities now to
        // those paid ensures it.
        for (int pass = 0; pass < 3; ++pass) {
            if (!(across_energy > excess)) break;
            const double kept = std::sqrt(1 - excess / across_energy);
            for (int k = 1; k <= 4; ++k) {
                const auto& v = now[k];
                paid[k] = {v.x - (1 - kept) * across[k].x, v.y - (1 - kept) * across[k].y,
                           v.z - (1 - kept) * across[k].z};
            }
            const double needed = energy - brought - taken_back_before_they_meet_again(now, paid);
            if (!(needed > excess)) {
                for (int k = 1; k <= 4; ++k) balls_[k].v = paid[k];
                return true;
            }
            excess = needed;
        }
        return false;
    }

    bool touches_a_ball(int k) const {
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            if (contact.j > 0 && (contact.i == k || contact.j == k)) return true;
        }
        return false;
    }

    // The part of v square to the normals of every contact of ball k.
    space_vector part_across_the_normals(int k, space_vector v) const {
        std::array<space_vector, pressed_contacts::capacity> basis;
        int count = 0;
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            if ((contact.i != k && contact.j != k) || contact.gap > touching_gap) continue;
            space_vector n = contact.n;
            for (int b = 0; b < count; ++b) {
                const double along = dot(n, basis[b]);
                n = {n.x - along * basis[b].x, n.y - along * basis[b].y, n.z - along * basis[b].z};
            }
            const double length = length_of(n.x, n.y, n.z);
            if (!(length > 1e-9)) continue;
            basis[count++] = {n.x / length, n.y / length, n.z / length};
        }
        for (int b = 0; b < count; ++b) {
            const double along = dot(v, basis[b]);
            v = {v.x - along * basis[b].x, v.y - along * basis[b].y, v.z - along * basis[b].z};
        }
        return v;
    }

    // Whether a ball of the contact is in the air, where its weight presses it.
    bool in_the_air(const cluster_contact& c) const {
        return balls_[c.i].in_air || (c.j > 0 && balls_[c.j].in_air);
    }

    // Whether the velocities now leave the balls no more energy than they brought and their
    // friction takes back within the parting time.
    bool within_the_energy(double brought) {
        per_ball<space_vector> parted;
        for (int k = 1; k <= 4; ++k) parted[k] = balls_[k].v;
        return energy_now() <= brought + taken_back_before_they_meet_again(parted);
    }

    // From the velocities now, which part every contact at its bound, towards those of the
    // impulses that part the touching contacts only as fast as their pressing on the lawn asks,
    // as far as the energy asks; false when no impulses part them so.
    bool cut_back_the_partings(impulse_problem& problem, double brought) {
        per_ball<space_vector> parted;
        for (int k = 1; k <= 4; ++k) parted[k] = balls_[k].v;
        std::array<double, pressed_contacts::capacity> impulses;
        for (int c = 0; c < count_; ++c) {
            auto& contact = contacts_[c];
            impulses[c] = contact.impulse;
            const double asked = contact.gap > touching_gap || in_the_air(contact)
                                     ? closing_bound(contact)
                                     : std::max(closing_bound(contact), contact.pressing);
            contact.bound = std::min(contact.bound, std::max(asked, contact.least));
        }
        give_least_impulses(problem);
        if (!every_contact_parts()) return false;
        per_ball<space_vector> pressed;
        for (int k = 1; k <= 4; ++k) pressed[k] = balls_[k].v;
        const double allowed = brought + taken_back_before_they_meet_again(pressed, parted);
        if (energy_now() > allowed) return false;
        // The energy along the way from the impulses that the pressing asks, s = 0, to those that
        // part every contact at its bound, s = 1: e0 + b s + a s^2.
        double a = 0, b = 0, e0 = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!balls_[k].joined) continue;
            const auto& v = pressed[k];
            const auto excess = parted[k] - v;
            a += dot(excess, excess) / 2;
            b += dot(v, excess);
            e0 += dot(v, v) / 2;
        }
        const double root = std::sqrt(std::max(0.0, b * b - 4 * a * (e0 - allowed)));
        const double share = a > 0 ? std::clamp((-b + root) / (2 * a), 0.0, 1.0) : 0.0;
        for (int k = 1; k <= 4; ++k) {
            const auto& v = pressed[k];
            balls_[k].v = {v.x + share * (parted[k].x - v.x), v.y + share * (parted[k].y - v.y),
                           v.z + share * (parted[k].z - v.z)};
        }
        for (int c = 0; c < count_; ++c) {
            contacts_[c].impulse += share * (impulses[c] - contacts_[c].impulse);
        }
        if (share < 1 && !hold_what_the_cut_back_push_barely_moves(problem)) {
            spend_the_spin_that_drives_them_in();
        }
        return true;
    }

    // The slower partings may move a ball lying at rest no further than the lawn holds it: it
    // then stands fast, and holds the balls wedged against it.  False, the partings as they were,
    // where none is held so or the wedge cannot hold.
    bool hold_what_the_cut_back_push_barely_moves(impulse_problem& problem) {
        per_ball<space_vector> cut_back;
        std::array<double, pressed_contacts::capacity> bounds, impulses;
        for (int k = 1; k <= 4; ++k) cut_back[k] = balls_[k].v;
        for (int c = 0; c < count_; ++c) {
            bounds[c] = contacts_[c].bound;
            impulses[c] = contacts_[c].impulse;
        }
        if (!hold_gently_pushed_balls()) return false;
        if (hold_in_the_wedge(problem)) return true;
        for (int k = 1; k <= 4; ++k) balls_[k].v = cut_back[k];
        for (int c = 0; c < count_; ++c) {
            contacts_[c].bound = bounds[c];
            contacts_[c].impulse = impulses[c];
        }
        return false;
    }

    // The balls held where they are, as the bodies about them would hold them while their slip
    // wears off: a ball hemmed in between bodies that it cannot part from all at once (the jaws
    // of a tight hoop, a ball and an upright a little more than a ball apart), or one that its
    // spin drives into a body faster than its energy can part them, would otherwise go from one
    // to the other, or back to the same, until its records ran out.  No contact closes, and a
    // ball on the lawn loses so much of the spin that drives it into the bodies that its natural
    // roll no longer closes on theirs; the lawn's friction takes the energy.
    void hold_hemmed_balls(impulse_problem& problem) {
        // A ball in the air, which its weight would press back at once, is still parted at the
        // least parting speed where it can be, its motion across the normals paying for it.
        const double brought = energy_brought();
        for (int c = 0; c < count_; ++c) {
            auto& contact = contacts_[c];
            contact.bound =
                in_the_air(contact)
                    ? std::min(contact.bound, std::max(closing_bound(contact), least_parting_speed))
                    : closing_bound(contact);
        }
        give_least_impulses(problem);
        if (!every_contact_parts() ||
            (energy_now() > brought && !pay_from_the_motion_across_the_normals(brought))) {
            for (int c = 0; c < count_; ++c) contacts_[c].bound = closing_bound(contacts_[c]);
            give_least_impulses(problem);
        }
        if (hold_balls_the_lawn_stops_at_once()) {
            fill_openings(problem);
            give_least_impulses(problem);
        }
        // Balls that the lawn holds still can wedge a ball in the air so tight that only a leap
        // would stop it closing on them: the lawn then holds none of them.
        if (energy_now() > energy_brought() && release_held_balls()) {
            fill_openings(problem);
            give_least_impulses(problem);
        }
        spend_the_spin_that_drives_them_in();
    }

    // A ball on the lawn that was all but still (slower than a push and than the lawn stops within
    // the parting time), which a ball going by at more than twice its speed presses on, is
    // stopped again by the lawn at once: held together, the faster ball would catch it again and
    // again, each time giving it less of its motion into it.  The lawn holds it instead, as it
    // holds a ball lying at rest that a push would barely move.
    bool hold_balls_the_lawn_stops_at_once() {
        const auto p = current_lawn_physics();
        const double holds = p.mu_rolling * p.g * parting_time;
        const auto speed = [this](int k) { return length_of(balls_[k].v.x, balls_[k].v.y); };
        bool any = false;
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            if (contact.j == 0) continue;
            for (const auto& [k, by] : {std::pair{contact.i, contact.j}, {contact.j, contact.i}}) {
                auto& ball = balls_[k];
                if (ball.held || ball.in_air || balls_[by].in_air ||
                    !(length_of(ball.state->vx, ball.state->vy) <
                      std::min(holds, pressing_speed)) ||
                    !(speed(k) < holds) || !(2 * speed(k) < speed(by))) {
                    continue;
                }
                ball.held = true;
                ball.stopped = true;
                any = true;
            }
        }
        return any;
    }

    bool release_held_balls() {
        bool any = false;
        for (auto& b : balls_) {
            any = any || b.held;
            b.held = false;
            b.stopped = false;
        }
        return any;
    }

    // The balls the lawn holds, and the peg and the uprights, hold a ball wedged between them
    // where it is: no other contact closes, and the spin that drives it in is spent.  False, the
    // lawn holding none of them, where that would take more energy than the balls brought.
    bool hold_in_the_wedge(impulse_problem& problem) {
        // A ball in the air is pressed by its weight, which nothing spends, and a ball that goes
        // on moving is pressed by its friction: held, either would meet the ball against it again
        // at once.
        for (int c = 0; c < count_; ++c) {
            if (in_the_air(contacts_[c]) || !held_on_one_side(contacts_[c])) {
                release_held_balls();
                fill_openings(problem);
                return false;
            }
        }
        for (int c = 0; c < count_; ++c) {
            contacts_[c].bound = stands_fast(contacts_[c])
                                     ? -std::numeric_limits<double>::infinity()
                                     : closing_bound(contacts_[c]);
        }
        fill_openings(problem);
        give_least_impulses(problem);
        if (every_contact_parts() && !(energy_now() > energy_brought())) {
            spend_the_spin_that_drives_them_in();
            return true;
        }
        release_held_balls();
        fill_openings(problem);
        return false;
    }

    void spend_the_spin_that_drives_them_in() {
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 1; k <= 4; ++k) {
                if (balls_[k].joined && !balls_[k].in_air && !balls_[k].held) spend_driving_spin(k);
            }
        }
    }

    // The slip of ball k's contact point with the lawn, its spin as spent so far.
    space_vector slip_of(int k) const {
        const double R = gs.equipment_dimensions.ball_radius;
        const auto& ball = balls_[k];
        const auto& w = *ball.state;
        return {ball.v.x - R * w.wy - ball.spent.x, ball.v.y + R * w.wx - ball.spent.y, 0};
    }

    // Where ball k, as it goes on now, reaches natural roll: sliding friction takes it from the
    // velocity v and slip s to v - 2 s / 7.  A body that stands fast stays where it is, and a
    // ball in the air is taken as it flies.
    space_vector natural_roll(int k) const {
        const auto& ball = balls_[k];
        if (ball.held) return {0, 0, 0};
        if (ball.in_air) return {ball.v.x, ball.v.y, 0};
        const auto s = slip_of(k);
        return {ball.v.x - 2 * s.x / 7, ball.v.y - 2 * s.y / 7, 0};
    }

    // Ball k's level velocity at the end of the parting time, as it goes on now: sliding to its
    // natural roll, then slowed by rolling resistance; a ball in the air is taken as it flies.
    space_vector after_the_parting_time(int k) const {
        const auto& ball = balls_[k];
        if (ball.held) return {0, 0, 0};
        if (ball.in_air) return {ball.v.x, ball.v.y, 0};
        const auto p = current_lawn_physics();
        const auto s = slip_of(k);
        const double slip = length_of(s.x, s.y);
        const double sliding = p.mu_sliding * p.g;
        const double slides = std::min(parting_time, 2 * slip / (7 * sliding));
        space_vector v{ball.v.x, ball.v.y, 0};
        if (slip > 0)
            v = {v.x - sliding * slides * s.x / slip, v.y - sliding * slides * s.y / slip, 0};
        const double speed = length_of(v.x, v.y);
        if (!(speed > 0)) return v;
        const double left = std::max(0.0, speed - p.mu_rolling * p.g * (parting_time - slides));
        return {v.x * left / speed, v.y * left / speed, 0};
    }

    // The bodies ball k touches whose natural roll it closes on, its spin driving it into them,
    // hold it while its slip wears off: the spin's drive, R (-wy, wx) less what is spent, loses
    // its part along their level normals.
    void spend_driving_spin(int k) {
        auto& ball = balls_[k];
        const space_vector v{ball.v.x, ball.v.y, 0};
        std::array<space_vector, 2> basis;
        int count = 0;
        for (int c = 0; c < count_ && count < 2; ++c) {
            const auto& contact = contacts_[c];
            if (contact.i != k && contact.j != k) continue;
            const int other = contact.i == k ? contact.j : contact.i;
            const double side = contact.i == k ? 1 : -1;
            const double length = length_of(contact.n.x, contact.n.y);
            if (!(length > 0)) continue;
            space_vector n{side * contact.n.x / length, side * contact.n.y / length, 0};
            const space_vector body =
                other > 0 ? after_the_parting_time(other) : space_vector{0, 0, 0};
            if (!(dot(natural_roll(k) - body, n) > 0) || !(dot(slip_of(k) - v, n) < 0)) continue;
            for (int b = 0; b < count; ++b) {
                const double along = dot(n, basis[b]);
                n = {n.x - along * basis[b].x, n.y - along * basis[b].y, 0};
            }
            const double left = length_of(n.x, n.y);
            if (!(left > 1e-9)) continue;
            basis[count++] = {n.x / left, n.y / left, 0};
        }
        for (int b = 0; b < count; ++b) {
            const double drive = dot(slip_of(k) - v, basis[b]);
            ball.spent = {ball.spent.x + drive * basis[b].x, ball.spent.y + drive * basis[b].y, 0};
        }
    }

    // The share sure to be lost of the least energy that the lawn's sliding friction takes from
    // the balls resolved before they meet a body again, whichever of the velocities between `from`
    // and `to` they go on with:
    // friction takes mu g |slip| a second from a sliding ball, whose slip falls at 3.5 mu g until
    // natural roll, and nothing is counted for a ball in the air, nor for one that the contacts
    // leave as it was, whose friction takes nothing the parting gave.  The slower partings at
    // either end meet soonest.
    double taken_back_before_they_meet_again(const per_ball<space_vector>& from,
                                             const per_ball<space_vector>& to) {
        const double until =
            std::min(time_before_they_meet_again(from), time_before_they_meet_again(to));
        return taken_back_within(until, from, to);
    }
    double taken_back_before_they_meet_again(const per_ball<space_vector>& v) {
        return taken_back_within(time_before_they_meet_again(v), v, v);
    }

    // The share sure to be lost of what sliding friction takes from the balls resolved within the
    // time `until`, whichever of the velocities between `from` and `to` they go on with.
    double taken_back_within(double until, const per_ball<space_vector>& from,
                             const per_ball<space_vector>& to) const {
        const auto p = current_lawn_physics();
        const double friction = p.mu_sliding * p.g;
        double taken = 0;
        for (int k = 1; k <= 4; ++k) {
            const auto& ball = balls_[k];
            if (!ball.joined || ball.in_air) continue;
            const auto& w = *ball.state;
            const auto as_it_was = [&w](space_vector v) {
                return v.x == w.vx && v.y == w.vy && v.z == w.vz;
            };
            const bool event_ball = k == contacts_[0].i || k == contacts_[0].j;
            if (!event_ball && as_it_was(from[k]) && as_it_was(to[k])) continue;
            // The slip is affine in the velocity: its least size on the way is that of the
            // segment's nearest point to no slip.
            const space_vector start{from[k].x - p.R * w.wy, from[k].y + p.R * w.wx, 0};
            const space_vector end{to[k].x - p.R * w.wy, to[k].y + p.R * w.wx, 0};
            const space_vector way = end - start;
            const double length = dot(way, way);
            const double along = length > 0 ? std::clamp(-dot(start, way) / length, 0.0, 1.0) : 0;
            const double slip = length_of(start.x + along * way.x, start.y + along * way.y);
            const double sliding = std::min(until, 2 * slip / (7 * friction));
            taken += friction * (slip * sliding - 1.75 * friction * sliding * sliding);
        }
        return sure_share * taken;
    }

    // When the first of the contacts resolved closes again within the parting time, their balls
    // going on at the velocities v; the parting time where none does.
    double first_closing(const per_ball<space_vector>& v) {
        per_ball<space_vector> resolved;
        for (int k = 1; k <= 4; ++k) {
            resolved[k] = balls_[k].v;
            if (balls_[k].joined) balls_[k].v = v[k];
        }
        double first = parting_time;
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            const double parting = separation_speed(contact);
            first = std::min(first,
                             profile(contact).first_closing(std::max(0.0, contact.gap), parting));
        }
        for (int k = 1; k <= 4; ++k) balls_[k].v = resolved[k];
        return first;
    }

    // The parting time, or the time in which the balls resolved, going on at the velocities v,
    // would meet a body again, if that is sooner.  A body near a ball that none of its contacts
    // is with may close on it faster as they go: a ball in the air falls, and friction may drive
    // a ball on the lawn either way, so each closes with its most deceleration.  A contact
    // resolved closes again as its pressing brings it together.  A ball in the air meets the lawn
    // when it lands.
    double time_before_they_meet_again(const per_ball<space_vector>& v) {
        if (last_meeting_.contacts == count_ && same_motion(last_meeting_.v, v)) {
            return last_meeting_.until;
        }
        last_meeting_ = {count_, v, meeting_time(v)};
        return last_meeting_.until;
    }

    // Whether the balls resolved go on alike at the velocities u and v.
    bool same_motion(const per_ball<space_vector>& u, const per_ball<space_vector>& v) const {
        for (int k = 1; k <= 4; ++k) {
            if (balls_[k].joined && !(u[k].x == v[k].x && u[k].y == v[k].y && u[k].z == v[k].z)) {
                return false;
            }
        }
        return true;
    }

    double meeting_time(const per_ball<space_vector>& v) {
        double until = first_closing(v);
        // The first time at which the gap, closing at `closing` and `acceleration`, is gone.
        const auto meets_within = [&until](double gap, double closing, double acceleration) {
            const double g = std::max(0.0, gap);
            const double root = closing * closing + 2 * acceleration * g;
            if (root < 0) return;
            if (closing > 0) {
                until = std::min(until, 2 * g / (closing + std::sqrt(root)));
            } else if (acceleration > 0) {
                until = std::min(until, (std::sqrt(root) - closing) / acceleration);
            }
        };
        const double weight = current_lawn_physics().g;
        for (int i = 1; i <= 4; ++i) {
            if (!balls_[i].joined) continue;
            if (balls_[i].in_air) meets_within(balls_[i].p.z, -v[i].z, weight);
            const int near = near_bodies(i);
            for (int j = 1; j <= 4; ++j) {
                if ((near & 1 << j) == 0 || listed(i, j, 0)) continue;
                const auto c = between_balls(i, j);
                const auto& vj = balls_[j].joined ? v[j] : balls_[j].v;
                meets_within(c.gap, dot(v[i] - vj, c.n),
                             most_deceleration(i) + most_deceleration(j));
            }
            for (int set = near >> first_object_bit; set != 0; set &= set - 1) {
                const int k = std::countr_zero(static_cast<unsigned>(set));
                if (listed(i, 0, peg_contact + k)) continue;
                const auto c = with_object(i, k);
                meets_within(c.gap, dot(v[i], c.n), balls_[i].in_air ? 0 : most_deceleration(i));
            }
        }
        return until;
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

    // Whether a body of the contact stands fast: the peg, an upright or a ball the lawn holds.
    bool held_on_one_side(const cluster_contact& c) const {
        return c.j == 0 || balls_[c.i].held || balls_[c.j].held;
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
