#include "laws/replacement.h"

#include "foundation/game_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/message_log.h"
#include "laws/ball_separation.h"
#include "laws/choice_window.h"
#include "laws/contact_group.h"
#include "laws/game_over.h"
#include "laws/nine_inch_gap.h"
#include "laws/placement_checks.h"
#include "laws/yard_line_spot.h"
#include "physics/event_records.h"

namespace tavelin {

namespace {

constexpr double line_tolerance = 1e-12;

struct lawn_box {
    double W, L, d, t, margin, R, C;
};

lawn_box current_box() {
    const auto& lawn = gs.lawn_geometry;
    const auto& sizes = gs.equipment_dimensions;
    const double d = lawn.yard_line_distance;
    return {lawn.lawn_width,   lawn.lawn_length,         d, d - line_tolerance, lawn.off_margin,
            sizes.ball_radius, sizes.ball_contact_radius};
}

struct working_spot {
    bool taken = false;  // the ball takes part in the search for conflicts
    double x = 0, y = 0;
};

// The working data of one call: the balls to replace and where every ball would stand.
struct replacement {
    lawn_box box = current_box();
    per_ball<int> marked{};
    int count = 0;
    per_ball<working_spot> spots{};
    bool striker_in_yard_line_area = false;
};

// A striker waiting beside the lawn to be placed near the peg is not on the lawn yet.
bool waits_for_peg(int b) {
    const auto& turn = gs.turn_state;
    return b == turn.striker && turn.next_shot_state == replace_near_peg;
}

// The instruction line asks for the ball to be put down; a turn that has to wait for the user
// keeps the state the stroke left, to go on from it.
void ask_for_placement(int state) {
    auto& turn = gs.turn_state;
    if (turn.next_shot_state != replace_on_line && turn.next_shot_state != replace_near_ball)
        turn.state_before_replacement = turn.next_shot_state;
    turn.next_shot_state = state;
    turn.placed = 0;
    ask_for_replaced_ball();
}

// Balls lifted before the stroke go back where they stood; a striker that has come to rest on
// such a ball's spot is lifted in turn.  True when the striker waits to be placed.
bool put_back_removed_balls() {
    auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    turn.bs = 0;
    if (balls.removed_balls[0] <= 0) return false;
    const int striker = turn.striker;
    double nearest = 99;
    int nearest_ball = 0;
    for (int b = 1; b <= 4; ++b) {
        if (balls.removed_balls[b] != 1) continue;
        balls.ball_status[b] = in_play;
        log_on_new_line(ball_name(b) + " replaced in its original position");
        const double dx = balls.ball_x[b] - balls.ball_x[striker];
        const double dy = balls.ball_y[b] - balls.ball_y[striker];
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            nearest_ball = b;
        }
    }
    const double R = gs.equipment_dimensions.ball_radius;
    if (4 * R * R > nearest) {
        turn.bs = nearest_ball;
        log_on_new_line("Striker ball (" + ball_name(striker) + ") has to be lifted");
        ask_for_placement(replace_near_ball);
        balls.ball_status[striker] = lifted_striker;
    }
    // A ball the stroke left on a lifted ball's spot makes way for it.
    per_ball<int> put_back{};
    for (int b = 1; b <= 4; ++b) put_back[b] = balls.removed_balls[b] == 1 ? 1 : 0;
    separate_overlapping_balls(put_back);
    balls.removed_balls.fill(0);
    view().redraw_lawn();
    return turn.next_shot_state == replace_near_ball;
}

// Parks ball b 1.5 radii outside each boundary from which it lies less than `inset` inside (or
// beyond it).  True when it was parked.
bool park_outside(int b, const lawn_box& box, double inset) {
    auto& x = gs.ball_state.ball_x[b];
    auto& y = gs.ball_state.ball_y[b];
    bool parked = false;
    if (x > box.W - inset) {
        x = box.W + 1.5 * box.R;
        parked = true;
    } else if (x < inset) {
        x = -1.5 * box.R;
        parked = true;
    }
    if (y > box.L - inset) {
        y = box.L + 1.5 * box.R;
        parked = true;
    } else if (y < inset) {
        y = -1.5 * box.R;
        parked = true;
    }
    return parked;
}

void set_corner_codes(const lawn_box& box) {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        if (balls.ball_status[b] != in_play || balls.ball_corner[b] < 0) continue;
        const double x = balls.ball_x[b], y = balls.ball_y[b], d = box.d;
        if (x < d && y < d) {
            balls.ball_corner[b] = 1;
        } else if (x < d && y > box.L - d) {
            balls.ball_corner[b] = 2;
        } else if (x > box.W - d && y > box.L - d) {
            balls.ball_corner[b] = 3;
        } else if (x > box.W - d && y < d) {
            balls.ball_corner[b] = 4;
        }
    }
}

void mark_balls_to_replace(replacement& r) {
    const auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    const auto& box = r.box;
    for (int b = 1; b <= 4; ++b) {
        if (balls.ball_status[b] != in_play || waits_for_peg(b)) continue;
        bool parked = false;
        if (b != turn.striker || turn.end_of_go == 1) {
            parked = park_outside(b, box, box.t);  // beyond its replacement line
        } else if (turn.hoop_scored == 1) {
            parked = park_outside(b, box, box.margin);  // off the lawn
        }
        if (parked) {
            r.marked[b] = 1;
            ++r.count;
        }
    }
    set_corner_codes(box);
}

bool in_yard_line_area(int b, const lawn_box& box) {
    const auto& balls = gs.ball_state;
    const double x = balls.ball_x[b], y = balls.ball_y[b];
    const bool on_lawn =
        box.margin < x && x < box.W - box.margin && box.margin < y && y < box.L - box.margin;
    const bool beyond = x < box.t || x > box.W - box.t || y < box.t || y > box.L - box.t;
    return balls.ball_status[b] == in_play && on_lawn && beyond;
}

void find_working_spots(replacement& r) {
    const auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    const auto& box = r.box;
    for (int b = 1; b <= 4; ++b) {
        auto& spot = r.spots[b];
        const int status = balls.ball_status[b];
        spot.taken = (status == in_play || status == temporarily_removed) && !waits_for_peg(b);
        if (!spot.taken) continue;
        spot.x = balls.ball_x[b];
        spot.y = balls.ball_y[b];
        if (b == turn.striker && turn.end_of_go == 0 && r.striker_in_yard_line_area) continue;
        if (spot.x > box.W - box.t) {
            spot.x = box.W - box.d;
        } else if (spot.x < box.t) {
            spot.x = box.d;
        }
        if (spot.y > box.L - box.t) {
            spot.y = box.L - box.d;
        } else if (spot.y < box.t) {
            spot.y = box.d;
        }
    }
}

double closest_working_spots(const replacement& r) {
    double closest = 99;
    for (int a = 1; a <= 4; ++a) {
        for (int b = a + 1; b <= 4; ++b) {
            if (!r.spots[a].taken || !r.spots[b].taken) continue;
            closest = std::min(
                closest, std::hypot(r.spots[a].x - r.spots[b].x, r.spots[a].y - r.spots[b].y));
        }
    }
    return closest;
}

// Where a yard-line runs through the outer uprights of the corner hoops (on a quarter lawn at
// x8), a ball to replace may find its spot on one: it is then replaced ball by ball, as where a
// ball is in the way.
bool spot_on_an_upright(const replacement& r) {
    for (int b = 1; b <= 4; ++b) {
        if (r.marked[b] == 1 && upright_in_the_way(r.spots[b].x, r.spots[b].y) != 0) return true;
    }
    return false;
}

// A ball put exactly on a corner spot is marked as lying there.
void mark_corner_spot(int b, const lawn_box& box) {
    auto& balls = gs.ball_state;
    const double x = balls.ball_x[b], y = balls.ball_y[b];
    const double east = box.W - box.d, north = box.L - box.d;
    if (x == box.d && y == box.d) {
        balls.ball_corner[b] = -1;
    } else if (x == box.d && y == north) {
        balls.ball_corner[b] = -2;
    } else if (x == east && y == north) {
        balls.ball_corner[b] = -3;
    } else if (x == east && y == box.d) {
        balls.ball_corner[b] = -4;
    }
}

// No two balls would touch: every ball goes to its working spot.
void settle_all(const replacement& r) {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const auto& spot = r.spots[b];
        if (!spot.taken) continue;
        if (balls.ball_status[b] == temporarily_removed) {
            balls.ball_status[b] = in_play;
            log_on_new_line(ball_name(b) + " replaced in it's proper position");
        }
        if (balls.ball_x[b] != spot.x || balls.ball_y[b] != spot.y) {
            balls.ball_x[b] = spot.x;
            balls.ball_y[b] = spot.y;
            log_on_new_line(ball_name(b) + " replaced on " + replacement_line_name());
            mark_corner_spot(b, r.box);
        }
    }
}

int ball_to_replace_first(const replacement& r) {
    std::vector<chooser_option> options;
    for (int b = 1; b <= 4; ++b) {
        if (r.marked[b] == 1) options.push_back({" " + ball_name(b), b});
    }
    if (options.size() == 1) return options.front().code;
    gs.option_chooser.nearest_line = no_line;
    view().redraw_lawn();
    const int chosen = ask_choice("Replacement of balls on " + replacement_line_name(),
                                  "Which ball would you like to replace first?", options);
    return chosen != 0 ? chosen : options.front().code;
}

// The ball in play and not waiting for replacement nearest to the spot, and its distance.
std::pair<int, double> nearest_ball_to(double x, double y, int b, const replacement& r) {
    const auto& balls = gs.ball_state;
    int nearest = 0;
    double distance = 100;
    for (int o = 1; o <= 4; ++o) {
        if (o == b || r.marked[o] == 1 || balls.ball_status[o] != in_play) continue;
        const double to_spot = std::hypot(balls.ball_x[o] - x, balls.ball_y[o] - y);
        if (to_spot < distance) {
            distance = to_spot;
            nearest = o;
        }
    }
    return {nearest, distance};
}

// The croqueted ball and every ball touching it are taken in hand with the striker, to be placed
// again against the croqueted ball.
void take_croqueted_group_in_hand() {
    auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    find_contact_group(turn.croqueted_ball);
    ++turn.number_in_group;
    balls.contact_group[turn.striker] = 1;
    turn.next_shot_state = 10 + turn.number_in_group;
    turn.placed = 0;
    balls.contact_group[turn.croqueted_ball] = 2;
    for (int k = 1; k <= 4; ++k) {
        if (balls.contact_group[k] == 1) take_group_ball_in_hand(k);
    }
}

bool waiting_ball_exists() {
    const auto& status = gs.ball_state.ball_status;
    for (int b = 1; b <= 4; ++b) {
        if (status[b] == temporarily_removed) return true;
    }
    return false;
}

enum class pass_end { next_pass, done, waiting };

// Two balls would touch: one ball waiting for replacement is put back in this pass.
pass_end replace_one_ball(replacement& r) {
    auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    const auto& box = r.box;
    const int b = ball_to_replace_first(r);
    double x = balls.ball_x[b];
    double y = balls.ball_y[b];
    if (x > box.W) {
        x = box.W - box.d;
    } else if (x < 0) {
        x = box.d;
    }
    if (y > box.L) {
        y = box.L - box.d;
    } else if (y < 0) {
        y = box.d;
    }
    const auto [n, distance] = nearest_ball_to(x, y, b, r);
    if (distance > 2 * box.C) {
        // Only the yard-line runs through uprights: the nine-inch line and the boundary keep clear
        // of them at every size.
        if (const int u = upright_in_the_way(x, y); u != 0) {
            replace_beside_blocking_upright(b, u, r.marked, x, y);
        } else {
            balls.ball_x[b] = x;
            balls.ball_y[b] = y;
        }
    } else {
        switch (gs.game_options.laws) {
            case usca_laws:
                turn.bs = n;
                turn.bm = b;
                ask_for_placement(replace_on_line);
                view().redraw_lawn();
                return pass_end::waiting;
            case wcf_golf_laws: {
                view().log().append(ball_name(b)).append(" is temporarily removed");
                balls.ball_status[b] = temporarily_removed;
                break;
            }
            default:
                replace_beside_blocking_ball(b, n, r.marked, x, y);
                break;
        }
    }
    mark_corner_spot(b, box);
    r.marked[b] = 0;
    --r.count;
    if (r.count > 0) return pass_end::next_pass;
    const int croqueted = turn.croqueted_ball;
    if (croqueted >= 1 && croqueted <= 4) take_croqueted_group_in_hand();
    return pass_end::done;
}

}  // namespace

const std::string& replacement_line_name() {
    return gs.word_tables.replacement_line_names[static_cast<std::size_t>(gs.game_options.laws)];
}

void replace_balls_after_stroke() {
    const game_end_hold balls_not_back_yet;
    if (put_back_removed_balls()) return;
    replacement r;
    mark_balls_to_replace(r);
    const int striker = gs.turn_state.striker;
    r.striker_in_yard_line_area = striker >= 1 && striker <= 4 && in_yard_line_area(striker, r.box);
    if (r.count == 0) {
        // A ball taken off to wait for its spot comes back as soon as no two balls are in each
        // other's way, whether or not another ball needs replacing.
        if (waiting_ball_exists()) {
            find_working_spots(r);
            if (closest_working_spots(r) > 2 * r.box.C) settle_all(r);
        }
        return;
    }
    while (true) {
        find_working_spots(r);
        if (closest_working_spots(r) > 2 * r.box.C && !spot_on_an_upright(r)) {
            settle_all(r);
            return;
        }
        if (replace_one_ball(r) != pass_end::next_pass) return;
        view().redraw_lawn();
    }
}

}  // namespace tavelin
