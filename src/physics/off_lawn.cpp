#include "physics/off_lawn.h"

#include <utility>

#include "physics/contact_solvers.h"
#include "physics/event_records.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

constexpr double parked_radii = 2.1;  // a ball that went off lies this many radii beyond the line

// Offers the ball's crossing of a boundary line, taken along the one axis: `distance` is its
// coordinate less the line's, v and a its velocity and acceleration.  A ball too far from the line
// to reach it in the time left, as nearly every ball is, is passed over.
void offer_line(const motion_record& r, double a, double v, double distance, int event_type, int b,
                event_candidate& best) {
    if (!root_may_come_before(a / 2, v, distance, best.time - r.time)) return;
    best.offer(r.time + quadratic(a / 2, v, distance), event_type, b);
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
    const double clear = parked_radii * gs.equipment_dimensions.ball_radius;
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
