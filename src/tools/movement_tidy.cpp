/*
 * Shifts event waypoints to the exact places where balls touch or leave the lawn, and tests the
 * final places for overlaps. tidy_positions works straight on the stored waypoints, in two passes
 * over the event list, and rebuilds the movement once at the end. Angles are bearings measured
 * clockwise from the positive y direction, and each contact is found by stepping a sum of radii
 * along such a bearing.
 */
#include "tools/movement_tidy.h"

#include <cmath>
#include <string>

#include "foundation/angles.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "physics/event_records.h"
#include "tools/movement_construction.h"
#include "tools/movement_editor_frame.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

using kinds = movement_event_kinds;

struct point {
    double x = 0, y = 0;
};

point at(int b, int k) {
    return {waypoint(b, k).x, waypoint(b, k).y};
}

// Only the plan position changes; time, height and speed stay as stored.
void move_to(int b, int k, point p) {
    waypoint(b, k).x = p.x;
    waypoint(b, k).y = p.y;
}

double bearing(point from, point to) {
    return bearing_angle(from.x, from.y, to.x, to.y);
}

// Sine goes with x and cosine with y because theta is a bearing: 0 points along y. A negative d
// steps backwards.
point along(point from, double theta, double d) {
    return {from.x + d * std::sin(theta), from.y + d * std::cos(theta)};
}

double ball_radius() {
    return gs.equipment_dimensions.ball_radius;
}

int uprights_on_lawn() {
    // Each hoop has two uprights, numbered from 1.
    return 2 * hoops_on_lawn(gs.game_options.game_type);
}

point peg_centre() {
    return {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2};
}

point upright_centre(int u) {
    const auto k = static_cast<std::size_t>(u);
    return {gs.course.upright_x[k], gs.course.upright_y[k]};
}

// Where a ball that has just run the hoop of course point p lies: on the hoop's line, one ball
// radius less an upright's radius beyond its centre.
void place_after_hoop(const movement_event& event) {
    const int p = event[event_object];
    if (p < 1 || p >= static_cast<int>(gs.course.point_hoop.size())) return;
    const auto k = static_cast<std::size_t>(p);
    const int h = gs.course.point_hoop[k];
    if (h < 1 || h > 6) return;
    // The direction is a sign along y. With a ball radius of 0.05 and an upright radius of 0.01, a
    // hoop at y = 20 puts the ball at 20.04 for s = 1 and at 19.96 for s = -1.
    const double s = gs.course.point_direction[k];
    const double beyond = ball_radius() - gs.equipment_dimensions.upright_radius;
    move_to(event[event_ball], event[event_ball_waypoint],
            {gs.course.hoop_x[static_cast<std::size_t>(h)],
             gs.course.hoop_y[static_cast<std::size_t>(h)] + s * beyond});
}

// The hitting ball touches the object on the side away from where the object goes.
void place_hit(const movement_event& event) {
    const int B = event[event_object];
    const int a = event[event_object_waypoint];
    // At its last waypoint the object goes nowhere, so there is no direction to place the hitting
    // ball by.
    if (a >= last_waypoint(B)) return;
    // Touching balls have centres two radii apart. If the object leaves (10, 10) along y and the
    // radius is 0.05, the hitting ball goes to (10, 9.9).
    const double theta = bearing(at(B, a), at(B, a + 1));
    move_to(event[event_ball], event[event_ball_waypoint],
            along(at(B, a), theta, -2 * ball_radius()));
}

void place_collision(const movement_event& event) {
    const int b = event[event_ball], k = event[event_ball_waypoint];
    const int B = event[event_object], a = event[event_object_waypoint];
    // Both places are copied before either ball moves, as the second move needs the old middle and
    // bearing.
    const point p = at(b, k), q = at(B, a);
    const double theta = bearing(p, q);
    // The middle stays and each ball goes one radius from it: with radius 0.05, balls at x = 10
    // and 10.3 on the same y move to 10.1 and 10.2.
    const point middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
    move_to(b, k, along(middle, theta, -ball_radius()));
    move_to(B, a, along(middle, theta, ball_radius()));
}

// The ball glances off a round object at `centre` on the side that turns it from its way in to
// its way out.  An event at a ball's first or last waypoint has no way in or out, and stays.
void place_glance(const movement_event& event, point centre, double radius) {
    const int b = event[event_ball], k = event[event_ball_waypoint];
    if (k < 1 || k >= last_waypoint(b)) return;
    // The bearings come from the neighbouring waypoints and the centre, so where the event's own
    // waypoint stood before has no effect.
    const double in = bearing(at(b, k - 1), centre);
    const double out = bearing(centre, at(b, k + 1));
    const double s = out >= in ? 1 : -1;
    // The contact lies at right angles to the mean of the two bearings. For in = 0 and out = 60
    // degrees, s is 1 and theta is 90 + 30 = 120 degrees.
    const double theta = s * gs.physics_constants.pi / 2 + (in + out) / 2;
    move_to(b, k, along(centre, theta, radius + ball_radius()));
}

void place_beyond_boundary(const movement_event& event) {
    const int b = event[event_ball], k = event[event_ball_waypoint];
    const double m = gs.lawn_geometry.off_margin;
    auto& p = waypoint(b, k);
    // One coordinate is set 0.001 past the line, so the ball counts as over it rather than on it;
    // the other keeps the user's value. A margin of 0.1 gives x = 0.099 in the west.
    switch (event[event_object]) {
        case 1:
            p.x = m - 0.001;
            break;
        case 2:
            p.y = gs.lawn_geometry.lawn_length - m + 0.001;
            break;
        case 3:
            p.x = gs.lawn_geometry.lawn_width - m + 0.001;
            break;
        case 4:
            p.y = m - 0.001;
            break;
        default:
            break;
    }
}

void tidy_event(const movement_event& event) {
    const double upright = gs.equipment_dimensions.upright_radius;
    switch (event[event_kind]) {
        case kinds::roquet:
        case kinds::hits_ball:
            if (is_ball_event(event)) place_hit(event);
            break;
        case kinds::collision:
            if (is_ball_event(event)) place_collision(event);
            break;
        case kinds::hits_hoop:
            // The object here is an upright, not a hoop, so six hoops give numbers up to 12.
            if (event[event_object] >= 1 && event[event_object] <= 12)
                place_glance(event, upright_centre(event[event_object]), upright);
            break;
        case kinds::pegs_out:
        case kinds::hits_peg:
            place_glance(event, peg_centre(), gs.equipment_dimensions.peg_radius);
            break;
        case kinds::goes_off_lawn:
            place_beyond_boundary(event);
            break;
        default:
            break;
    }
}

point final_position(int b) {
    return at(b, last_waypoint(b));
}

double distance(point p, point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

}  // namespace

void tidy_positions() {
    const int count = gs.user_movements.event_count;
    // Hoop runs are placed first because the second pass takes its bearings from neighbouring
    // waypoints, which may be hoop runs themselves.
    for (int r = 1; r <= count; ++r) {
        if (event_row(r)[event_kind] == kinds::runs_hoop) place_after_hoop(event_row(r));
    }
    for (int r = 1; r <= count; ++r) tidy_event(event_row(r));
    // The movement is rebuilt only now, when no more waypoints will shift.
    construct_movements();
    view().redraw_lawn();
}

bool checkoverlaps() {
    const double R = ball_radius();
    const std::string at_the_end = " currently overlap at the end of this user defined movement.";
    const std::string amend = crlf2 + "Please amend the final position of this ball.";
    for (int i = 2; i <= 4; ++i) {
        // With j below i, each pair is tested once.
        for (int j = 1; j < i; ++j) {
            // The test is strict, so balls that exactly touch, with centres 2 R apart, pass. The
            // tests for uprights and the peg treat touching the same way.
            if (distance(final_position(j), final_position(i)) < 2 * R) {
                show_warning(ball_name(j) + " and " + ball_name(i) + at_the_end + crlf2 +
                             "Please amend the final position of one of these balls.");
                return false;
            }
        }
    }
    const double upright = gs.equipment_dimensions.upright_radius;
    for (int b = 1; b <= 4; ++b) {
        for (int u = 1; u <= uprights_on_lawn(); ++u) {
            if (distance(final_position(b), upright_centre(u)) < upright + R) {
                show_warning(ball_name(b) + " and a hoop" + at_the_end + amend);
                return false;
            }
        }
    }
    for (int b = 1; b <= 4; ++b) {
        if (distance(final_position(b), peg_centre()) < gs.equipment_dimensions.peg_radius + R) {
            show_warning(ball_name(b) + " and the peg" + at_the_end + amend);
            return false;
        }
    }
    return true;
}

}  // namespace tavelin
