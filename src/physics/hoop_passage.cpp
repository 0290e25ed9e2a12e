#include "physics/hoop_passage.h"

#include <cmath>
#include <string>

#include "foundation/course_table.h"
#include "physics/contact_solvers.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/stroke_laws.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

// The planes lie this far either side of the line of the uprights.
double plane_distance() {
    const auto& sizes = gs.equipment_dimensions;
    return sizes.ball_radius - sizes.upright_radius;
}

int hoop_count() {
    return hoops_on_lawn(gs.game_options.game_type);
}

// Whether the ball, t after its record r, passes between the uprights of hoop h.
bool in_window(const motion_record& r, double t, int h) {
    const double x = r.x + r.vx * t + r.ax * t * t / 2;
    return std::fabs(x - gs.course.hoop_x[h]) < gs.equipment_dimensions.upright_offset / 2;
}

// Time after the record r at which the ball's centre reaches the plane y = plane.
double time_to_plane(const motion_record& r, double plane) {
    return quadratic(r.ay / 2, r.vy, r.y - plane);
}

// The same, but only when the ball can reach the plane before the best time found so far: a ball
// far from its hoop cannot, and gives no event without being timed.
double time_to_plane_before(const motion_record& r, double plane, const event_candidate& best) {
    if (!root_may_come_before(r.ay / 2, r.vy, r.y - plane, best.time - r.time)) {
        return no_event_time;
    }
    return time_to_plane(r, plane);
}

bool striker_in_hand_after_roquet(int b) {
    const auto& context = gs.stroke_context;
    const int hoop_and_roquet = context.hoop_and_roquet_ball;
    return gs.game_options.laws == association_laws && b == gs.turn_state.striker &&
           context.roquet_made == 1 &&
           !(hoop_and_roquet > 0 && gs.turn_state.roqueted_ball == hoop_and_roquet);
}

// The event of ball b completing its hoop now: a point, or a passage that scores nothing.
int completion_event(int b) {
    const auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    const auto& options = gs.game_options;
    int event = through_no_point;
    if (balls.hoop_run_state[b] == not_running) {
        event = completes_hoop;
    } else if (balls.hoop_run_state[b] == in_jaws) {
        event =
            balls.ball_side[turn.striker] != balls.ball_side[b] ? completes_hoop : through_no_point;
    }
    if (turn.half_bisque > 0) event = through_no_point;
    if (options.handicap_format > level_play && options.number_of_players == 4 &&
        partner_of(b) == turn.striker &&
        balls.partner_peels[turn.striker] == gs.course.peel_limit) {
        event = through_no_point;
    }
    // A striker that has roqueted a ball is in hand from that moment; only a ball hit beyond the
    // hoop while running it gives hoop and roquet.
    if (striker_in_hand_after_roquet(b)) event = through_no_point;
    return event;
}

void own_hoop_candidates(int b, const motion_record& r, event_candidate& best) {
    const int point = gs.ball_state.next_point[b];
    const int s = gs.course.point_direction[point];
    if (s == 0) return;
    const int h = gs.course.point_hoop[point];
    const double far_plane = gs.course.hoop_y[h] + s * plane_distance();
    const double near_plane = gs.course.hoop_y[h] - s * plane_distance();
    const double tf = time_to_plane_before(r, far_plane, best);
    if (r.time + tf < best.time && in_window(r, tf, h)) {
        if (s * r.y > s * far_plane) {
            best.offer(r.time + tf, begins_wrong_way, b);
        } else if (s * r.y < s * far_plane) {
            best.offer(r.time + tf, completion_event(b), b);
        }
    }
    const double tn = time_to_plane_before(r, near_plane, best);
    if (r.time + tn < best.time && in_window(r, tn, h)) {
        if (s * r.y > s * near_plane) {
            best.offer(r.time + tn, finishes_wrong_way, b);
        } else if (s * r.y < s * near_plane) {
            best.offer(r.time + tn, begins_hoop, b);
        }
    }
}

// A rover goes through any hoop from either side.  Outside a hoop it begins a passage at the
// plane nearer to it; inside the jaws of the hoop it is running it completes the passage at the
// plane ahead of it in the direction it entered, or leaves by the plane it came in by.
void rover_hoop_candidates(int b, const motion_record& r, event_candidate& best) {
    const double half = plane_distance();
    const int state = gs.ball_state.hoop_run_state[b];
    for (int h = 1, n = hoop_count(); h <= n; ++h) {
        const double south_plane = gs.course.hoop_y[h] - half;
        const double north_plane = gs.course.hoop_y[h] + half;
        const bool running =
            (state == rover_running_north || state == rover_running_south) &&
            std::fabs(r.x - gs.course.hoop_x[h]) < gs.equipment_dimensions.upright_offset &&
            r.y >= south_plane && r.y <= north_plane;
        if (running) {
            const bool north = state == rover_running_north;
            const double exit = north ? north_plane : south_plane;
            const double entry = north ? south_plane : north_plane;
            const double te = time_to_plane(r, exit);
            if (in_window(r, te, h)) best.offer(r.time + te, completes_hoop, b, 0, h);
            const double tb = time_to_plane(r, entry);
            if (in_window(r, tb, h)) best.offer(r.time + tb, through_no_point, b, 0, h);
        } else if (r.y <= south_plane || r.y >= north_plane) {
            const double tb = time_to_plane(r, r.y <= south_plane ? south_plane : north_plane);
            if (in_window(r, tb, h)) best.offer(r.time + tb, begins_hoop, b, 0, h);
        }
    }
}

bool takes_rover_test(int b) {
    const auto& options = gs.game_options;
    if (options.laws != usca_laws || options.is_golf_game != 0 || !is_rover(b)) return false;
    const auto& dead = gs.ball_state.deadness[b];
    return dead[1] + dead[2] + dead[3] + dead[4] >= 2;
}

// The hoop whose plane the event has crossed.
int crossed_hoop(int b) {
    const int rover = gs.stroke_context.rover_hoop;
    return rover > 0 ? rover : gs.course.point_hoop[gs.ball_state.next_point[b]];
}

// Rounding can leave a ball advanced to a plane a hair short of it, and the same crossing would
// then be found again at once: the ball is put on the plane, so that the crossing is one event.
void put_on_crossed_plane(int b) {
    auto& r = own_record(b);
    const double hoop_y = gs.course.hoop_y[crossed_hoop(b)];
    const double half = plane_distance();
    r.y = std::fabs(r.y - (hoop_y - half)) < std::fabs(r.y - (hoop_y + half)) ? hoop_y - half
                                                                              : hoop_y + half;
}

// What the texts of a hoop event call the hoop: the ball's next point, or the hoop a rover runs.
std::string passage_name(int b) {
    const int rover = gs.stroke_context.rover_hoop;
    return rover > 0 ? rover_hoop_name(rover) : gs.course.point_names[gs.ball_state.next_point[b]];
}

// Ball b's record in force at time t of the stroke: the last that begins no later.
const motion_record& record_at(int b, double t) {
    const auto& store = gs.motion_record_store;
    int k = store.last_motion_record[b];
    while (k > 0 && store.motion_records[b][k].time > t) --k;
    return store.motion_records[b][k];
}

// Whether ball b, between the planes of hoop h (running direction s) at time t, last came in
// between them across the far plane: its records, followed back from t, show on which side it
// last lay outside them.  One that lay between them since the stroke began did not.
bool came_into_jaws_from_beyond(int b, int h, int s, double t) {
    const auto& store = gs.motion_record_store;
    const double half = plane_distance();
    // Across the hoop: below -half on the playing side, above +half beyond, in between within.
    const auto across = [&](double y) { return s * (y - gs.course.hoop_y[h]); };
    const auto outside = [&](double y) { return !(std::fabs(across(y)) < half); };
    double end = t;
    for (int k = store.last_motion_record[b]; k >= 0; --k) {
        const auto& r = store.motion_records[b][k];
        if (r.time > t) continue;
        // Within one record the ball's way across the hoop turns back at most once: if it lay
        // outside the planes in the record, it did so last at the turn or at the record's start.
        if (r.moving() && r.ay != 0) {
            const double turn = -r.vy / r.ay;
            const double y_turn = r.y + r.vy * turn + r.ay * turn * turn / 2;
            if (turn > 0 && turn < end - r.time && outside(y_turn)) return across(y_turn) > 0;
        }
        if (outside(r.y)) return across(r.y) > 0;
        end = r.time;
    }
    return false;
}

}  // namespace

int hoop_sought(int b) {
    const auto& options = gs.game_options;
    const int point = gs.ball_state.next_point[b];
    const int hoop_points = options.points_per_ball + (options.is_golf_game != 0 ? 1 : 0);
    if (point < hoop_points) return point;
    return takes_rover_test(b) ? every_hoop : 0;
}

void hoop_candidates(int b, double from, event_candidate& best) {
    const int sought = hoop_sought(b);
    if (sought == 0) return;
    const auto offer = [&](const motion_record& r) {
        if (sought == every_hoop) {
            rover_hoop_candidates(b, r, best);
        } else {
            own_hoop_candidates(b, r, best);
        }
    };
    // A ball whose hoop changed after its last record began runs it from where it was then.
    const auto& last = last_record(b);
    if (last.time < from) {
        offer(state_at(last, from));
    } else {
        offer(last);
    }
}

void take_new_hoop(int b, double t) {
    if (gs.ball_state.ball_status[b] != in_play) return;
    const int point = hoop_sought(b);
    if (point <= 0) return;
    const int h = gs.course.point_hoop[point];
    const int s = gs.course.point_direction[point];
    const auto at = state_at(record_at(b, t), t);
    // A ball runs a hoop by coming into its jaws from the playing side and going out beyond, and
    // runs it in order when it goes out beyond once the hoop is its own: the way in may come
    // before.  So a ball before its new hoop, or past it, runs it from there as any ball does; one
    // in the jaws that came in from the playing side, or lay there when the stroke began (no way
    // in seen, and only a way in from beyond bars it), completes it by going out beyond; one that
    // came in from beyond has begun going through the wrong way and must first come back out on
    // the playing side.
    gs.ball_state.hoop_run_state[b] =
        s != 0 && lies_in_jaws(h, at.x, at.y) && came_into_jaws_from_beyond(b, h, s, t)
            ? wrong_way
            : not_running;
}

void handle_hoop_event(int b, int event_type) {
    put_on_crossed_plane(b);
    auto& state = gs.ball_state.hoop_run_state[b];
    switch (event_type) {
        case completes_hoop:
            laws_of_the_game().hoop_passage();
            break;
        case begins_hoop: {
            const std::string name = passage_name(b);
            log_event_line({ball_name(b), " begins running of ", name});
            own_text(b).assign("Begins running of ").append(name);
            if (gs.stroke_context.rover_hoop > 0) {
                state = own_record(b).vy > 0 ? rover_running_north : rover_running_south;
            } else {
                state = not_running;
            }
            break;
        }
        case begins_wrong_way:
            own_text(b)
                .assign("  Begins going through ")
                .append(passage_name(b))
                .append(" wrong way");
            state = wrong_way;
            break;
        case finishes_wrong_way:
            own_text(b)
                .assign("  Finishes going through ")
                .append(passage_name(b))
                .append(" wrong way");
            state = not_running;
            break;
        default:
            own_text(b).assign("  Finishes going through ").append(passage_name(b));
            state = not_running;
            break;
    }
}

bool lies_in_jaws(int h, double x, double y) {
    const double hoop_x = gs.course.hoop_x[h];
    const double hoop_y = gs.course.hoop_y[h];
    const double offset = gs.equipment_dimensions.upright_offset;
    const double half = plane_distance();
    return hoop_x - offset < x && x < hoop_x + offset && hoop_y - half < y && y < hoop_y + half;
}

std::string rover_hoop_name(int h) {
    if (gs.game_options.game_type == four_point && (h == 2 || h == 3)) {
        return "Wicket " + std::to_string(h);
    }
    return gs.course.point_names[h];
}

}  // namespace tavelin
