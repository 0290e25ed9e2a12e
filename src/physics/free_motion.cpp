#include "physics/free_motion.h"

#include <cmath>

#include "foundation/angles.h"
#include "physics/event_records.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

constexpr double least_landing_impulse = 0.1;  // yd/s

// A deceleration of the given size along the bearing of (a, b) on the lawn.
void decelerate_along(motion_record& r, double deceleration, double a, double b) {
    const double theta = arctan(a, b);
    r.ax = deceleration * std::sin(theta);
    r.ay = deceleration * std::cos(theta);
    r.az = 0;
}

void start_sliding(motion_record& r, const lawn_physics& p) {
    r.status = sliding;
    decelerate_along(r, p.mu_sliding * p.g, p.R * r.wy - r.vx, -p.R * r.wx - r.vy);
}

// Its motion, spin and phase all cleared: it lies where it is.
void lie_still(motion_record& r) {
    for (int field = 5; field <= 15; ++field) r.field(field) = 0;
}

void start_rolling(motion_record& r, const lawn_physics& p) {
    r.status = rolling;
    decelerate_along(r, p.mu_rolling * p.g, -r.vx, -r.vy);
}

}  // namespace

void phase_end_candidate(int b, event_candidate& best) {
    const auto& r = last_record(b);
    const auto p = current_lawn_physics();
    switch (r.motion_status()) {
        case airborne:
            best.offer(r.time + (std::sqrt(2 * p.g * r.z + r.vz * r.vz) + r.vz) / p.g, landing, b);
            break;
        case sliding: {
            // The slip of the contact point falls at 3.5 mu g.
            const double sx = p.R * r.wy - r.vx;
            const double sy = p.R * r.wx + r.vy;
            best.offer(r.time + 2 * std::sqrt(sx * sx + sy * sy) / (7 * p.mu_sliding * p.g),
                       stops_sliding, b);
            break;
        }
        case rolling:
            best.offer(r.time + std::sqrt(r.vx * r.vx + r.vy * r.vy) / (p.mu_rolling * p.g),
                       comes_to_rest, b);
            break;
        default:
            break;
    }
}

motion_record state_at(const motion_record& r, double t) {
    const auto p = current_lawn_physics();
    motion_record n;
    n.time = t;
    n.wz = r.wz;
    n.status = r.status;
    if (r.motion_status() == at_rest) {
        n.x = r.x;
        n.y = r.y;
        n.z = r.z;
        return n;
    }
    const double d = t - r.time;
    n.x = r.x + r.vx * d + r.ax * d * d / 2;
    n.y = r.y + r.vy * d + r.ay * d * d / 2;
    n.z = r.z + r.vz * d + r.az * d * d / 2;
    n.vx = r.vx + r.ax * d;
    n.vy = r.vy + r.ay * d;
    n.vz = r.vz + r.az * d;
    n.speed = std::sqrt(n.vx * n.vx + n.vy * n.vy + n.vz * n.vz);
    switch (r.motion_status()) {
        case airborne:
            n.az = -p.g;
            n.wx = r.wx;
            n.wy = r.wy;
            break;
        case sliding: {
            n.wx = r.wx;
            n.wy = r.wy;
            // Friction acts against the slip of the contact point, whose direction holds for the
            // whole phase.  A point that does not slip is in natural roll: no friction, no turn.
            const double a = p.R * r.wy - r.vx;
            const double b = -p.R * r.wx - r.vy;
            if (a == 0 && b == 0) break;
            const double theta = arctan(a, b);
            const double deceleration = p.mu_sliding * p.g;
            n.ax = deceleration * std::sin(theta);
            n.ay = deceleration * std::cos(theta);
            const double turn = 5 * deceleration * d / (2 * p.R);
            n.wx = r.wx + std::cos(theta) * turn;
            n.wy = r.wy - std::sin(theta) * turn;
            break;
        }
        case rolling:
            // A ball brought exactly to a stop has no direction left to decelerate along.
            if (n.vx != 0 || n.vy != 0) decelerate_along(n, p.mu_rolling * p.g, -n.vx, -n.vy);
            n.wx = -n.vy / p.R;
            n.wy = n.vx / p.R;
            break;
        default:
            break;
    }
    return n;
}

void start_on_lawn(motion_record& r) {
    const auto p = current_lawn_physics();
    if (p.R * r.wy - r.vx == 0 && -p.R * r.wx - r.vy == 0) {
        // A ball that neither moves nor slips lies still.
        if (r.vx == 0 && r.vy == 0) {
            lie_still(r);
        } else {
            start_rolling(r, p);
        }
    } else {
        start_sliding(r, p);
    }
}

void handle_stops_sliding(int b) {
    log_event_line({gs.ball_state.ball_colour_names[b], " stops sliding and has natural roll"});
    own_text(b) = "Stops sliding and has natural roll";
    start_rolling(own_record(b), current_lawn_physics());
}

void handle_comes_to_rest(int b) {
    log_event_line({gs.ball_state.ball_colour_names[b], " stops rolling and comes to rest"});
    own_text(b) = "Stops rolling and comes to rest";
    lie_still(own_record(b));
}

// The lawn stops the fall without a bounce; friction against the slip of the contact point acts
// with an impulse that is cut back where it would pass natural roll.
void handle_landing(int b) {
    log_event_line({gs.ball_state.ball_colour_names[b], " lands and begins to slide"});
    const auto p = current_lawn_physics();
    auto& r = own_record(b);
    const double sx = r.vx - p.R * r.wy;
    const double sy = r.vy + p.R * r.wx;
    const double slip = std::sqrt(sx * sx + sy * sy);
    double impulse = -p.mu_sliding * r.vz;
    if (impulse < least_landing_impulse) impulse = least_landing_impulse;
    double vx = r.vx, vy = r.vy, wx = r.wx, wy = r.wy;
    // A part of the slip that is already zero is in natural roll; with no slip at all there is
    // no direction for friction and the ball simply rolls on.
    bool x_rolls = sx == 0;
    bool y_rolls = sy == 0;
    if (slip > 0) {
        const double spin_change = 5 * impulse / (2 * p.R);
        vx = r.vx - impulse * sx / slip;
        vy = r.vy - impulse * sy / slip;
        wx = r.wx - spin_change * sy / slip;
        wy = r.wy + spin_change * sx / slip;
        const double new_sx = vx - p.R * wy;
        const double new_sy = vy + p.R * wx;
        if (sign_of(new_sx) != sign_of(sx)) {
            vx = r.vx - impulse * (sx / (sx - new_sx)) * sx / slip;
            wy = vx / p.R;
            x_rolls = true;
        }
        if (sign_of(new_sy) != sign_of(sy)) {
            vy = r.vy - impulse * (sy / (sy - new_sy)) * sy / slip;
            wx = -vy / p.R;
            y_rolls = true;
        }
    }
    r.z = 0;
    r.vz = 0;
    r.az = 0;
    r.vx = vx;
    r.vy = vy;
    r.speed = std::sqrt(vx * vx + vy * vy);
    r.wx = wx;
    r.wy = wy;
    if (x_rolls && y_rolls) {
        own_text(b) = "Lands and begins to roll";
        start_rolling(r, p);
    } else {
        own_text(b) = "Lands and begins to slide";
        start_sliding(r, p);
    }
}

}  // namespace tavelin
