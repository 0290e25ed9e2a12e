/*
 * Works out on a button press which balls may be lifted off the lawn before the stroke, asks which
 * one is to go and takes off that one. The click handler first makes sure there is a striker, then
 * gathers candidates by the test of the laws in force: room for the swing under WCF golf, a
 * blocked path to either upright otherwise. It offers them in the shared choice window together
 * with a line that declines. The candidate tests only read the game state; a removal changes the
 * ball's status and the removal record, which later presses consult.
 */
#include "laws/ball_removal.h"

#include "foundation/game_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "laws/choice_window.h"
#include "physics/event_records.h"

namespace tavelin {

namespace {

constexpr double max_approach_angle = 45;  // degrees
constexpr double no_contact = 1000;        // yards: the path never meets the ball

double distance_between(int a, int b) {
    const auto& balls = gs.ball_state;
    return std::hypot(balls.ball_x[a] - balls.ball_x[b], balls.ball_y[a] - balls.ball_y[b]);
}

// WCF golf: a ball exactly on a boundary line within the reach of the striker's swing.
bool obstructs_swing(int striker, int a) {
    const auto& balls = gs.ball_state;
    const auto& sizes = gs.equipment_dimensions;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double x = balls.ball_x[a], y = balls.ball_y[a];
    // The comparison is exact: a ball even slightly inside a line does not count, so it must have
    // been placed at precisely 0 or the lawn's full width or length.
    const bool on_boundary = x == 0 || x == W || y == 0 || y == L;
    return balls.ball_status[a] == in_play && a != striker && on_boundary &&
           distance_between(striker, a) < 4 * sizes.ball_radius + sizes.mallet_length;
}

// The striker's angle of approach to the centre of hoop h in degrees, 0 straight along the
// running direction.
double approach_angle(int striker, int h, int direction) {
    const auto& balls = gs.ball_state;
    const auto& course = gs.course;
    // The even-numbered upright of a hoop stands upright_offset from the centre on the side of
    // greater x, so subtracting the offset gives the centre.
    const double centre_x =
        course.upright_x[static_cast<std::size_t>(2 * h)] - gs.equipment_dimensions.upright_offset;
    const double centre_y = course.hoop_y[static_cast<std::size_t>(h)];
    double a = bearing_angle(balls.ball_x[striker], balls.ball_y[striker], centre_x, centre_y) *
               180 / gs.physics_constants.pi;
    // Folds the bearing into a deviation from the running direction. With a positive direction a
    // bearing of 350 gives 10; with the opposite one a bearing of 200 gives 20.
    if (direction > 0) return a > 180 ? std::fabs(a - 360) : std::fabs(a);
    return std::fabs(a - 180);
}

// Ball a stands in the straight path of the striker's centre toward upright u.
bool blocks_path_to_upright(int striker, int a, int u) {
    const auto& balls = gs.ball_state;
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    const double sx = balls.ball_x[striker], sy = balls.ball_y[striker];
    const double ux = gs.course.upright_x[static_cast<std::size_t>(u)];
    const double uy = gs.course.upright_y[static_cast<std::size_t>(u)];
    const double theta = bearing_angle(sx, sy, ux, uy);
    const double delta =
        angle_difference(theta, bearing_angle(sx, sy, balls.ball_x[a], balls.ball_y[a]));
    const double D = distance_between(striker, a);
    const double p = D * std::fabs(std::sin(delta));  // a's centre from the path
    double travel = no_contact;
    // The balls touch when their centres are 2R apart, which is sqrt(4R² - p²) before the striker
    // draws level with ball a. With R = 1, p = 1.2 and ball a 10 along the path, travel is 10 -
    // 1.6 = 8.4. The angle test leaves out balls behind the striker, whose p can be just as small,
    // and p < 2R keeps the root real.
    if (std::fabs(delta) < gs.physics_constants.pi / 2 && p < 2 * R)
        travel = D * std::cos(delta) - std::sqrt(4 * R * R - p * p);
    // The striker's centre stops upright_radius + R short of the upright's centre, so a ball
    // counts only if it is met before that. The large no_contact value makes this comparison fail.
    return travel < std::hypot(ux - sx, uy - sy) - (sizes.upright_radius + R);
}

// USCA Law 20: a ball the striker is dead on, not yet removed, in the way of either upright.
bool blocks_wicket(int striker, int a, int h) {
    const auto& balls = gs.ball_state;
    if (balls.deadness[striker][a] != 1 || balls.ball_status[a] != in_play || a == striker ||
        balls.removed_balls[a] != 0) {
        return false;
    }
    // Hoop h owns uprights 2h - 1 and 2h, so hoop 3 has 5 and 6; one blocked path is enough.
    return blocks_path_to_upright(striker, a, 2 * h - 1) ||
           blocks_path_to_upright(striker, a, 2 * h);
}

std::string none_removable_text(int striker, const std::string& point_name) {
    const bool wcf = gs.game_options.laws == wcf_golf_laws;
    // Slot 0 of removed_balls is the count of balls taken off; slots 1 to 4 mark the balls
    // themselves.
    const std::string other = gs.ball_state.removed_balls[0] > 0 ? " other" : "";
    if (wcf) {
        return "There are no" + other +
               " balls on the boundary that can be temporarily removed under " +
               "WCF Rules 6(d) or 11(b) because they are obstructing the playing of " +
               ball_name(striker) + ".";
    }
    return "There are no" + other + " blocking balls between " + ball_name(striker) + " and " +
           " " + point_name + " that can legally be removed under USCA Law 20.";
}

// Both candidate tests demand in_play, so the new status keeps the ball from being offered again
// at the next press. The count in slot 0 and the ball's own mark must change together, since the
// click handler and the message read the count while blocks_wicket reads the mark.
void remove_ball(int a) {
    auto& balls = gs.ball_state;
    balls.ball_status[a] =
        gs.game_options.laws == wcf_golf_laws ? temporarily_removed : lifted_block;
    ++balls.removed_balls[0];
    balls.removed_balls[a] = 1;
    log_on_new_line(ball_name(a) + " removed from the lawn");
    view().redraw_lawn();
}

}  // namespace

void Command3D5_Click() {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    const int striker = turn.striker;
    // This has to come before the striker is used as an index into the ball records below.
    if (turn.next_shot_state == game_over || striker < 1 || striker > 4) {
        view().removal_button().enabled = false;
        return;
    }
    const bool wcf = gs.game_options.laws == wcf_golf_laws;
    const auto point = static_cast<std::size_t>(balls.next_point[striker]);
    const int h = gs.course.point_hoop[point];
    const int direction = gs.course.point_direction[point];
    const std::string& point_name = gs.course.point_names[point];

    std::vector<chooser_option> options;
    if (wcf) {
        for (int a = 1; a <= 4; ++a) {
            if (obstructs_swing(striker, a)) options.push_back({" " + ball_name(a), a});
        }
    } else if (h >= 1 && h <= 6) {
        // Going for the stake there is no wicket to be blocked from.
        const double angle = approach_angle(striker, h, direction);
        // An angle of exactly 45 degrees still passes.
        if (angle > max_approach_angle) {
            view().removal_button().enabled = false;
            show_warning(
                "The angle to " + point_name +
                " is greater than 45 degrees and so there is no possible chance that a shot "
                "would have any chance of scoring the wicket." +
                crlf2 + "Angle of approach to wicket = " + fixed_text(angle, 3) + " degrees." +
                crlf2 + "Therefore no blocking balls may be removed under USCA Law 20.");
            return;
        }
        for (int a = 1; a <= 4; ++a) {
            if (blocks_wicket(striker, a, h)) options.push_back({" " + ball_name(a), a});
        }
    }

    // Tested before the declining line is added; after that the list could never be empty.
    if (options.empty()) {
        show_warning(none_removable_text(striker, point_name));
        view().removal_button().enabled = false;
    } else {
        // The claim and a removal exclude each other: a claim still open comes back only when
        // no ball is taken off.
        const bool claim_open = view().claim_button().enabled;
        view().claim_button().enabled = false;
        options.push_back({" Do not remove any of the above balls from lawn", 0});
        // With no_line set, the choice window centres itself instead of using a line left over
        // from an earlier question.
        gs.option_chooser.nearest_line = no_line;
        const int chosen =
            ask_choice(wcf ? "Removal of Obstructing Balls" : "Removal of Blocking Balls",
                       "Which ball would you like to remove?", options);
        // Code 0 stands both for the declining line and for a window that closed without a choice,
        // so neither removes a ball.
        if (chosen >= 1 && chosen <= 4) {
            remove_ball(chosen);
        } else if (balls.removed_balls[0] == 0) {
            // Reached only while the removal count is zero. Declining after an earlier press took
            // a ball off leaves the claim button disabled.
            view().claim_button().enabled = claim_open;
        }
    }
    view().focus_strength();
}

}  // namespace tavelin
