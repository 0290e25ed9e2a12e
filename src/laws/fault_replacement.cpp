#include "laws/fault_replacement.h"

#include <vector>

#include "foundation/game_state.h"
#include "foundation/message_log.h"
#include "laws/ball_separation.h"
#include "laws/points_and_clips.h"
#include "laws/position_reload.h"
#include "physics/event_records.h"

namespace tavelin {

namespace {

// Where a ball the law leaves lying stood after the stroke.
struct ball_after_stroke {
    int ball = 0;
    double x = 0, y = 0;
    int next_point = 0;
    int status = 0;
};

ball_after_stroke as_it_lies(int b) {
    const auto& balls = gs.ball_state;
    return {b, balls.ball_x[b], balls.ball_y[b], balls.next_point[b], balls.ball_status[b]};
}

// The ball keeps where the stroke left it, its clip and its status, and its side keeps the points
// the ball scored in the stroke, so that the score still agrees with the clips.
void leave_lying(const ball_after_stroke& ball) {
    auto& balls = gs.ball_state;
    const int b = ball.ball;
    for (int point = balls.next_point[b]; point < ball.next_point; ++point)
        add_point(balls.ball_side[b]);
    balls.ball_x[b] = ball.x;
    balls.ball_y[b] = ball.y;
    balls.next_point[b] = ball.next_point;
    balls.ball_status[b] = ball.status;
}

}  // namespace

void replace_balls_from_record() {
    auto& turn = gs.turn_state;
    std::vector<ball_after_stroke> left_lying;
    if (turn.usca_fault_ball < 0 && turn.usca_fault_ball >= -4)
        left_lying.push_back(as_it_lies(-turn.usca_fault_ball));
    if (turn.usca_unreplaced_ball >= 1 && turn.usca_unreplaced_ball <= 4)
        left_lying.push_back(as_it_lies(turn.usca_unreplaced_ball));
    for (const auto& ball : left_lying)
        log_on_new_line("   NB " + ball_name(ball.ball) + " not replaced under USCA Law 32(3)");

    // The record of the current position still holds the position before the stroke.  When it
    // cannot be reloaded the failure has been shown and the balls lie where the stroke left them;
    // the fault ends the turn all the same.
    if (reload_position_for_laws(gs.game_record.position_number)) {
        per_ball<int> lying{};
        for (const auto& ball : left_lying) {
            leave_lying(ball);
            lying[ball.ball] = 1;
        }
        // A ball put back onto one the law leaves lying is put against it.
        separate_overlapping_balls(lying);
        count_pegged_out_balls();
        log_on_new_line("Balls replaced under Laws 32 and 52a");
    }
    turn.usca_fault_ball = 0;
    turn.usca_unreplaced_ball = 0;
    turn.end_of_go = 1;
}

}  // namespace tavelin
