/*
 * Keeps balls where they are instead of parting them, by marking them held, lowering the
 * separation speeds their contacts must reach and solving again for the impulses. One path tries
 * this on a wedge and undoes the attempt when it fails; the other settles hemmed balls. Both
 * rewrite the shared contacts and ball velocities, and a change in who is held needs fill_openings
 * before the next solve. Driving spin is spent last, from the velocities that solve leaves.
 */
#include "physics/contact_cluster_internal.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "physics/records_at_event.h"

namespace tavelin::contact_cluster_detail {

// The holding of balls that no partings free for the parting time: hemmed balls, balls held
// in a wedge, and balls the lawn holds against a gentle push, with the spin their holders
// spend.

bool cluster::floor_sends_a_ball_into_a_fixed_body() {
    for (int c = 0; c < count_; ++c) {
        const auto& contact = contacts_[c];
        const auto& ball = balls_[contact.i];
        if (contact.j > 0 || ball.in_air || ball.held || contact.gap > touching_gap ||
            !(contact.pressing > 0) || !(contact.pressing < least_parting_speed) ||
            !(contact.bound > contact.pressing)) {
            continue;
        }
        const double back = 2 * contact.pressing / parting_time;
        // Leaving at speed s and drawn back at 2 pressing / T, the ball is back where it started
        // after s T / pressing: at three times its pressing that is 3 T, well past the parting
        // time.
        const double returns = 2 * separation_speed(contact) / back;
        const space_vector away{-contact.n.x, -contact.n.y, -contact.n.z};
        if (meets_a_fixed_body_within(contact.i, away, back, returns)) return true;
    }
    return false;
}

bool cluster::meets_a_fixed_body_within(int k, space_vector away, double back, double within) {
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
            // With u = 3, a = 4, g = 1 the root is 1 and they meet at 0.5; with u = 2 it is -4,
            // and the ball turns back short of the body. A negative a hastens the closing, and the
            // same formula still serves: u = 1, a = -4 also gives 0.5.
            const double root = u * u - 2 * a * g;
            if (root < 0) continue;
            meets = (u - std::sqrt(root)) / a;
            if (!(meets >= 0)) continue;
        }
        if (meets < within) return true;
    }
    return false;
}

// A failed wedge leaves the velocities, bounds and impulses of its own solve, so all three are
// saved first and put back; hold_in_the_wedge itself undoes the held flags and the openings. Where
// no ball is held nothing has changed yet, and the early return has nothing to restore.
bool cluster::hold_what_the_cut_back_push_barely_moves(impulse_problem& problem) {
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

void cluster::hold_hemmed_balls(impulse_problem& problem) {
    // A ball in the air, which its weight would press back at once, is still parted at the
    // least parting speed where it can be, its motion across the normals paying for it.
    const double brought = energy_brought();
    for (int c = 0; c < count_; ++c) {
        auto& contact = contacts_[c];
        // The outer min means a contact in the air may drop to the least parting speed but is not
        // raised to it. The others need only not close: 0 when touching, otherwise -gap / T.
        contact.bound =
            in_the_air(contact)
                ? std::min(contact.bound, std::max(closing_bound(contact), least_parting_speed))
                : closing_bound(contact);
    }
    part_the_hemmed_balls_within(problem, brought);
    if (hold_balls_the_lawn_stops_at_once()) {
        fill_openings(problem);
        give_least_impulses(problem);
    }
    // Balls that the lawn holds still can wedge a ball in the air so tight that only a leap
    // would stop it closing on them: the lawn then holds none of them.  Parted again, the balls
    // pay for the partings as before.
    if (energy_now() > brought && release_held_balls()) {
        fill_openings(problem);
        part_the_hemmed_balls_within(problem, brought);
    }
    spend_the_spin_that_drives_them_in();
}

void cluster::part_the_hemmed_balls_within(impulse_problem& problem, double brought) {
    give_least_impulses(problem);
    // Paying slows the balls, so it is tried only when every contact reaches its bound and the
    // energy is still too high. If either test fails, all bounds drop to the closing ones.
    if (!every_contact_parts() ||
        (energy_now() > brought && !pay_from_the_motion_across_the_normals(brought))) {
        for (int c = 0; c < count_; ++c) contacts_[c].bound = closing_bound(contacts_[c]);
        give_least_impulses(problem);
    }
}

bool cluster::hold_balls_the_lawn_stops_at_once() {
    const auto p = current_lawn_physics();
    const double holds = p.mu_rolling * p.g * parting_time;
    const auto speed = [this](int k) { return length_of(balls_[k].v.x, balls_[k].v.y); };
    bool any = false;
    for (int c = 0; c < count_; ++c) {
        const auto& contact = contacts_[c];
        if (contact.j == 0) continue;
        // Each ball is tried as the slow one, and the factor of two lets at most one of a contact
        // qualify: at 0.1 against 0.3, 0.2 < 0.3 holds the first, while 0.6 < 0.1 fails for the
        // second.
        for (const auto& [k, by] : {std::pair{contact.i, contact.j}, {contact.j, contact.i}}) {
            auto& ball = balls_[k];
            if (ball.held || ball.in_air || balls_[by].in_air ||
                !(length_of(ball.state->vx, ball.state->vy) < std::min(holds, pressing_speed)) ||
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

bool cluster::release_held_balls() {
    bool any = false;
    for (auto& b : balls_) {
        any = any || b.held;
        b.held = false;
        b.stopped = false;
    }
    return any;
}

bool cluster::hold_in_the_wedge(impulse_problem& problem) {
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
        // Neither body of such a contact moves, so a bound of minus infinity keeps it from asking
        // for an impulse that could not open it.
        contacts_[c].bound = stands_fast(contacts_[c]) ? -std::numeric_limits<double>::infinity()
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

void cluster::spend_the_spin_that_drives_them_in() {
    // Spending a ball's spin changes where after_the_parting_time puts it, and its neighbours are
    // measured against that. The second pass lets lower-numbered balls answer to what higher ones
    // spent in the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= 4; ++k) {
            if (balls_[k].joined && !balls_[k].in_air && !balls_[k].held) spend_driving_spin(k);
        }
    }
}

space_vector cluster::slip_of(int k) const {
    const double R = gs.equipment_dimensions.ball_radius;
    const auto& ball = balls_[k];
    const auto& w = *ball.state;
    return {ball.v.x - R * w.wy - ball.spent.x, ball.v.y + R * w.wx - ball.spent.y, 0};
}

space_vector cluster::natural_roll(int k) const {
    const auto& ball = balls_[k];
    if (ball.held) return {0, 0, 0};
    if (ball.in_air) return {ball.v.x, ball.v.y, 0};
    const auto s = slip_of(k);
    // A ball going at 7 without spin slips at 7 and settles to 5; one standing still with a drive
    // of -7 reaches 2.
    return {ball.v.x - 2 * s.x / 7, ball.v.y - 2 * s.y / 7, 0};
}

space_vector cluster::after_the_parting_time(int k) const {
    const auto& ball = balls_[k];
    if (ball.held) return {0, 0, 0};
    if (ball.in_air) return {ball.v.x, ball.v.y, 0};
    const auto p = current_lawn_physics();
    const auto s = slip_of(k);
    const double slip = length_of(s.x, s.y);
    const double sliding = p.mu_sliding * p.g;
    // Slip falls at 3.5 mu g, so it is gone after 2 slip / (7 mu g). The speed lost by then is 2
    // slip / 7, in agreement with natural_roll.
    const double slides = std::min(parting_time, 2 * slip / (7 * sliding));
    space_vector v{ball.v.x, ball.v.y, 0};
    if (slip > 0) v = {v.x - sliding * slides * s.x / slip, v.y - sliding * slides * s.y / slip, 0};
    const double speed = length_of(v.x, v.y);
    if (!(speed > 0)) return v;
    const double left = std::max(0.0, speed - p.mu_rolling * p.g * (parting_time - slides));
    return {v.x * left / speed, v.y * left / speed, 0};
}

void cluster::spend_driving_spin(int k) {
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
        const space_vector body = other > 0 ? after_the_parting_time(other) : space_vector{0, 0, 0};
        // Friction acts against the slip, so a remaining drive with a negative part along n pushes
        // the ball towards that body. The spin counts only if the natural roll also outpaces the
        // body there.
        if (!(dot(natural_roll(k) - body, n) > 0) || !(dot(slip_of(k) - v, n) < 0)) continue;
        // Taking out the part along the earlier direction keeps the two perpendicular: (0.6, 0.8)
        // after (1, 0) leaves (0, 0.8), scaled to (0, 1). A nearly parallel normal leaves almost
        // nothing and is dropped before the division.
        for (int b = 0; b < count; ++b) {
            const double along = dot(n, basis[b]);
            n = {n.x - along * basis[b].x, n.y - along * basis[b].y, 0};
        }
        const double left = length_of(n.x, n.y);
        if (!(left > 1e-9)) continue;
        basis[count++] = {n.x / left, n.y / left, 0};
    }
    // What is added to spent comes off the drive: (-3, 4) against the direction (1, 0) spends (-3,
    // 0) and leaves (0, 4).
    for (int b = 0; b < count; ++b) {
        const double drive = dot(slip_of(k) - v, basis[b]);
        ball.spent = {ball.spent.x + drive * basis[b].x, ball.spent.y + drive * basis[b].y, 0};
    }
}

bool cluster::hold_gently_pushed_balls() {
    const auto p = current_lawn_physics();
    const double holds = p.mu_rolling * p.g * parting_time;
    bool any = false;
    for (auto& b : balls_) {
        // The joined test comes first because state may still be null for a ball not taken in.
        if (!b.joined || b.held || b.in_air || b.state->motion_status() != at_rest) continue;
        if (length_of(b.v.x, b.v.y) < holds) {
            b.held = true;
            any = true;
        }
    }
    return any;
}

}  // namespace tavelin::contact_cluster_detail
