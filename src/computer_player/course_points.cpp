/*
 * Reads the course table and lawn measures in the shared game state and turns them into points to
 * aim at. A ball's next point gives its hoop and running direction, and from these come the spots
 * before and beyond the hoop, the strength to run it and the place to stop before it. Hoop 0 means
 * there is no hoop, and approach_to_next_point then aims at the peg.
 */
#include "computer_player/course_points.h"

#include <algorithm>

#include "foundation/angles.h"
#include "foundation/game_state.h"

namespace tavelin {

hoop_ahead hoop_of_point(int point) {
    const auto& course = gs.course;
    if (point < 1 || point >= static_cast<int>(course.point_hoop.size())) return {};
    // Outside golf the course ends on the peg, whatever hoop the course table leaves there: the
    // four-point game's peg keeps the standard circuit's hoop 2.
    const auto& options = gs.game_options;
    if (options.is_golf_game == 0 && point >= options.points_per_ball) return {};
    return {course.point_hoop[point], course.point_direction[point]};
}

hoop_ahead next_hoop_of(int b) {
    return hoop_of_point(gs.ball_state.next_point[b]);
}

spot hoop_centre(int hoop) {
    return {gs.course.hoop_x[hoop], gs.course.hoop_y[hoop]};
}

spot upright_centre(int upright) {
    return {gs.course.upright_x[upright], gs.course.upright_y[upright]};
}

spot lawn_position(int b) {
    return {gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]};
}

spot peg_centre() {
    return {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2};
}

spot in_front_of(const hoop_ahead& h, double k) {
    return hoop_centre(h.hoop) - spot{0, h.direction * k};
}

spot beyond(const hoop_ahead& h, double k) {
    return hoop_centre(h.hoop) + spot{0, h.direction * k};
}

double hoop_stroke_strength(spot from, const hoop_ahead& h) {
    // From 3 yards this gives 2 * 3 + 1 = 7, unless the lawn's limit is lower.
    return std::min(2 * distance(from, hoop_centre(h.hoop)) + 1, gs.lawn_friction.max_hit_distance);
}

double run_up() {
    return std::min(1.0, gs.lawn_friction.max_hit_distance / 2);
}

spot approach_to_next_point(int b, spot from) {
    const hoop_ahead h = next_hoop_of(b);
    if (h.hoop != 0) return in_front_of(h, run_up());
    const spot peg = peg_centre();
    // The bearing runs from the peg to the ball, so the spot falls on the ball's side.
    return at_bearing(peg, bearing_angle(peg.x, peg.y, from.x, from.y), run_up());
}

int near_upright(int hoop, double x) {
    // Uprights are numbered in pairs: hoop 3 has 5 to the west and 6 to the east. A ball level
    // with the centre counts as east.
    return x < gs.course.hoop_x[hoop] ? 2 * hoop - 1 : 2 * hoop;
}

int far_upright(int hoop, double x) {
    return x < gs.course.hoop_x[hoop] ? 2 * hoop : 2 * hoop - 1;
}

}  // namespace tavelin
