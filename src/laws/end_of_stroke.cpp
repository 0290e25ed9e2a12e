#include "laws/end_of_stroke.h"

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/texts.h"
#include "laws/ball_separation.h"
#include "laws/deadness.h"
#include "laws/fault_replacement.h"
#include "laws/nine_inch_gap.h"
#include "laws/points_and_clips.h"
#include "physics/event_records.h"
#include "physics/hoop_passage.h"
#include "physics/off_lawn.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

std::string& log_text() {
    return view().log();
}

const std::string& striker_name() {
    return ball_name(gs.turn_state.striker);
}

bool lies_off(int b) {
    return lies_off_lawn(gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]);
}

// The striker peeled its partner through hoop 1 without running hoop 1 itself: its own clip
// goes to 3-back instead, and the partner keeps the point it reached.
void settle_pending_partner_clip() {
    auto& context = gs.stroke_context;
    if (context.pending_partner_clip <= 0) return;
    set_next_point(gs.turn_state.striker, three_back_point);
    set_next_point(context.striker_partner, context.pending_partner_clip);
    log_text().append(striker_name()).append(" clip moved to 3-back").append(crlf);
    context.pending_partner_clip = 0;
}

void take_final_positions() {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const auto& r = last_record(b);
        balls.ball_x[b] = r.x;
        balls.ball_y[b] = r.y;
    }
    // Only a ball the stroke moved can have come to rest pressed into another; the others stay.
    per_ball<int> unmoved{};
    for (int b = 1; b <= 4; ++b) unmoved[b] = gs.motion_record_store.last_motion_record[b] == 0;
    separate_overlapping_balls(unmoved);
}

// A ball that touched its partner after the partner touched an opponent shares its offside
// exemption.
void share_golf_exemptions() {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const int p = partner_of(b);
        if (balls.contact_matrix[b][p] == 1 && balls.last_roqueted[p] == 2 &&
            balls.last_roqueted[b] == 0) {
            balls.last_roqueted[b] = 4;
        }
    }
}

void association_out_of_bounds() {
    auto& turn = gs.turn_state;
    if (turn.next_shot_state != croquet_stroke) return;
    const int croqueted = turn.croqueted_ball;
    if (gs.ball_state.next_point[croqueted] <= gs.game_options.points_per_ball &&
        lies_off(croqueted)) {
        turn.end_of_go = 1;
    }
    if (turn.roqueted_ball == 0 && turn.hoop_scored == 0 && lies_off(turn.striker)) {
        turn.end_of_go = 1;
    }
    if (turn.end_of_go == 1)
        view().instruction_line().caption = "End of " + striker_name() + "'s go";
}

// Law 35: a ball that goes off ends the turn unless the stroke allowed it to.
void usca_out_of_bounds() {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    // The striker may go off in the stroke of its roquet, even when the ball roqueted has
    // staked out and no croquet is left to take from it.
    balls.deadness[turn.striker][0] = gs.stroke_context.roquet_made == 1 ? 1 : 0;
    for (int b = 1; b <= 4 && turn.end_of_go == 0; ++b) {
        if (balls.ball_status[b] == in_play && balls.deadness[b][0] == 0 &&
            balls.removed_balls[b] == 0 && lies_off(b)) {
            log_text()
                .append(crlf)
                .append("End of ")
                .append(striker_name())
                .append("'s go (Law 35)");
            turn.end_of_go = 1;
        }
    }
    if (turn.end_of_go != 1) return;
    view().instruction_line().caption = "End of " + striker_name() + "'s go";
    if (turn.roqueted_ball > 0) {
        balls.deadness[turn.striker][turn.roqueted_ball] = 0;
        turn.roqueted_ball = 0;
        view().update_deadness_board();
    }
}

void striker_goes_on() {
    auto& turn = gs.turn_state;
    auto& context = gs.stroke_context;
    const int striker = turn.striker;
    if (turn.roqueted_ball == 0 || turn.end_of_go != 0) {
        // No croquet is due once the ball roqueted is out of the game: the striker plays on
        // from beside the peg.  A stroke that ended the turn leaves it nothing to play on, and
        // it stays where it came to rest like every other ball.
        if (context.roqueted_pegged_out == 1 && turn.end_of_go == 0) {
            take_ball_in_hand(striker);
            turn.next_shot_state = replace_near_peg;
            turn.placed = 0;
            ask_for_replaced_ball();
        }
        turn.croqueted_ball = 0;
    } else {
        view().instruction_line().caption =
            "Place " + striker_name() + " next to " + ball_name(turn.roqueted_ball);
        take_ball_in_hand(striker);
        turn.croqueted_ball = turn.roqueted_ball;
        turn.roqueted_ball = 0;
        turn.next_shot_state = place_for_croquet;
        gs.ball_state.ball_status[striker] = in_hand;
        turn.placed = 0;
    }
    context.roqueted_pegged_out = 0;
}

void park_finished_balls() {
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        if (balls.next_point[b] > gs.game_options.points_per_ball) {
            balls.ball_status[b] = pegged_out;
            park_ball(b);
        }
    }
}

// Golf under the Association laws, or the American laws' advanced rules: a ball its own side left
// in the jaws of its hoop scores it only in a stroke of the other side.
void mark_balls_in_jaws() {
    const auto& options = gs.game_options;
    if (options.is_golf_game == 0 || !(options.laws == association_laws ||
                                       (options.laws == usca_laws && options.rules == advanced))) {
        return;
    }
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const int point = balls.next_point[b];
        if (balls.responsible_side[b] != balls.ball_side[b] || point > options.points_per_ball ||
            gs.course.point_direction[point] == 0) {
            continue;
        }
        if (lies_in_jaws(gs.course.point_hoop[point], balls.ball_x[b], balls.ball_y[b])) {
            balls.hoop_run_state[b] = in_jaws;
        }
    }
}

void usca_faults() {
    auto& turn = gs.turn_state;
    const int fault_ball = turn.usca_fault_ball;
    if (fault_ball > 0 && gs.stroke_context.beyond_hoop_at_start[fault_ball] == 1 &&
        turn.hoop_scored == 1) {
        log_text()
            .append("   NB Hitting ")
            .append(ball_name(fault_ball))
            .append(" is not a fault under USCA Law 18");
        turn.usca_fault_ball = 0;
    }
    if (turn.usca_fault_ball <= 0) return;
    log_text().append("   Fault under USCA Law 32");
    // The next-shot state may already say what follows the stroke; the stroke's own kind was
    // taken when it started.
    const int croqueted = gs.stroke_context.croqueted_at_start;
    if (croqueted > 0) turn.usca_fault_ball = -croqueted;
    replace_balls_from_record();
}

}  // namespace

void end_of_stroke_step() {
    settle_pending_partner_clip();
    take_final_positions();
    switch (gs.game_options.laws) {
        case association_laws:
            association_out_of_bounds();
            break;
        case usca_laws:
            usca_out_of_bounds();
            break;
        default:
            share_golf_exemptions();
            break;
    }
    striker_goes_on();
    park_finished_balls();
    mark_balls_in_jaws();
    usca_faults();
    view().refresh();
}

}  // namespace tavelin
