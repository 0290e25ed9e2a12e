#include "main_window/computer_fallbacks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "computer_player/course_points.h"
#include "computer_player/path_test.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/message_log.h"
#include "laws/deadness.h"
#include "laws/turn_start.h"
#include "main_window/american_deadness.h"
#include "main_window/ball_placement.h"
#include "main_window/computer_presses.h"
#include "main_window/main_window.h"
#include "main_window/stroke_controls.h"
#include "physics/split_shot.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;

// Five turns of each side with no point scored by either.
constexpr long turns_of_stalemate = 10;

// Yards: the shortest stroke towards the hoop, so that a ball that has stopped just short of its
// point still moves.
constexpr double shortest_stroke = 0.1;

// The game as the driver saw it last: the turn, the points scored, and the turn of the last
// point.
struct scoring_watch {
    long turn = 0;
    int points = -1;
    long turn_of_last_point = 0;
};

scoring_watch watch;

int striker() {
    return gs.turn_state.striker;
}

// Whether the striker's stroke may meet ball b: it may roquet it, or under the American laws
// hitting it is no fault (a ball that has not scored the first wicket roquets none, but may hit
// any it is not dead on).  Called while the American deadness is shown.
bool may_meet(int b) {
    if (gs.ball_state.roqueted_this_turn[b] == 0) return true;
    return gs.game_options.laws == usca_laws && !hit_is_fault(striker(), b);
}

// Whether the striker's ball can roll straight to the point touching no upright, no peg and no
// ball but one it may meet.
bool open_path(spot to) {
    const american_deadness_shown deadness;
    const int s = striker();
    const auto& balls = gs.ball_state;
    const int first = first_obstacle_on_path(s, 0, -1, balls.ball_x[s], balls.ball_y[s], to.x, to.y,
                                             balls.ball_x, balls.ball_y, s);
    return first == path_clear || (first >= 1 && first <= 4 && may_meet(first));
}

// Whether a ball rolling straight from `from` to `to` crosses the hoop's line between its
// uprights, clear of both: a way past the hoop may be open and run beside it.
bool between_uprights(const hoop_ahead& h, spot from, spot to) {
    const spot centre = hoop_centre(h.hoop);
    if ((centre.y - from.y) * (to.y - centre.y) <= 0) return false;
    const double x = from.x + (to.x - from.x) * (centre.y - from.y) / (to.y - from.y);
    const auto& sizes = gs.equipment_dimensions;
    return std::fabs(x - centre.x) <
           sizes.upright_offset - sizes.upright_radius - sizes.ball_radius;
}

// Whether a ball the striker may not hit lies in the hoop's line beyond it, in the way of a run
// through the hoop from the point a run-up in front.
bool dead_ball_beyond(const hoop_ahead& h) {
    const american_deadness_shown deadness;
    const int s = striker();
    const auto& balls = gs.ball_state;
    const spot from = in_front_of(h, run_up());
    const spot to = beyond(h, 1);
    const int first =
        first_obstacle_on_path(s, 0, -1, from.x, from.y, to.x, to.y, balls.ball_x, balls.ball_y, s);
    return first >= 1 && first <= 4 && !may_meet(first);
}

// Beside the point a run-up in front of the hoop, out of the hoop's line by a ball and a half on
// the side the ball lies (or the other where the way there is not open): the ball beyond, which
// the striker may not hit, can then run the hoop the other way, and the way through comes clear.
spot aside_of_hoop_line(const hoop_ahead& h, spot at) {
    const spot approach = in_front_of(h, run_up());
    const double aside = 3 * gs.equipment_dimensions.ball_radius;
    const double side = at.x < approach.x ? -1 : 1;
    const spot near_side = approach + spot{side * aside, 0};
    return open_path(near_side) ? near_side : approach - spot{side * aside, 0};
}

// Through the hoop from anywhere up to a run-up and a half in front of it whence the way through
// is open between the uprights, or aside where a ball it may not hit lies in the way through;
// else to the point a run-up in front, whence the next stroke runs it.
spot next_hoop_target() {
    const hoop_ahead h = next_hoop_of(striker());
    if (h.hoop == 0) return peg_centre();
    const spot at = lawn_position(striker());
    const double before = (hoop_centre(h.hoop).y - at.y) * h.direction;
    if (before > 0 && before < 1.5 * run_up()) {
        const spot through = beyond(h, 1);
        if (between_uprights(h, at, through) && open_path(through)) return through;
        if (dead_ball_beyond(h)) return aside_of_hoop_line(h, at);
    }
    return approach_to_next_point(striker(), at);
}

spot towards_next_hoop_target() {
    const spot target = next_hoop_target();
    if (open_path(target)) return target;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const spot at = lawn_position(striker());
    const double ahead = bearing_angle(at.x, at.y, target.x, target.y);
    // The bearing of the target itself was tried at the target.
    const std::vector<double> bearings = bearings_either_side(ahead, pi / 8, 8);
    for (auto b = std::next(bearings.begin()); b != bearings.end(); ++b) {
        const spot p = at_bearing(at, *b, 5);
        const spot on_lawn{std::clamp(p.x, 0.5, W - 0.5), std::clamp(p.y, 0.5, L - 0.5)};
        if (open_path(on_lawn)) return on_lawn;
    }
    return target;
}

// The point the waiting ball is placed beside, as the window takes it: the croqueted ball for the
// striker, the ball the laws name for the rest of a group or for a replacement, the first of two
// balls that a group's last ball touches both of, or the peg.
spot placement_centre() {
    const auto& turn = gs.turn_state;
    const int state = turn.next_shot_state;
    if (state == replace_near_peg) return peg_centre();
    if (state == replace_on_line || state == replace_near_ball) return lawn_position(turn.bs);
    if (turn.bs1 != 0) return lawn_position(turn.bs1);
    return lawn_position(striker_placed_against_croqueted_ball() ? turn.croqueted_ball : turn.bs);
}

}  // namespace

bool in_stalemate() {
    const auto& turn = gs.turn_state;
    const int points = turn.points[1] + turn.points[2];
    if (turn.number_of_turns < watch.turn || points != watch.points) {
        watch.turn_of_last_point = turn.number_of_turns;
    }
    watch.turn = turn.number_of_turns;
    watch.points = points;
    return turn.number_of_turns - watch.turn_of_last_point >= turns_of_stalemate;
}

bool play_towards_next_hoop(int ball) {
    if (striker() == 0) {
        if (ball == 0) return false;
        Ball_Click(ball);
        if (gs.turn_state.next_shot_state != single_ball_stroke) return true;
    }
    const spot at = lawn_position(striker());
    const spot target = towards_next_hoop_target();
    // Hit to stop there: a ball hit past the point in front of its hoop can come back past it
    // again, turn after turn.
    strike_towards(target, std::clamp(distance(at, target), shortest_stroke,
                                      gs.lawn_friction.max_hit_distance));
    // After the stroke, whose lines replace the log's.
    log_on_new_line("Computer plays towards its next hoop.");
    return true;
}

bool play_unplanned_croquet_stroke() {
    const spot C = lawn_position(gs.turn_state.croqueted_ball);
    const hoop_ahead h = next_hoop_of(striker());
    const spot T = h.hoop == 0 ? peg_centre() : in_front_of(h, 1);
    // Straight behind the croqueted ball first, then turning either way (anticlockwise first) a
    // sixteenth of a turn at a time.
    const double behind = bearing_angle(T.x, T.y, C.x, C.y);
    std::vector<spot> presses;
    for (const double b : bearings_either_side(behind, -pi / 8, 8))
        presses.push_back(croquet_placement_press(C, b));
    if (!place_as_planned_or_nearby(presses) || gs.turn_state.next_shot_state != croquet_stroke) {
        return true;
    }
    const spot S = lawn_position(striker());
    const double line = bearing_angle(S.x, S.y, C.x, C.y);
    double croqueted_distance = std::max(distance(C, T), 1.0);
    double strength = 0;
    double swing = line;
    double ratio = 0;
    bool feasible = false;
    do {
        split_shot_reverse(croqueted_distance / 2, croqueted_distance, line, line, strength, swing,
                           ratio, feasible);
        croqueted_distance *= 0.8;
    } while (feasible && strength > gs.lawn_friction.max_hit_distance);
    if (!feasible) return true;
    write_stroke_boxes(strength);
    write_exact_ratio(ratio);
    press_on_lawn(ui::left_button, at_bearing(S, swing, 1));
    log_on_new_line("Computer drives towards its next hoop.");
    return true;
}

std::vector<spot> presses_around(spot centre, double first_bearing, int bearings) {
    std::vector<spot> presses;
    for (const double radius : {1.0, 0.35, 0.25, 0.15, 0.5, 0.75, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        for (int k = 0; k < bearings; ++k)
            presses.push_back(at_bearing(centre, first_bearing + k * 2 * pi / bearings, radius));
    }
    return presses;
}

bool place_as_planned_or_nearby(const std::vector<spot>& planned) {
    if (place_at_first_taken(planned)) return true;
    if (planned.empty()) return false;
    const spot centre = placement_centre();
    const spot first = planned.front();
    const int quarter_degrees = 4 * 360;
    return place_at_first_taken(presses_around(
        centre, bearing_angle(centre.x, centre.y, first.x, first.y), quarter_degrees));
}

}  // namespace tavelin
