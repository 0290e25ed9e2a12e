#include "main_window/ball_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "computer_player/spot.h"
#include "foundation/angles.h"
#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "laws/golf_start_area.h"
#include "laws/nine_inch_gap.h"
#include "laws/placement_checks.h"
#include "laws/replacement.h"
#include "laws/starting_area.h"
#include "main_window/main_window.h"
#include "main_window/placement_confirmation.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"
#include "physics/event_records.h"

namespace tavelin {

namespace {

constexpr int no_ball = 0;

double limited(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

// The first ball other than `ball` whose centre lies within two radii of (x, y), whatever its
// status; none when there is no such ball.
int ball_in_the_way(int ball, double x, double y) {
    const auto& balls = gs.ball_state;
    const double R = gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        if (b == ball) continue;
        const double dx = balls.ball_x[b] - x;
        const double dy = balls.ball_y[b] - y;
        if (dx * dx + dy * dy < 4 * R * R) return b;
    }
    return no_ball;
}

// A person's click that a replacement cannot take is told why, with the refusal beep; the
// computer tries its spots in silence, taking the first one allowed.
void refuse_replacement(int b, const std::string& reason) {
    if (tvln_f1.computer_at_play != 0) return;
    beep_if_sound();
    show_warning(ball_name(b) + " cannot be placed there: it would " + reason + ".");
}

std::string overlap_of_ball(int b) {
    return "overlap " + ball_name(b);
}

std::string overlap_of_peg() {
    return "overlap the " + gs.word_tables.peg_word[gs.game_options.terminology];
}

// A disc of the ball's size where the view shows a ball lying at the lawn point (x, y).
void draw_disc(double x, double y, long colour) {
    auto& c = tvln_f1.canvas();
    const double R = gs.equipment_dimensions.ball_radius;
    c.set_fill_style(ui::fill_style::solid);
    c.set_fill_colour(colour);
    if (current_view() == view_mode::three_quarter) {
        const plane_point centre = lawn_to_three_quarter(x, y, R);
        c.circle(centre.x, centre.y, R, colour);
    } else {
        c.circle(x, y, R, colour);
    }
}

// Moves ball b to (x, y) at once on the lawn shown: erased where it was shown (old_x, old_y),
// the boundary drawn again over the gap, the ball drawn at its new place, and the ball it was
// placed beside (if any) drawn again; the three-quarter view is drawn again whole after a
// contact placement, since the balls' order in depth may have changed.
void move_ball(int b, double x, double y, double old_x, double old_y, int beside = no_ball) {
    auto& balls = gs.ball_state;
    gs.turn_state.placed = 1;
    const view_mode view = current_view();
    const bool drawn = view == view_mode::plan || view == view_mode::three_quarter;
    if (drawn) {
        draw_disc(old_x, old_y, gs.drawing_palette.lawn_colour);
        if (view == view_mode::plan) {
            auto& c = tvln_f1.canvas();
            c.set_fill_style(ui::fill_style::transparent);
            c.box(0, 0, gs.lawn_geometry.lawn_width, gs.lawn_geometry.lawn_length,
                  gs.drawing_palette.line_colour);
        } else {
            draw_three_quarter_boundary();
        }
    }
    balls.ball_x[b] = x;
    balls.ball_y[b] = y;
    if (!drawn) return;
    if (view == view_mode::three_quarter && beside != no_ball) {
        draw_three_quarter_view();
        return;
    }
    draw_disc(x, y, balls.ball_colours[b]);
    if (beside != no_ball)
        draw_disc(balls.ball_x[beside], balls.ball_y[beside], balls.ball_colours[beside]);
}

void move_ball(int b, double x, double y) {
    move_ball(b, x, y, gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]);
}

// A ball coming into play, or lifted, goes onto its starting line or area as the laws place it.
void place_on_starting_line(double x, double y) {
    const auto& options = gs.game_options;
    auto& turn = gs.turn_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    const bool golf = options.is_golf_game != 0;
    if (golf && options.laws == wcf_golf_laws) {
        const golf_start_spot spot = golf_start_spot_for_press(x, y);
        x = spot.x;
        y = spot.y;
    } else if (golf) {
        x = limited(x, W / 2, W - d);
        y = L - d;
    } else if (options.laws == usca_laws) {
        extend_starting_area();
        const double h = gs.starting_area_half_width;
        x = nearest_free_starting_spot(limited(x, W / 4 - h, W / 4 + h));
        y = starting_line_y();
    } else {
        x = limited(x, 1, W - 1);
        y = x <= W / 2 ? 1 : L - 1;
    }
    if (ball_in_the_way(turn.striker, x, y) != no_ball) return;
    move_ball(turn.striker, x, y);
    if (turn.next_shot_state != lift_placement) turn.next_shot_state = new_ball_placed;
}

// A ball placed in contact beyond the near plane of its own hoop runs it the wrong way from
// there, which scores nothing.
void mark_wrong_way(int b) {
    auto& balls = gs.ball_state;
    balls.hoop_run_state[b] = 0;
    const int point = balls.next_point[b];
    if (!(point < gs.game_options.points_per_ball)) return;
    const auto& course = gs.course;
    const auto p = static_cast<std::size_t>(point);
    const int hoop = course.point_hoop[p];
    const int direction = course.point_direction[p];
    const double hoop_y = course.upright_y[static_cast<std::size_t>(2 * hoop - 1)];
    const auto& sizes = gs.equipment_dimensions;
    if (direction * (balls.ball_y[b] - hoop_y) > -(sizes.ball_radius - sizes.upright_radius))
        balls.hoop_run_state[b] = wrong_way;
}

// State 15: the waiting ball goes onto the line near the ball in its way.
void replace_on_line_near_ball(double x, double y) {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    const auto& sizes = gs.equipment_dimensions;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    const double R = sizes.ball_radius;
    const double K =
        2 * sizes.true_ball_radius * gs.display_settings.magnification + nine_inch_gap();
    const double xb = balls.ball_x[turn.bs];
    const double yb = balls.ball_y[turn.bs];
    const bool west = xb < d + K;
    const bool east = xb > W - d - K;
    const bool south = yb < d + K;
    const bool north = yb > L - d - K;
    if (west && south) {
        if (x < y)
            x = d;
        else
            y = d;
    } else if (west && north) {
        if (L - y > x)
            x = d;
        else
            y = L - d;
    } else if (east && north) {
        if (L - y > W - x)
            x = W - d;
        else
            y = L - d;
    } else if (east && south) {
        if (W - x < y)
            x = W - d;
        else
            y = d;
    } else {
        const double M = 3 * R + d;
        if (xb < M)
            x = d;
        else if (yb > L - M)
            y = L - d;
        else if (xb > W - M)
            x = W - d;
        else if (yb < M)
            y = d;
    }
    x = limited(limited(x, xb - K, xb + K), d, W - d);
    y = limited(limited(y, yb - K, yb + K), d, L - d);
    if (const int in_the_way = ball_in_the_way(turn.bm, x, y); in_the_way != no_ball) {
        refuse_replacement(turn.bm, overlap_of_ball(in_the_way));
        return;
    }
    move_ball(turn.bm, x, y);
}

// The upright a striker put down at (x, y) would overlap, as a refusal names it; empty when none.
std::string overlap_of_upright(double x, double y) {
    const int u = upright_in_the_way(x, y);
    if (u == 0) return {};
    return "overlap " + gs.word_tables.hoop_word[gs.game_options.terminology] + " " +
           std::to_string((u + 1) / 2);
}

// What of the lawn a striker put down at (x, y) beside a ball would overlap or cross: an
// upright, the replacement line or the peg; empty when nothing.
std::string lawn_fixture_in_the_way(double x, double y) {
    const auto& sizes = gs.equipment_dimensions;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double d = gs.lawn_geometry.yard_line_distance;
    const double R = sizes.ball_radius;
    if (std::string upright = overlap_of_upright(x, y); !upright.empty()) return upright;
    if (x < d + R || x > W - d - R || y < d + R || y > L - d - R)
        return "cross the " + replacement_line_name();
    if (std::hypot(x - W / 2, y - L / 2) < sizes.peg_radius + R) return overlap_of_peg();
    return {};
}

// States 16 and 17: the striker goes within the nine inches, magnified, of the peg or of the
// ball `bs`, clear of the uprights: on a small lawn, magnified, the centre hoops stand within the
// nine inches of the peg.
void replace_within_nine_inches(double x, double y) {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    const auto& sizes = gs.equipment_dimensions;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double magnification = gs.display_settings.magnification;
    const bool near_peg = turn.next_shot_state == replace_near_peg;
    const double cx = near_peg ? W / 2 : balls.ball_x[turn.bs];
    const double cy = near_peg ? L / 2 : balls.ball_y[turn.bs];
    const double r0 = near_peg ? sizes.true_peg_radius : sizes.true_ball_radius;
    const double touching = (r0 + sizes.true_ball_radius) * magnification;
    const double limit = touching + nine_inch_gap();
    const int striker = turn.striker;

    const double D = std::hypot(x - cx, y - cy);
    if (D < touching) {
        refuse_replacement(striker, near_peg ? overlap_of_peg() : overlap_of_ball(turn.bs));
        return;
    }
    if (D > limit) {
        x = cx + (x - cx) * limit / D;
        y = cy + (y - cy) * limit / D;
    }
    if (const int in_the_way = ball_in_the_way(striker, x, y); in_the_way != no_ball) {
        refuse_replacement(striker, overlap_of_ball(in_the_way));
        return;
    }
    if (const std::string reason =
            near_peg ? overlap_of_upright(x, y) : lawn_fixture_in_the_way(x, y);
        !reason.empty()) {
        refuse_replacement(striker, reason);
        return;
    }
    // Until it is first put down the striker waits in the in-hand column.
    if (turn.placed == 0)
        move_ball(striker, x, y, -1, in_hand_y(striker));
    else
        move_ball(striker, x, y);
}

}  // namespace

bool striker_placed_against_croqueted_ball() {
    const int state = gs.turn_state.next_shot_state;
    const int left = gs.turn_state.number_in_group;
    return state == place_for_croquet || state == place_group_2 ||
           (state == place_group_3 && left == 3) || (state == place_group_4 && left == 4);
}

namespace {

// The spot touching ball b on the given bearing from it.
spot against(int b, double bearing) {
    const auto& balls = gs.ball_state;
    const double reach = 2 * gs.equipment_dimensions.ball_contact_radius;
    return {balls.ball_x[b] + reach * std::sin(bearing),
            balls.ball_y[b] + reach * std::cos(bearing)};
}

// The bearing of ball `to` from ball `from`.
double bearing_between(int from, int to) {
    const auto& balls = gs.ball_state;
    return bearing_angle(balls.ball_x[from], balls.ball_y[from], balls.ball_x[to],
                         balls.ball_y[to]);
}

// The spot touching both balls of the pair first and second: a sixth of a turn from the line
// between them, clockwise or anticlockwise as seen from the first.
spot against_both(int first, int second, bool clockwise) {
    const double g = bearing_between(first, second);
    const double sixth = gs.physics_constants.pi / 3;
    return against(first, clockwise ? g + sixth : g - sixth);
}

// Whether ball m may be put down at p, touching the balls a and b (b may be none).
bool may_stand_against(int m, int a, int b, const spot& p) {
    const auto& balls = gs.ball_state;
    const bool on_lawn = p.x >= 0 && p.x <= gs.lawn_geometry.lawn_width && p.y >= 0 &&
                         p.y <= gs.lawn_geometry.lawn_length;
    return on_lawn && position_is_free(m, a, b, p.x, p.y, balls.ball_x, balls.ball_y);
}

}  // namespace

bool fits_against_both(int m, int first, int second) {
    for (const bool clockwise : {true, false}) {
        if (may_stand_against(m, first, second, against_both(first, second, clockwise)))
            return true;
    }
    return false;
}

void place_in_contact(double x, double y) {
    auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    if (striker_placed_against_croqueted_ball()) {
        turn.bs = turn.croqueted_ball;
        turn.bm = turn.striker;
    }
    spot p;
    if (turn.bs1 == 0) {
        double a = bearing_angle(balls.ball_x[turn.bs], balls.ball_y[turn.bs], x, y);
        // Reverse alignment puts the ball on the far side of the click.
        if (gs.display_settings.reverse_alignment == 1) {
            a += gs.physics_constants.pi;
            normalise_angle(a);
        }
        p = against(turn.bs, a);
    } else {
        // Touching both balls of the pair, on the side of the click.
        const double pi = gs.physics_constants.pi;
        const double c = bearing_angle(balls.ball_x[turn.bs1], balls.ball_y[turn.bs1], x, y);
        double e = bearing_between(turn.bs1, turn.bs2) - c;
        if (e < 0) e += 2 * pi;
        turn.bs = turn.bs1;
        p = against_both(turn.bs1, turn.bs2, e > pi);
    }
    if (!may_stand_against(turn.bm, turn.bs, turn.bs2, p)) {
        beep_if_sound();
        return;
    }
    move_ball(turn.bm, p.x, p.y, balls.ball_x[turn.bm], balls.ball_y[turn.bm], turn.bs);
    mark_wrong_way(turn.bm);
}

bool placement_click(int button, double x, double y) {
    const auto& turn = gs.turn_state;
    if (button == ui::right_button) return confirm_placement();
    if (button != ui::left_button) return true;
    const int state = turn.next_shot_state;
    if (gs.ball_state.ball_status[turn.striker] == not_started || state == lift_placement)
        place_on_starting_line(x, y);
    else if (state == replace_on_line)
        replace_on_line_near_ball(x, y);
    else if (state == replace_near_peg || state == replace_near_ball)
        replace_within_nine_inches(x, y);
    return true;
}

}  // namespace tavelin
