#pragma once
// What the parts of the contact cluster share: the balls and contacts of a cluster, and the
// cluster that resolves a slow contact together with every contact it presses.  Only the
// physics/contact_cluster*.cpp files include it.

#include <array>
#include <cmath>
#include <optional>

#include "physics/closing_profile.h"
#include "physics/contact_cluster.h"
#include "physics/event_records.h"
#include "physics/least_impulses.h"
#include "physics/pressing.h"

namespace tavelin::contact_cluster_detail {

// Left unset when declared bare: a cluster holds many, nearly all never used.
struct space_vector {
    double x, y, z;
};

inline space_vector operator-(space_vector a, space_vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline double dot(space_vector a, space_vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double length_of(double x, double y, double z = 0) {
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

// The separation speed that keeps a contact from closing at all within the parting time,
// whatever presses it.
inline double closing_bound(const cluster_contact& c) {
    return c.gap <= touching_gap ? 0 : -c.gap / parting_time;
}

class cluster {
  public:
    // The contact of ball b with ball `other` (or with the object of event_type when other is
    // 0), from the states just before it.
    cluster(int b, int other, int event_type);

    // Whether the event's balls, as the impact of the two alone has left them in their event
    // records, still press on a contact about them: the event's own, when they meet again within
    // the parting time (a ball driven back by its own spin would bounce ever more briefly), or,
    // after a push, another that closes slowly within the parting time, or the peg or an upright
    // that a ball of the pair meets at once, as a blow may drive it straight into one.  Each
    // other contact so pressed is taken in, to be resolved with the event's own.
    bool leaves_a_contact_pressed(bool blow);

    // The impulses of the event's contact and of every contact that it presses, found together.
    void resolve();

    // Writes the outcome into the event records, beginning records for each ball brought in,
    // and gives the contacts resolved besides the event's own.
    pressed_contacts commit();

    // The event balls' records as they were before the impact of the two alone.
    void restore_event_records() const;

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

    void work_out_state(int k);

    void add(const cluster_contact& c);

    // Ball k, its phases worked out for the velocity it has now.
    const cluster_ball& with_phases(int k);

    // The largest deceleration ball k can have within the parting time, from its phase alone:
    // its weight in the air, sliding friction while it slides (as every ball resolved with the
    // event does), rolling resistance while it rolls, none at rest.
    double most_deceleration(int k) const;

    // A contact's rate of opening (negative while closing), and the largest acceleration with
    // which it can close within the parting time: phases end at their own times, and any of them
    // may meet.
    double separation_speed(const cluster_contact& c) const {
        if (c.j == 0) return -dot(balls_[c.i].v, c.n);
        return dot(balls_[c.j].v - balls_[c.i].v, c.n);
    }

    // How the contact closes through the parting time, as each body's phases follow from its
    // velocity being resolved.
    closing_profile profile(const cluster_contact& c);

    cluster_contact between_balls(int i, int j) const;

    // The peg and the uprights stand upright: a ball meets one level, at any height.
    cluster_contact with_object(int i, int k) const;

    bool listed(int i, int j, int object_event) const {
        for (int c = 0; c < count_; ++c) {
            const auto& k = contacts_[c];
            if (j > 0 && ((k.i == i && k.j == j) || (k.i == j && k.j == i))) return true;
            if (j == 0 && k.j == 0 && k.i == i && k.object_event == object_event) return true;
        }
        return false;
    }

    // The bodies near enough to ball i to meet it within the parting time, closing on it no
    // faster than a slow contact.  Nothing moves while the contact is resolved, so they are found
    // once; most bodies lie far off, and their level distances rule them out.
    int near_bodies(int i);
    // The bodies whose level distance from ball i, less their touching distance, is under `reach`.
    int bodies_within(int i, double reach) const;
    // The bodies that may meet ball i within the time `within`, the two closing no faster than
    // `closing` at first: a ball that goes fast may meet a body beyond the reach of a slow
    // contact before they meet again.
    int bodies_met_within(int i, double closing, double within);

    // Whether contact c closes within the parting time: slowly, or, with the peg or an upright
    // that the push sends its ball into, at any speed.  Bodies too far apart, or parting too fast,
    // to close in that time are passed over before the phases that decide it are worked out.
    bool presses(const cluster_contact& c);

    // Whether a ball of contact c goes straight into the peg or an upright: so near that it meets
    // it within the time a blow takes.  A ball squeezed into the gap between another ball and an
    // upright would otherwise bounce from one to the other ever faster, and one that a push holds
    // against a ball pressing on it would meet that ball again and again short of the upright.
    bool met_at_once(const cluster_contact& c) const;

    // Each contact not yet resolved of a ball resolved with the event that `meets` takes.
    template <typename F, typename G>
    void for_each_new_contact(F&& pressed, G&& meets);

    // The normal impulses: first the least that stops every contact closing, from which the
    // phases that follow give each contact its pressing, then the least that parts each one for
    // the parting time against that pressing.
    void solve();

    // The balls' energy of motion per unit mass, their velocities given by velocity(k).
    template <typename F>
    double energy_of(F velocity) const;
    double energy_brought() const;
    double energy_now() const;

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
    void part_within_their_energy(impulse_problem& problem);

    // Whether a ball on the lawn touching the peg or an upright, parted from it at the least
    // parting speed, faster than its pressing asks, is sent into another of them before the
    // pressing brings it back: the floor's parting is then never taken back, and in the jaws of a
    // tight hoop the ball would go from upright to upright, parted at the floor at each, until
    // its slip wore off.  The pressing, which asks a touching contact to part at a T / 2 to stay
    // open through the parting time T, brings it back at the acceleration a = 2 pressing / T.
    bool floor_sends_a_ball_into_a_fixed_body();

    // Whether ball k, going on at its velocity and drawn back along `away` at `back`, meets the
    // peg or an upright that none of its contacts is with within the time `within`.
    bool meets_a_fixed_body_within(int k, space_vector away, double back, double within);

    // A ball in the air that its weight presses on balls beneath it slides over them while they
    // press: the friction between them takes its motion across the lines of centres, and so pays
    // for the parting that its weight asks.  Where the motion across the normals of the balls in
    // the air that touch balls holds the energy the parting costs beyond what the balls brought,
    // it is slowed, in proportion, by that much: the partings stand.
    bool pay_from_the_motion_across_the_normals(double brought);

    bool touches_a_ball(int k) const {
        for (int c = 0; c < count_; ++c) {
            const auto& contact = contacts_[c];
            if (contact.j > 0 && (contact.i == k || contact.j == k)) return true;
        }
        return false;
    }

    // The part of v square to the normals of every contact of ball k.
    space_vector part_across_the_normals(int k, space_vector v) const;

    // Whether a ball of the contact is in the air, where its weight presses it.
    bool in_the_air(const cluster_contact& c) const {
        return balls_[c.i].in_air || (c.j > 0 && balls_[c.j].in_air);
    }

    // Whether the velocities now leave the balls no more energy than they brought and their
    // friction takes back within the parting time.
    bool within_the_energy(double brought);

    // From the velocities now, which part every contact at its bound, towards those of the
    // impulses that part the touching contacts only as fast as their pressing on the lawn asks,
    // as far as the energy asks; false when no impulses part them so.
    bool cut_back_the_partings(impulse_problem& problem, double brought);

    // The slower partings may move a ball lying at rest no further than the lawn holds it: it
    // then stands fast, and holds the balls wedged against it.  False, the partings as they were,
    // where none is held so or the wedge cannot hold.
    bool hold_what_the_cut_back_push_barely_moves(impulse_problem& problem);

    // The balls held where they are, as the bodies about them would hold them while their slip
    // wears off: a ball hemmed in between bodies that it cannot part from all at once (the jaws
    // of a tight hoop, a ball and an upright a little more than a ball apart), or one that its
    // spin drives into a body faster than its energy can part them, would otherwise go from one
    // to the other, or back to the same, until its records ran out.  No contact closes, and a
    // ball on the lawn loses so much of the spin that drives it into the bodies that its natural
    // roll no longer closes on theirs; the lawn's friction takes the energy.
    void hold_hemmed_balls(impulse_problem& problem);

    // The least impulses for the bounds set, the motion across the normals paying for any energy
    // they give beyond what the balls brought; where it cannot, no contact closes and none parts.
    void part_the_hemmed_balls_within(impulse_problem& problem, double brought);

    // A ball on the lawn that was all but still (slower than a push and than the lawn stops within
    // the parting time), which a ball going by at more than twice its speed presses on, is
    // stopped again by the lawn at once: held together, the faster ball would catch it again and
    // again, each time giving it less of its motion into it.  The lawn holds it instead, as it
    // holds a ball lying at rest that a push would barely move.
    bool hold_balls_the_lawn_stops_at_once();

    bool release_held_balls();

    // The balls the lawn holds, and the peg and the uprights, hold a ball wedged between them
    // where it is: no other contact closes, and the spin that drives it in is spent.  False, the
    // lawn holding none of them, where that would take more energy than the balls brought.
    bool hold_in_the_wedge(impulse_problem& problem);

    void spend_the_spin_that_drives_them_in();

    // The slip of ball k's contact point with the lawn, its spin as spent so far.
    space_vector slip_of(int k) const;

    // Where ball k, as it goes on now, reaches natural roll: sliding friction takes it from the
    // velocity v and slip s to v - 2 s / 7.  A body that stands fast stays where it is, and a
    // ball in the air is taken as it flies.
    space_vector natural_roll(int k) const;

    // Ball k's level velocity at the end of the parting time, as it goes on now: sliding to its
    // natural roll, then slowed by rolling resistance; a ball in the air is taken as it flies.
    space_vector after_the_parting_time(int k) const;

    // The bodies ball k touches whose natural roll it closes on, its spin driving it into them,
    // hold it while its slip wears off: the spin's drive, R (-wy, wx) less what is spent, loses
    // its part along their level normals.
    void spend_driving_spin(int k);

    // The share sure to be lost of the least energy that the lawn's sliding friction takes from
    // the balls resolved before they meet a body again, whichever of the velocities between `from`
    // and `to` they go on with:
    // friction takes mu g |slip| a second from a sliding ball, whose slip falls at 3.5 mu g until
    // natural roll, and nothing is counted for a ball in the air, nor for one that the contacts
    // leave as it was, whose friction takes nothing the parting gave.  The slower partings at
    // either end meet soonest.
    double taken_back_before_they_meet_again(const per_ball<space_vector>& from,
                                             const per_ball<space_vector>& to);
    double taken_back_before_they_meet_again(const per_ball<space_vector>& v);

    // The share sure to be lost of what sliding friction takes from the balls resolved within the
    // time `until`, whichever of the velocities between `from` and `to` they go on with.
    double taken_back_within(double until, const per_ball<space_vector>& from,
                             const per_ball<space_vector>& to) const;

    // When the first of the contacts resolved closes again within the parting time, their balls
    // going on at the velocities v; the parting time where none does.
    double first_closing(const per_ball<space_vector>& v);

    // The parting time, or the time in which the balls resolved, going on at the velocities v,
    // would meet a body again, if that is sooner.  A body near a ball that none of its contacts
    // is with may close on it faster as they go: a ball in the air falls, and friction may drive
    // a ball on the lawn either way, so each closes with its most deceleration.  A contact
    // resolved closes again as its pressing brings it together.  A ball in the air meets the lawn
    // when it lands.  A ball going its own way beside them may meet another body first, and then
    // go any way: the contact takes in the bodies about it, and it may come back on them.
    double time_before_they_meet_again(const per_ball<space_vector>& v);

    // Whether the balls resolved go on alike at the velocities u and v.
    bool same_motion(const per_ball<space_vector>& u, const per_ball<space_vector>& v) const;

    double meeting_time(const per_ball<space_vector>& v);

    // The soonest that ball j, going its own way, may meet one of the bodies `near` not resolved
    // with the event.
    double first_meeting_of(int j, int near);

    void fill_openings(impulse_problem& problem) const;

    // Whether every contact reaches its bound, as far as the least impulses are found exactly.
    bool every_contact_parts() const;

    // Whether a body of the contact stands fast: the peg, an upright or a ball the lawn holds.
    bool held_on_one_side(const cluster_contact& c) const {
        return c.j == 0 || balls_[c.i].held || balls_[c.j].held;
    }

    bool stands_fast(const cluster_contact& c) const {
        return balls_[c.i].held && (c.j == 0 || balls_[c.j].held);
    }

    // Balls lying at rest on the lawn that the push moves slower than their rolling resistance
    // stops within the parting time do not move: the lawn holds them as the peg would.
    bool hold_gently_pushed_balls();

    // An impulse along n given to ball k: a ball on the lawn keeps only its level part.
    void push(int k, space_vector n, double impulse);

    // How much a unit impulse at contact c opens contact d.  The balls weigh the same, and a
    // fixed object and the lawn take what they meet: a ball the two share moves along c's normal
    // (level, on the lawn), the first ball of a contact against its normal, the other along it.
    double opening_of(const cluster_contact& d, const cluster_contact& c) const;

    // The velocities the least impulses that bring every contact to its bound give the balls,
    // from those they had before the contact.
    void give_least_impulses(impulse_problem& problem);
};

}  // namespace tavelin::contact_cluster_detail
