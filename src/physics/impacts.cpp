#include "physics/impacts.h"

#include <algorithm>
#include <cmath>

#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "physics/contact_solvers.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/pressing.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

constexpr double least_impulse = 0.1;    // yd/s
constexpr double leaves_the_lawn = 0.1;  // yd/s upward
// A ball found at an object moving away from it slower than this (yd/s) is leaving only by the
// rounding of the contact time: it meets the object at rest along the line of centres.
constexpr double rounding_speed = 1e-7;

vector3 velocity_of(const motion_record& r) {
    return {r.vx, r.vy, r.vz};
}

vector3 spin_of(const motion_record& r) {
    return {r.wx, r.wy, r.wz};
}

// The ball leaves the impact in the air, or on the lawn sliding or rolling.  A ball resting above
// the lawn on others is in the air once it moves.
void start_after_impact(motion_record& r, bool was_airborne, vector3 v, vector3 w) {
    const auto p = current_lawn_physics();
    r.vx = v.x;
    r.vy = v.y;
    r.wx = w.x;
    r.wy = w.y;
    r.wz = w.z;
    if (was_airborne || r.z > 0 || v.z > leaves_the_lawn) {
        r.status = airborne;
        r.vz = v.z;
        r.ax = 0;
        r.ay = 0;
        r.az = -p.g;
    } else {
        r.vz = 0;
        start_on_lawn(r);
    }
    r.speed = std::sqrt(r.vx * r.vx + r.vy * r.vy + r.vz * r.vz);
}

}  // namespace

double object_impact(int b, int event_type) {
    const bool peg = event_type == peg_contact;
    const auto& constants = gs.physics_constants;
    const double R = gs.equipment_dimensions.ball_radius;
    const double X = peg ? gs.lawn_geometry.lawn_width / 2 : gs.course.upright_x[event_type - 5];
    const double Y = peg ? gs.lawn_geometry.lawn_length / 2 : gs.course.upright_y[event_type - 5];
    const double restitution = peg ? constants.restitution_peg : constants.restitution_upright;
    auto& r = own_record(b);

    const double length = std::sqrt((X - r.x) * (X - r.x) + (Y - r.y) * (Y - r.y));
    const double ca = (X - r.x) / length;
    const double sa = (Y - r.y) / length;
    const vector3 u = rotate(sa, ca, 0, 1, velocity_of(r));
    const vector3 w = rotate(sa, ca, 0, 1, spin_of(r));
    double u1 = u.x;
    if (u1 < 0 && u1 > -rounding_speed) u1 = 0;
    if (u1 < 0) {
        show_stroke_message(
            (peg ? "On hitting peg, ux1p=" : "On hitting hoop, ux1p=") + number_text(u1) + crlf2 +
                (peg ? "Please inform Evan Tollery." : "Please inform Evan Tollery"),
            platform::icon::critical);
        u1 = 0;
    }
    const double s2 = u.y + R * w.z;
    const double s3 = u.z - R * w.y;
    const double slip = std::sqrt(s2 * s2 + s3 * s3);
    const double new_u1 = -restitution * u1;
    double impulse = (u1 - new_u1) * constants.friction_ball_object;
    if (impulse < least_impulse) impulse = least_impulse;

    double u2 = u.y, u3 = u.z, w2 = w.y, w3 = w.z;
    // With no slip at the contact point friction has no direction and gives no impulse.
    if (slip > 0) {
        const double spin_change = 5 * impulse / (2 * R);
        u2 = u.y - impulse * s2 / slip;
        u3 = u.z - impulse * s3 / slip;
        w3 = w.z - spin_change * s2 / slip;
        w2 = w.y + spin_change * s3 / slip;
        const double new_s2 = u2 + R * w3;
        const double new_s3 = u3 - R * w2;
        if (sign_of(new_s2) != sign_of(s2)) {
            u2 = u.y - impulse * (s2 / (s2 - new_s2)) * s2 / slip;
            w3 = -u2 / R;
        }
        if (sign_of(new_s3) != sign_of(s3)) {
            u3 = u.z - impulse * (s3 / (s3 - new_s3)) * s3 / slip;
            w2 = u3 / R;
        }
    }
    start_after_impact(r, r.motion_status() == airborne, rotateback(sa, ca, 0, 1, {new_u1, u2, u3}),
                       rotateback(sa, ca, 0, 1, {w.x, w2, w3}));
    return u.x;
}

// A ball lying on the lawn that a push along the line of centres n would drive down: the lawn
// takes the downward part, so the ball moves only along the level part of n.
bool backed_by_the_lawn(const motion_record& r, double pushed_down) {
    return r.z == 0 && pushed_down > 0;
}

double ball_impact(int e, int o) {
    const auto& constants = gs.physics_constants;
    const double R = gs.equipment_dimensions.ball_radius;
    auto& re = own_record(e);
    auto& ro = own_record(o);

    const double dx = ro.x - re.x, dy = ro.y - re.y, dz = ro.z - re.z;
    const double h = std::sqrt(dx * dx + dy * dy);
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double ca = dx / h, sa = dy / h, sb = dz / d, cb = h / d;

    const vector3 vo = velocity_of(ro);
    const vector3 u = rotate(sa, ca, sb, cb, velocity_of(re) - vo);
    const vector3 we = rotate(sa, ca, sb, cb, spin_of(re));
    const vector3 wo = rotate(sa, ca, sb, cb, spin_of(ro));

    // How each ball moves, in the frame, under a unit push along the line of centres: along it,
    // or, where the lawn takes the downward part, along its level part (cb^2, 0, -sb cb).  The
    // lawn makes the ball it backs the stiffer, and the impact shares out the closing speed by
    // the two balls' give along the line.
    const vector3 along{1, 0, 0}, level_part{cb * cb, 0, -sb * cb};
    const vector3 give_e = backed_by_the_lawn(re, sb) ? level_part : along;
    const vector3 give_o = backed_by_the_lawn(ro, -sb) ? level_part : along;
    const double give = give_e.x + give_o.x;

    double normal, impulse;
    if (u.x < pressing_speed) {
        const double pressing =
            rotate(sa, ca, sb, cb, {re.ax - ro.ax, re.ay - ro.ay, re.az - ro.az}).x;
        const double parting = std::max(least_parting_speed, pressing * parting_time / 2);
        normal = (u.x + parting) / give;
        impulse = normal * constants.friction_ball_ball;
    } else {
        normal = (1 + constants.restitution_ball) * u.x / give;
        impulse = normal * constants.friction_ball_ball;
        if (impulse < least_impulse) impulse = least_impulse;
    }
    // Velocities in the frame: e's relative to o's before the impact, o's change.
    vector3 ue = u - normal * give_e;
    vector3 uo = normal * give_o;

    // Friction acts against the slip between the two surfaces as the push has left it.
    const double s2 = ue.y - uo.y + R * (we.z + wo.z);
    const double s3 = ue.z - uo.z - R * (we.y + wo.y);
    const double slip = std::sqrt(s2 * s2 + s3 * s3);
    double w2e = we.y, w3e = we.z, w2o = wo.y, w3o = wo.z;
    // With no slip between the two surfaces friction has no direction and gives no impulse.
    if (slip > 0) {
        const double spin_change = 5 * impulse / (2 * R);
        const vector3 pushed = ue, given = uo;
        ue.y = pushed.y - impulse * s2 / slip;
        uo.y = given.y + impulse * s2 / slip;
        ue.z = pushed.z - impulse * s3 / slip;
        uo.z = given.z + impulse * s3 / slip;
        w2e = we.y + spin_change * s3 / slip;
        w3e = we.z - spin_change * s2 / slip;
        w2o = wo.y + spin_change * s3 / slip;
        w3o = wo.z - spin_change * s2 / slip;
        // Friction brings each part of the slip at most to nothing: where the full impulse would
        // turn it, only the share that stops it acts, on both balls' motion and spin alike.
        const double new_s2 = ue.y - uo.y + R * (w3e + w3o);
        const double new_s3 = ue.z - uo.z - R * (w2e + w2o);
        if (sign_of(new_s2) != sign_of(s2)) {
            const double part = impulse * (s2 / (s2 - new_s2)) * s2 / slip;
            ue.y = pushed.y - part;
            uo.y = given.y + part;
            w3e = we.z - 5 * part / (2 * R);
            w3o = wo.z - 5 * part / (2 * R);
        }
        if (sign_of(new_s3) != sign_of(s3)) {
            const double part = impulse * (s3 / (s3 - new_s3)) * s3 / slip;
            ue.z = pushed.z - part;
            uo.z = given.z + part;
            w2e = we.y + 5 * part / (2 * R);
            w2o = wo.y + 5 * part / (2 * R);
        }
    }
    // The struck ball gets no spin against its travel about the axis across the line of centres.
    if (w2o < 0) w2o = 0;

    vector3 ve = vo + rotateback(sa, ca, sb, cb, ue);
    vector3 vo_after = vo + rotateback(sa, ca, sb, cb, uo);
    const vector3 we_after = rotateback(sa, ca, sb, cb, {we.x, w2e, w3e});
    const vector3 wo_after = rotateback(sa, ca, sb, cb, {wo.x, w2o, w3o});

    // The lawn takes any downward push that friction leaves on a ball lying on it.
    if (re.z == 0 && ve.z < 0) ve.z = 0;
    if (ro.z == 0 && vo_after.z < 0) vo_after.z = 0;
    const bool e_was_airborne = re.motion_status() == airborne;
    const bool o_was_airborne = ro.motion_status() == airborne;
    start_after_impact(re, e_was_airborne, ve, we_after);
    start_after_impact(ro, o_was_airborne, vo_after, wo_after);
    return u.x;
}

void start_after_push(int b) {
    auto& r = own_record(b);
    start_after_impact(r, r.motion_status() == airborne, velocity_of(r), spin_of(r));
}

}  // namespace tavelin
