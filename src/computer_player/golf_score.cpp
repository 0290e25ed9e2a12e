#include "computer_player/golf_score.h"

#include "computer_player/course_points.h"
#include "computer_player/hoop_shot_plan.h"
#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The balls in golf's order of play: the next after b, and the one after that (b's partner).
int next_in_play_order(int b) {
    return b % 4 + 1;
}

bool on_lawn(int b) {
    const spot at = lawn_position(b);
    const auto& lawn = gs.lawn_geometry;
    return at.x > 0 && at.x < lawn.lawn_width && at.y > 0 && at.y < lawn.lawn_length;
}

bool has_hoop_shot(int b) {
    const spot at = lawn_position(b);
    return on_lawn(b) && plan_hoop_shot(b, at.x, at.y).result == 0;
}

// A ball near its target earns a little more the nearer it lies, up to a cap inside `close`.
double nearness(double d, double close, double weight) {
    return d < close ? weight / close : weight / d;
}

}  // namespace

int golf_points_margin(int b) {
    const auto& balls = gs.ball_state;
    const auto& points = gs.turn_state.points;
    return points[balls.ball_side[b]] - points[balls.ball_side[next_in_play_order(b)]];
}

double score_golf_position(int b, int score_margin) {
    const int next = next_in_play_order(b);
    const int after_next = next_in_play_order(next);
    const int point = gs.ball_state.next_point[b];
    const int points_per_ball = gs.game_options.points_per_ball;
    double score = golf_points_margin(b) - score_margin;

    if (gs.game_options.laws == usca_laws && point >= points_per_ball) {
        if (point == points_per_ball && on_lawn(b))
            score += nearness(distance(lawn_position(b), peg_centre()), 0.1, 0.1);
        return score;
    }
    if (has_hoop_shot(b)) score += 0.1;
    if (has_hoop_shot(next)) score -= 1.0 / 3;
    if (has_hoop_shot(after_next)) score += 1.0 / 5;
    if (!on_lawn(b) || point > points_per_ball) return score;

    // The target lies two ball radii past the hoop's centre on the side to which it is run.
    const hoop_ahead ahead = hoop_of_point(point);
    const spot target = hoop_centre(ahead.hoop) +
                        spot{0, 2 * gs.equipment_dimensions.ball_radius * ahead.direction};
    return score + nearness(distance(lawn_position(b), target), 0.1, 0.001);
}

}  // namespace tavelin
