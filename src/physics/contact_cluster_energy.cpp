/*
 * Checks that the partings solved for a cluster leave its balls no more energy than they brought
 * and lawn friction will surely take back, and slows the balls where they do. Control enters
 * through part_within_their_energy once the impulses are solved, and tries one remedy after
 * another, ending with the holding of hemmed balls. The remedies work on the shared ball
 * velocities, contact bounds and impulses, lowering the bounds for a while and then restoring
 * them. What friction takes back depends on how soon something is met again, so much of the code
 * foretells that moment. Energies are per unit of mass and leave out spin.
 */
#include "physics/contact_cluster_internal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tavelin::contact_cluster_detail {

// The energy rule of the partings: what the balls brought, what friction takes back before
// they meet again, and the cutting back of partings that would leave them more.

namespace {

// The share of what friction would take back, as the motion at the contact foretells it, that
// the balls are sure to lose: the times at which they meet a body again are foretold from the
// phases at the contact and may come a little sooner.
constexpr double sure_share = 0.99;

// The first time at which a gap, closing at `closing` and `acceleration`, is gone; infinity when
// it never is.
double time_to_close(double gap, double closing, double acceleration) {
    // An overlap counts as no gap, so a pair that is still closing meets at time 0.
    const double g = std::max(0.0, gap);
    // Solves closing * t + acceleration * t^2 / 2 = g. A negative root means that the closing dies
    // out before the gap is gone.
    const double root = closing * closing + 2 * acceleration * g;
    if (root >= 0) {
        // This form of the solution also holds for an acceleration of 0: a gap of 0.02 closing at
        // 0.1 gives 0.04 / (0.1 + 0.1) = 0.2.
        if (closing > 0) return 2 * g / (closing + std::sqrt(root));
        // Bodies at rest or opening come back only if the acceleration draws them together: from a
        // gap of 0, opening at 0.1 against 2, they meet after (0.1 + 0.1) / 2 = 0.1.
        if (acceleration > 0) return (std::sqrt(root) - closing) / acceleration;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

// Balls that have not joined are left out: the impulses do not change their motion, so they would
// add the same to both sides of the comparison.
template <typename F>
double cluster::energy_of(F velocity) const {
    double total = 0;
    for (int k = 1; k <= 4; ++k) {
        if (balls_[k].joined) total += dot(velocity(k), velocity(k)) / 2;
    }
    return total;
}

double cluster::energy_brought() const {
    return energy_of([this](int k) {
        const auto& r = *balls_[k].state;
        return space_vector{r.vx, r.vy, r.vz};
    });
}

double cluster::energy_now() const {
    return energy_of([this](int k) { return balls_[k].v; });
}

// Expects the impulses of the full bounds to be in place already. The remedies go from lower
// bounds on contacts that are apart, through slowing motion that opens no touching contact, to
// smaller partings, and a ball is held only when these fail.
void cluster::part_within_their_energy(impulse_problem& problem) {
    if (!every_contact_parts() || floor_sends_a_ball_into_a_fixed_body()) {
        hold_hemmed_balls(problem);
        return;
    }
    const double brought = energy_brought();
    // The cheap comparison comes first: the meeting times behind the friction are worked out only
    // when the balls have gained energy.
    if (!(energy_now() > brought) || within_the_energy(brought)) return;
    std::array<double, pressed_contacts::capacity> bounds;
    for (int c = 0; c < count_; ++c) bounds[c] = contacts_[c].bound;
    const auto restore_bounds = [&] {
        for (int c = 0; c < count_; ++c) contacts_[c].bound = bounds[c];
    };
    // A contact that is apart can do with its closing bound alone, without the parting speed that
    // solve() laid on top. The event's own contact has its gap capped at 0 on construction, so it
    // is not among these and keeps its least parting.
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
    // The order matters: a failed payment leaves the velocities as they were, so the cutting back
    // still starts from the full partings.
    if (!pay_from_the_motion_across_the_normals(brought) &&
        !cut_back_the_partings(problem, brought)) {
        hold_hemmed_balls(problem);
    }
    restore_bounds();
}

// Slows airborne balls that touch another ball, only in the part of their motion at right angles
// to their touching normals, so the speeds at which those contacts open stay the same. Velocities
// are written back only on success.
bool cluster::pay_from_the_motion_across_the_normals(double brought) {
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
        // Motion across the normals that holds no more than the excess cannot pay for it, and the
        // root below needs a positive remainder.
        if (!(across_energy > excess)) break;
        // Energy goes with the square of speed: with 0.08 across and an excess of 0.06, half the
        // speed is kept, and 0.08 * (1 - 0.25) = 0.06 is paid.
        const double kept = std::sqrt(1 - excess / across_energy);
        for (int k = 1; k <= 4; ++k) {
            const auto& v = now[k];
            paid[k] = {v.x - (1 - kept) * across[k].x, v.y - (1 - kept) * across[k].y,
                       v.z - (1 - kept) * across[k].z};
        }
        const double needed = energy - brought - taken_back_before_they_meet_again(now, paid);
        // The payment stands only if it covers the excess reckoned anew for the slower motion;
        // otherwise the larger figure is tried in the next round.
        if (!(needed > excess)) {
            for (int k = 1; k <= 4; ++k) balls_[k].v = paid[k];
            return true;
        }
        excess = needed;
    }
    return false;
}

// Builds perpendicular unit vectors from the normals of the ball's touching contacts
// (Gram-Schmidt) and takes the velocity along each away. With the single normal (1, 0, 0), a
// velocity (3, 4, 0) leaves (0, 4, 0); three independent normals leave nothing.
space_vector cluster::part_across_the_normals(int k, space_vector v) const {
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
        // A normal that lies in the span of earlier ones has only rounding left, and scaling that
        // to unit length would add a false direction.
        if (!(length > 1e-9)) continue;
        basis[count++] = {n.x / length, n.y / length, n.z / length};
    }
    for (int b = 0; b < count; ++b) {
        const double along = dot(v, basis[b]);
        v = {v.x - along * basis[b].x, v.y - along * basis[b].y, v.z - along * basis[b].z};
    }
    return v;
}

bool cluster::within_the_energy(double brought) {
    per_ball<space_vector> parted{};
    for (int k = 1; k <= 4; ++k) parted[k] = balls_[k].v;
    return energy_now() <= brought + taken_back_before_they_meet_again(parted);
}

// Looks for the largest share of the partings that the energy allows, on the straight way between
// a solution with lowered bounds and the full one. Opening speeds are linear in the velocities, so
// a contact that meets its lowered bound at both ends meets it in between. On failure the
// velocities may be left changed, and the caller goes on to hold balls.
bool cluster::cut_back_the_partings(impulse_problem& problem, double brought) {
    per_ball<space_vector> parted{};
    for (int k = 1; k <= 4; ++k) parted[k] = balls_[k].v;
    std::array<double, pressed_contacts::capacity> impulses;
    for (int c = 0; c < count_; ++c) {
        auto& contact = contacts_[c];
        impulses[c] = contact.impulse;
        // A touching contact on the lawn still gets the speed its pressing asks; one that is apart
        // or in the air gets its closing bound only. The least parting of a blow is kept in either
        // case.
        const double asked = contact.gap > touching_gap || in_the_air(contact)
                                 ? closing_bound(contact)
                                 : std::max(closing_bound(contact), contact.pressing);
        contact.bound = std::min(contact.bound, std::max(asked, contact.least));
    }
    give_least_impulses(problem);
    if (!every_contact_parts()) return false;
    per_ball<space_vector> pressed;
    for (int k = 1; k <= 4; ++k) pressed[k] = balls_[k].v;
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
    // Takes the larger root of e0 + b s + a s^2 = allowed. One ball going from 0.1 to 0.3 has a =
    // 0.02, b = 0.02 and e0 = 0.005; with 0.02 allowed, the share is (-0.02 + 0.04) / 0.04 = 0.5,
    // a speed of 0.2. Equal ends give a = 0 and share 0.
    const auto share_within = [&](double allowed) {
        const double root = std::sqrt(std::max(0.0, b * b - 4 * a * (e0 - allowed)));
        return a > 0 ? std::clamp((-b + root) / (2 * a), 0.0, 1.0) : 0.0;
    };
    const auto along = [&](double share) {
        per_ball<space_vector> v = pressed;
        for (int k = 1; k <= 4; ++k) {
            v[k] = {v[k].x + share * (parted[k].x - v[k].x),
                    v[k].y + share * (parted[k].y - v[k].y),
                    v[k].z + share * (parted[k].z - v[k].z)};
        }
        return v;
    };
    // Friction takes back what it does until the balls meet again as the share leaves them.  A
    // smaller share parts them less, and they may meet sooner: the share is found again for that
    // time, and where the two do not agree within three rounds, the sooner meeting of the two
    // ends of the way counts.
    double until = time_before_they_meet_again(parted);
    double share = -1;
    for (int pass = 0; pass < 3 && share < 0; ++pass) {
        const double allowed = brought + taken_back_within(until, pressed, parted);
        if (e0 > allowed) break;
        const double tried = share_within(allowed);
        const double meets = time_before_they_meet_again(along(tried));
        // Meeting no sooner than assumed, the balls do have the time in which the friction was
        // counted.
        if (meets >= until) {
            share = tried;
        } else {
            until = meets;
        }
    }
    if (share < 0) {
        const double allowed = brought + taken_back_before_they_meet_again(pressed, parted);
        // Even the smallest partings on the way hold too much energy, so no share can do.
        if (e0 > allowed) return false;
        share = share_within(allowed);
    }
    const auto chosen = along(share);
    for (int k = 1; k <= 4; ++k) balls_[k].v = chosen[k];
    for (int c = 0; c < count_; ++c) {
        // Impulses change in step with the velocities, so the same share keeps the two consistent;
        // commit() reports a contact only if its impulse is positive.
        contacts_[c].impulse += share * (impulses[c] - contacts_[c].impulse);
    }
    if (share < 1 && !hold_what_the_cut_back_push_barely_moves(problem)) {
        spend_the_spin_that_drives_them_in();
    }
    return true;
}

// Takes the sooner meeting of the two ends, and below it the least slip between them, so that the
// friction counted is not overstated for a velocity on the way.
double cluster::taken_back_before_they_meet_again(const per_ball<space_vector>& from,
                                                  const per_ball<space_vector>& to) {
    const double until =
        std::min(time_before_they_meet_again(from), time_before_they_meet_again(to));
    return taken_back_within(until, from, to);
}

double cluster::taken_back_before_they_meet_again(const per_ball<space_vector>& v) {
    return taken_back_within(time_before_they_meet_again(v), v, v);
}

int cluster::bodies_met_within(int i, double closing, double within) {
    const auto p = current_lawn_physics();
    // Both bodies may gain speed towards each other, each by up to gravity plus sliding friction,
    // which cancels the half in a t^2 / 2.
    const double reach = closing * within + (p.g + p.mu_sliding * p.g) * within * within;
    return reach > reach_ ? bodies_within(i, reach) : near_bodies(i);
}

double cluster::first_meeting_of(int j, int near) {
    const auto& ball = balls_[j];
    double first = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= 4; ++k) {
        // Joined balls are passed over because meeting_time() measures those pairs from the joined
        // side.
        if ((near & 1 << k) == 0 || balls_[k].joined) continue;
        const auto c = between_balls(j, k);
        first = std::min(first, time_to_close(c.gap, dot(ball.v - balls_[k].v, c.n),
                                              most_deceleration(j) + most_deceleration(k)));
    }
    for (int set = near >> first_object_bit; set != 0; set &= set - 1) {
        const auto c = with_object(j, std::countr_zero(static_cast<unsigned>(set)));
        first = std::min(
            first, time_to_close(c.gap, dot(ball.v, c.n), ball.in_air ? 0 : most_deceleration(j)));
    }
    return first;
}

double cluster::taken_back_within(double until, const per_ball<space_vector>& from,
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
        // Friction on a joined ball that the push left exactly as it was would have acted anyway,
        // so it pays for none of the partings. The event's own balls count regardless.
        if (!event_ball && as_it_was(from[k]) && as_it_was(to[k])) continue;
        // The slip is affine in the velocity: its least size on the way is that of the
        // segment's nearest point to no slip.
        const space_vector start{from[k].x - p.R * w.wy, from[k].y + p.R * w.wx, 0};
        const space_vector end{to[k].x - p.R * w.wy, to[k].y + p.R * w.wx, 0};
        const space_vector way = end - start;
        const double length = dot(way, way);
        // If the slip runs from -1 to 3 along one axis, the nearest point lies at 4 / 16 = 0.25 of
        // the way, where it is 0 and friction takes nothing.
        const double along = length > 0 ? std::clamp(-dot(start, way) / length, 0.0, 1.0) : 0;
        const double slip = length_of(start.x + along * way.x, start.y + along * way.y);
        // For a solid ball, slip dies at 7/2 of the friction's deceleration, so sliding ends at 2
        // * slip / (7 * friction). Slip 0.7 and friction 2 give 0.1 s and a loss of 2 * (0.07 -
        // 0.035) = 0.07; cut off at 0.05 s, the loss is 0.0525.
        const double sliding = std::min(until, 2 * slip / (7 * friction));
        taken += friction * (slip * sliding - 1.75 * friction * sliding * sliding);
    }
    return sure_share * taken;
}

// Lends the given velocities to the balls, since the separation speeds are worked out from those,
// and puts the resolved ones back before returning. An early return in between would lose them.
// The result is at most the parting time.
double cluster::first_closing(const per_ball<space_vector>& v) {
    per_ball<space_vector> resolved;
    for (int k = 1; k <= 4; ++k) {
        resolved[k] = balls_[k].v;
        if (balls_[k].joined) balls_[k].v = v[k];
    }
    double first = parting_time;
    for (int c = 0; c < count_; ++c) {
        const auto& contact = contacts_[c];
        const double parting = separation_speed(contact);
        first =
            std::min(first, profile(contact).first_closing(std::max(0.0, contact.gap), parting));
    }
    for (int k = 1; k <= 4; ++k) balls_[k].v = resolved[k];
    return first;
}

// Keeps the last answer, because the energy checks ask repeatedly about the same motion. The key
// is the number of contacts and the joined balls' velocities, compared exactly; anything else that
// comes to vary the result has to join it.
double cluster::time_before_they_meet_again(const per_ball<space_vector>& v) {
    if (last_meeting_.contacts == count_ && same_motion(last_meeting_.v, v)) {
        return last_meeting_.until;
    }
    last_meeting_ = {count_, v, meeting_time(v)};
    return last_meeting_.until;
}

bool cluster::same_motion(const per_ball<space_vector>& u, const per_ball<space_vector>& v) const {
    for (int k = 1; k <= 4; ++k) {
        if (balls_[k].joined && !(u[k].x == v[k].x && u[k].y == v[k].y && u[k].z == v[k].z)) {
            return false;
        }
    }
    return true;
}

// Starts from the closing of the listed contacts and only ever shortens that time, by landings, by
// unlisted bodies near a joined ball and by moving balls outside the cluster. The shorter it gets,
// the smaller the reach that the later searches need.
double cluster::meeting_time(const per_ball<space_vector>& v) {
    double until = first_closing(v);
    const auto meets_within = [&until](double gap, double closing, double acceleration) {
        until = std::min(until, time_to_close(gap, closing, acceleration));
    };
    const double weight = current_lawn_physics().g;
    const auto speed = [&v, this](int k) {
        const auto& u = balls_[k].joined ? v[k] : balls_[k].v;
        return length_of(u.x, u.y, u.z);
    };
    // No ball in play moves faster than this, so a ball's own speed plus this bounds how fast it
    // can close on another.
    double fastest = 0;
    for (int k = 1; k <= 4; ++k) {
        if (balls_[k].in_play) fastest = std::max(fastest, speed(k));
    }
    for (int i = 1; i <= 4; ++i) {
        if (!balls_[i].joined) continue;
        // A landing counts as a meeting too, with the height as the gap and the ball's weight
        // drawing it down.
        if (balls_[i].in_air) meets_within(balls_[i].p.z, -v[i].z, weight);
        const int near = bodies_met_within(i, speed(i) + fastest, until);
        for (int j = 1; j <= 4; ++j) {
            if ((near & 1 << j) == 0 || listed(i, j, 0)) continue;
            const auto c = between_balls(i, j);
            const auto& vj = balls_[j].joined ? v[j] : balls_[j].v;
            meets_within(c.gap, dot(v[i] - vj, c.n), most_deceleration(i) + most_deceleration(j));
        }
        for (int set = near >> first_object_bit; set != 0; set &= set - 1) {
            const int k = std::countr_zero(static_cast<unsigned>(set));
            if (listed(i, 0, peg_contact + k)) continue;
            const auto c = with_object(i, k);
            meets_within(c.gap, dot(v[i], c.n), balls_[i].in_air ? 0 : most_deceleration(i));
        }
    }
    int resolved = 0;
    for (int k = 1; k <= 4; ++k) resolved |= balls_[k].joined ? 1 << k : 0;
    for (int j = 1; j <= 4; ++j) {
        const auto& ball = balls_[j];
        if (!ball.in_play || ball.joined || !last_record(j).moving()) continue;
        const int near = bodies_met_within(j, speed(j) + fastest, until);
        // A moving ball outside that is near a joined one may first strike something else, and its
        // course reckoned above holds only until then.
        if ((near & resolved) != 0) until = std::min(until, first_meeting_of(j, near));
    }
    return until;
}

}  // namespace tavelin::contact_cluster_detail
