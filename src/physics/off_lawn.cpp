#include "physics/off_lawn.h"

#include <cmath>
#include <utility>

#include "physics/contact_solvers.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/stroke_log.h"
#include "physics/touching.h"

namespace tavelin {

namespace {

constexpr double parked_radii = 2.1;  // a ball that went off lies this many radii beyond the line

// Offers the ball's crossing of a boundary line, taken along the one axis: `distance` is its
// coordinate less the line's, v and a its velocity and acceleration, v towards the line.  A ball
// on the line, or beyond it, that moves out goes off at once: a ball lying on the line that a
// ball knocks outwards has no crossing ahead of it.  A ball too far from the line to reach it in
// the time left, as nearly every ball is, is passed over.
void offer_line(const motion_record& r, double a, double v, double distance, int event_type, int b,
                event_candidate& best) {
    if (!(distance * v < 0)) {
        best.offer(r.time, event_type, b);
        return;
    }
    if (!root_may_come_before(a / 2, v, distance, best.time - r.time)) return;
    best.offer(r.time + quadratic(a / 2, v, distance), event_type, b);
}

// Whether a ball at (x, y) would lie clear of every other ball, as each lies at time t.
bool clear_of_the_other_balls(int b, double x, double y, double t) {
    const double apart = 2 * gs.equipment_dimensions.ball_radius + set_down_clearance;
    for (int k = 1; k <= 4; ++k) {
        if (k == b) continue;
        const auto& r = last_record(k);
        const auto at = r.moving() ? state_at(r, t) : r;
        if (std::hypot(at.x - x, at.y - y) < apart) return false;
    }
    return true;
}

}  // namespace

void off_line_candidates(int b, event_candidate& best) {
    const auto& r = last_record(b);
    const auto& lawn = gs.lawn_geometry;
    const double m = lawn.off_margin;
    if (r.vy > 0) offer_line(r, r.ay, r.vy, r.y + m - lawn.lawn_length, off_north, b, best);
    if (r.vx > 0) offer_line(r, r.ax, r.vx, r.x + m - lawn.lawn_width, off_east, b, best);
    if (r.vy < 0) offer_line(r, r.ay, r.vy, r.y - m, off_south, b, best);
    if (r.vx < 0) offer_line(r, r.ax, r.vx, r.x - m, off_west, b, best);
}

void handle_goes_off(int b, int event_type) {
    const auto& direction = gs.word_tables.direction_names[event_type - off_north + 1];
    log_event_line({ball_name(b), " goes off ", direction, " boundary"});
    own_text(b).assign("Goes off ").append(direction).append(" boundary");
    auto& r = own_record(b);
    for (int field = 4; field <= 15; ++field) r.field(field) = 0;
    const auto& lawn = gs.lawn_geometry;
    const double R = gs.equipment_dimensions.ball_radius;
    const double clear = parked_radii * R;
    const bool across_x = event_type == off_east || event_type == off_west;
    switch (event_type) {
        case off_north:
            r.y = lawn.lawn_length + clear;
            break;
        case off_east:
            r.x = lawn.lawn_width + clear;
            break;
        case off_south:
            r.y = -clear;
            break;
        default:
            r.x = -clear;
            break;
    }
    // It lies beyond the line where no other ball does, the nearest such spot along the line: a
    // ball that went off there before, or one going off beside it, may lie where it crossed.
    const double along = across_x ? r.y : r.x;
    for (int step = 0; !clear_of_the_other_balls(b, r.x, r.y, r.time); ++step) {
        const double shift = (step / 2 + 1) * R / 4 * (step % 2 == 0 ? 1 : -1);
        (across_x ? r.y : r.x) = along + shift;
    }
}

int off_line_beyond(double x, double y) {
    const auto& lawn = gs.lawn_geometry;
    const double m = lawn.off_margin;
    int line = 0;
    double furthest = 0;
    for (const auto& [beyond, event_type] :
         {std::pair{y - (lawn.lawn_length - m), off_north},
          std::pair{x - (lawn.lawn_width - m), off_east}, std::pair{m - y, off_south},
          std::pair{m - x, off_west}}) {
        if (beyond > furthest) {
            furthest = beyond;
            line = event_type;
        }
    }
    return line;
}

bool lies_off_lawn(double x, double y) {
    return off_line_beyond(x, y) != 0;
}

bool lies_within_boundary(double x, double y) {
    const auto& lawn = gs.lawn_geometry;
    return x >= 0 && x <= lawn.lawn_width && y >= 0 && y <= lawn.lawn_length;
}

}  // namespace tavelin
