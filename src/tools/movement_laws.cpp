/*
 * Plays the user's event list as a stroke under the laws in force. The two checks only read the
 * movements and warn; start_user_stroke then resets the per-stroke state, and
 * apply_movement_events walks the list, writing ball, turn and stroke state and the log. The order
 * of the rows matters, because an event acts on what earlier ones left, such as the roqueted ball
 * or the end of the go.
 */
#include "tools/movement_laws.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/object_name.h"
#include "foundation/texts.h"
#include "laws/deadness.h"
#include "laws/hoop_running.h"
#include "laws/points_and_clips.h"
#include "physics/event_records.h"
#include "physics/simulate_stroke.h"
#include "physics/stroke_log.h"
#include "tools/movement_waypoints.h"

namespace tavelin {

namespace {

using kinds = movement_event_kinds;

// Both halves of the matrix are cleared, so that contact between two balls reads the same from
// either side.
void clear_contacts_of(int b) {
    auto& contacts = gs.ball_state.contact_matrix;
    for (int c = 1; c <= 4; ++c) contacts[b][c] = contacts[c][b] = 0;
}

// Under association laws a contact wipes all earlier contacts of both balls; under golf laws it is
// recorded, and balls of different sides also get a last_roqueted mark. Other laws leave this
// state alone.
void settle_contacts(int b, int other) {
    auto& balls = gs.ball_state;
    switch (gs.game_options.laws) {
        case association_laws:
            clear_contacts_of(b);
            clear_contacts_of(other);
            break;
        case wcf_golf_laws:
            balls.contact_matrix[b][other] = balls.contact_matrix[other][b] = 1;
            if (balls.ball_side[b] != balls.ball_side[other]) {
                // Only a zero is replaced, so a ball number already recorded by a roquet survives.
                if (balls.last_roqueted[b] == 0) balls.last_roqueted[b] = 1;
                if (balls.last_roqueted[other] == 0) balls.last_roqueted[other] = 1;
            }
            break;
        default:
            break;
    }
}

// The roquet is credited to the striker of the turn, whichever ball the event names. It also
// cancels an end of go set by an earlier row, while a later peg-out can set it again.
void roquet(int other) {
    auto& turn = gs.turn_state;
    gs.stroke_context.roquet_made = 1;
    gs.ball_state.roqueted_this_turn[other] = 1;
    turn.roqueted_ball = other;
    turn.end_of_go = 0;
    gs.ball_state.last_roqueted[turn.striker] = other;
    if (gs.game_options.laws == usca_laws) mark_dead_on(turn.striker, other);
}

void ball_event(const movement_event& event) {
    const int b = event[event_ball];
    const int other = event[event_object];
    // This comes before the roquet so that the roquet's ball number overwrites the mark that golf
    // laws may just have put in the striker's last_roqueted.
    settle_contacts(b, other);
    const char* verb = " collides with ";
    switch (event[event_kind]) {
        case kinds::roquet:
            roquet(other);
            verb = " roquets ";
            break;
        case kinds::hits_ball:
            verb = " hits ";
            break;
        default:
            break;
    }
    log_event_line({ball_name(b), verb, ball_name(other)});
    // The object ball may have no movement of its own, in which case start_user_stroke did not
    // mark it.
    gs.ball_state.moved_this_stroke[other] = 1;
}

void runs_hoop(const movement_event& event) {
    auto& context = gs.stroke_context;
    context.rover_hoop = 0;
    // The record is the one before the waypoint: a hoop run at waypoint 3 uses record 2. The ball
    // itself is passed through the context, which apply_event has filled.
    context.event_record = event[event_ball_waypoint] - 1;
    ball_runs_hoop();
}

void hits_hoop(const movement_event& event) {
    log_event_line({ball_name(event[event_ball]), " hits ", object_name(event[event_object])});
}

// A golf course has no peg-out to offer; a position read from a file may still hold one, and then
// every ball's clip moves on, as a golf point moves them all.
void advance_clips(int b) {
    if (gs.game_options.is_golf_game == 0) {
        set_next_point(b, gs.ball_state.next_point[b] + 1);
        return;
    }
    for (int c = 1; c <= 4; ++c) set_next_point(c, gs.ball_state.next_point[c] + 1);
}

void pegs_out(const movement_event& event) {
    const int b = event[event_ball];
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker_side = balls.ball_side[turn.striker];
    turn.side_pegged_out[striker_side] = 1;
    const auto terminology = static_cast<std::size_t>(gs.game_options.terminology);
    log_event_line({ball_name(b), " ", gs.word_tables.pegs_out_phrase[terminology]});
    balls.ball_status[b] = pegged_out;
    // The clip moves before the peel count below is taken, so that the count includes the peg
    // point.
    advance_clips(b);
    count_pegged_out_balls();
    // A pegged-out ball can no longer be the roqueted one. Association laws end the go here; other
    // laws only note the fact in the stroke context.
    if (b == turn.roqueted_ball) {
        turn.roqueted_ball = 0;
        if (gs.game_options.laws == association_laws) {
            turn.end_of_go = 1;
        } else {
            gs.stroke_context.roqueted_pegged_out = 1;
        }
    }
    if (b == turn.striker) turn.end_of_go = 1;
    add_point(balls.ball_side[b]);
    if (balls.ball_side[b] != striker_side) {
        // Counts the points this ball gained in the turn: a next point of 10 at its start and 13
        // now gives 3.
        turn.tpo_peel_count[striker_side] = balls.next_point[b] - balls.next_point_at_turn_start[b];
    }
}

void goes_off(const movement_event& event) {
    log_event_line({ball_name(event[event_ball]), " goes off ", boundary_name(event[event_object]),
                    " boundary"});
}

void apply_event(const movement_event& event) {
    auto& context = gs.stroke_context;
    const int b = event[event_ball];
    // The shared context is filled before the kind is looked at, since the handlers and the log
    // lines rely on the ball, partners and time set here.
    context.event_ball = b;
    context.event_other_ball = event[event_object];
    context.event_ball_partner = partner_of(b);
    context.striker_partner = partner_of(gs.turn_state.striker);
    format_event_time_text(waypoint(b, event[event_ball_waypoint]).time, context.event_time_text);
    switch (event[event_kind]) {
        case kinds::roquet:
        case kinds::hits_ball:
        case kinds::collision:
            if (is_ball_event(event)) ball_event(event);
            break;
        case kinds::runs_hoop:
            runs_hoop(event);
            break;
        case kinds::hits_hoop:
            hits_hoop(event);
            break;
        case kinds::pegs_out:
            pegs_out(event);
            break;
        case kinds::hits_peg:
            log_event_line({ball_name(b), " hits ", object_name(0)});
            break;
        case kinds::goes_off_lawn:
            goes_off(event);
            break;
        default:
            break;
    }
}

// Ball and waypoint are used as array indices when the event is applied, so a row outside these
// ranges is passed over.
bool valid_event_ball(const movement_event& event) {
    const int b = event[event_ball];
    return b >= 1 && b <= 4 && event[event_ball_waypoint] >= 0 &&
           event[event_ball_waypoint] <= last_waypoint(b);
}

}  // namespace

bool going_off_only_at_the_end() {
    for (int b = 1; b <= 4; ++b) {
        // The loop stops short of the last waypoint, where going off is allowed; a ball with only
        // waypoint 0 passes without a test.
        for (int k = 0; k < last_waypoint(b); ++k) {
            if (goes_off_at(b, k)) {
                show_warning("Going off the lawn must be the last waypoint defined for " +
                             ball_name(b) + ".");
                return false;
            }
        }
    }
    return true;
}

bool course_order_holds() {
    // A copy is counted on, so the real clips stay put. With 13 points per ball, a ball at 12 may
    // peg out only after one hoop run earlier in the list.
    per_ball<int> point = gs.ball_state.next_point;
    for (int r = 1; r <= gs.user_movements.event_count; ++r) {
        const auto& event = event_row(r);
        const int b = event[event_ball];
        if (b < 1 || b > 4) continue;
        if (event[event_kind] == kinds::runs_hoop) ++point[b];
        if (event[event_kind] == kinds::pegs_out && point[b] != gs.game_options.points_per_ball) {
            show_warning(
                "Please check that hoop and peg points are in correct chronological order.");
            return false;
        }
    }
    return true;
}

void start_user_stroke() {
    clear_stroke_values();
    auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    for (int b = 1; b <= 4; ++b) {
        balls.ball_corner[b] = 0;
        balls.responsible_side[b] = balls.ball_side[turn.striker];
        clear_contacts_of(b);
        // A last waypoint of 0 means that the ball has only its starting place. The striker and a
        // ball being croqueted are marked below even then.
        balls.moved_this_stroke[b] = last_waypoint(b) > 0 ? 1 : 0;
    }
    balls.moved_this_stroke[turn.striker] = 1;
    if (turn.next_shot_state == croquet_stroke && turn.croqueted_ball > 0)
        balls.moved_this_stroke[turn.croqueted_ball] = 1;
}

void apply_movement_events() {
    for (int r = 1; r <= gs.user_movements.event_count; ++r) {
        if (valid_event_ball(event_row(r))) apply_event(event_row(r));
    }
}

}  // namespace tavelin
