/*
 * Applies the consequences of a ball completing a hoop passage: points, clips, log lines, motion
 * texts and the state of the turn. The event is described by the shared stroke context, which
 * gives the ball, its record index, any rover hoop and any ball roqueted in the same stroke. One
 * of three branches handles the passage itself. Outside golf, American relief is then counted and
 * the striker's turn carried on, and both steps depend on what the branch has already changed.
 */
#include "laws/hoop_running.h"

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "laws/deadness.h"
#include "laws/points_and_clips.h"
#include "physics/event_records.h"
#include "physics/hoop_passage.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

// The text slot one past the event's record index, returned by reference so that callers overwrite
// it whole.
std::string& event_text() {
    const auto& context = gs.stroke_context;
    return gs.motion_record_store.motion_texts[context.event_ball][context.event_record + 1];
}

// A rover has no point left to score here, so neither the score nor a clip changes.
void rover_passage() {
    auto& context = gs.stroke_context;
    const int b = context.event_ball;
    context.hoop_text = rover_hoop_name(context.rover_hoop);
    const char* verb =
        b == gs.turn_state.striker ? " (rover) shoots through " : " (rover) sent through ";
    log_event_line({ball_name(b), verb, context.hoop_text});
    // Adding 1 skips the leading space that only the log line needs after the ball's name.
    event_text().assign(verb + 1).append(context.hoop_text);
    clear_deadness(b);
}

// Under the WCF rules the scorer and every ball touching it are exempt from the offside check.
void mark_golf_scorer(int b) {
    auto& balls = gs.ball_state;
    gs.stroke_context.golf_hoop_scored = -1;
    // The offside check passes over a ball whose mark is above 0.
    balls.last_roqueted[b] = 3;
    for (int other = 1; other <= 4; ++other) {
        if (balls.contact_matrix[b][other] == 1) balls.last_roqueted[other] = 3;
    }
}

// The 18-point game in which a side's second ball starts on 3-back once its first ball has run
// hoop 1.
void partner_on_3back(int b, int point) {
    auto& context = gs.stroke_context;
    const int striker = gs.turn_state.striker;
    auto& log = view().log();
    // The point passed in is the one after the clip moved, so 2 means hoop 1 has just been run. A
    // peeled partner at 2 or 3 only has its clip noted as pending.
    if (point <= 3 && b == context.striker_partner) {
        context.pending_partner_clip = point;
        log.append("Have to see whether ")
            .append(ball_name(striker))
            .append(" scores Hoop 1")
            .append(crlf);
    } else if (point == 2 && b != context.striker_partner) {
        if (b == striker) context.pending_partner_clip = 0;
        set_next_point(context.event_ball_partner, three_back_point);
        log.append(ball_name(context.event_ball_partner))
            .append(" clip moved to 3-back")
            .append(crlf);
    }
}

// Must run before the clip moves, because the point's name is looked up from the ball's current
// next point.
void score_point(int b) {
    const auto& point_name = gs.course.point_names[gs.ball_state.next_point[b]];
    log_event_line({ball_name(b), " completes running of ", point_name});
    event_text().assign("Completes running of ").append(point_name);
    add_point(gs.ball_state.ball_side[b]);
}

void ordinary_completion() {
    auto& context = gs.stroke_context;
    auto& balls = gs.ball_state;
    const auto& options = gs.game_options;
    const int b = context.event_ball;
    const int striker = gs.turn_state.striker;
    score_point(b);
    // The striker being the event ball's partner means that this was a peel.
    if (striker == context.event_ball_partner) ++balls.partner_peels[striker];
    set_next_point(b, balls.next_point[b] + 1);
    beep_if_sound();
    // Clearing comes before the hoop and roquet is settled, which would otherwise lose its new
    // mark.
    if (b == striker) balls.roqueted_this_turn.fill(0);
    if (options.laws == usca_laws) clear_deadness(b);
    if (options.game_type == partner_on_3back_18) partner_on_3back(b, balls.next_point[b]);
}

// In golf every ball contests the same hoop, so every clip moves on.
void golf_completion() {
    auto& balls = gs.ball_state;
    const int b = gs.stroke_context.event_ball;
    score_point(b);
    if (gs.game_options.laws == wcf_golf_laws) mark_golf_scorer(b);
    // The offside check reads the next hoop from ball 1 alone, so the clips must move together.
    for (int ball = 1; ball <= 4; ++ball) set_next_point(ball, balls.next_point[ball] + 1);
}

void count_special_relief() {
    const auto& context = gs.stroke_context;
    const int b = context.event_ball;
    const int point = gs.ball_state.next_point[b];
    // The clip has already moved, so the hoop just run is one point back: if 1-back is point 7,
    // the next point reads 8 here. The lower bound keeps the index from going negative.
    if (gs.game_options.laws != usca_laws || point < 1 ||
        gs.course.point_names[point - 1] != "1-back") {
        return;
    }
    auto& relief = gs.special_relief_counters;
    const int striker = gs.turn_state.striker;
    if (b == striker || b == context.striker_partner) {
        ++relief.law34a_relief_due;
    } else {
        // Credited to the striker's side, not the ball's; the counter is drawn down when the turn
        // goes on.
        ++relief.law34b_relief_due[gs.ball_state.ball_side[striker]];
    }
}

void striker_continues() {
    auto& context = gs.stroke_context;
    auto& turn = gs.turn_state;
    const int striker = turn.striker;
    if (context.event_ball != striker) return;
    const int h = context.hoop_and_roquet_ball;
    if (h == 0) {
        view().instruction_line().caption = ball_name(striker) + " to play continuation shot";
        turn.continuation_bisque = 1;
    } else {
        turn.roqueted_ball = h;
        gs.ball_state.roqueted_this_turn[h] = 1;
        context.roquet_made = 1;
        const auto& hoop_word = gs.word_tables.hoop_word[gs.game_options.terminology];
        log_event_line({ball_name(striker), " gets ", hoop_word, " and roquet on ", ball_name(h)});
        event_text()
            .assign("Gets ")
            .append(hoop_word)
            .append(" and roquet on ")
            .append(ball_name(h));
        // The roqueted ball gets its own text at the same record index.
        gs.motion_record_store.motion_texts[h][context.event_record + 1] =
            "Roqueted by " + ball_name(striker);
    }
    turn.hoop_scored = 1;
    // With this at 0, the end-of-stroke processing keeps the turn open.
    turn.end_of_go = 0;
    // Reset so that a later passage does not report the same roquet again.
    context.hoop_and_roquet_ball = 0;
}

}  // namespace

void ball_runs_hoop() {
    const bool golf = gs.game_options.is_golf_game != 0;
    if (gs.stroke_context.rover_hoop != 0) {
        rover_passage();
    } else if (golf) {
        golf_completion();
    } else {
        ordinary_completion();
    }
    if (!golf) {
        count_special_relief();
        striker_continues();
    }
    gs.ball_state.hoop_run_state[gs.stroke_context.event_ball] = not_running;
}

}  // namespace tavelin
