/*
 * Decides what a press of the claim button brings the striker. The click handler turns the button
 * off and leaves if no claim can be made. A positive lift entitlement then leads to a question
 * about how to use it; otherwise judge_claim gives a verdict, which is either explained in a
 * message or put to the player for acceptance. The outcome is left in gs.turn_state, where
 * next_shot_state and placed say which placement is due, and the instruction line tells the
 * players.
 */
#include "laws/claims.h"

#include "foundation/game_view.h"

#include <string>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "laws/choice_window.h"
#include "laws/claim_judging.h"
#include "laws/contact_group.h"
#include "laws/deadness.h"
#include "physics/event_records.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// The codes start at 1 because ask_choice gives 0 when there was nothing to choose.
enum advanced_option : int { play_where_it_lies = 1, take_lift = 2, take_contact = 3 };

const std::string& claim_word() {
    return gs.word_tables.claim_word[static_cast<std::size_t>(gs.game_options.laws)];
}

const std::string& striker_player_name() {
    const int player = gs.ball_state.ball_player[gs.turn_state.striker];
    return gs.player_entry.player_names[static_cast<std::size_t>(player)];
}

// With alive_on, a ball in play is left out as soon as the striker's deadness entry for it is not
// 0.
enum ball_filter { any_ball, alive_on };

// The balls in play other than the striker (or only those the striker is alive on), as options
// of a question naming them.
std::vector<chooser_option> balls_to_play_from(ball_filter filter) {
    const auto& balls = gs.ball_state;
    const int striker = gs.turn_state.striker;
    std::vector<chooser_option> options;
    for (int b = 1; b <= 4; ++b) {
        if (b == striker || balls.ball_status[b] != in_play) continue;
        if (filter == alive_on && balls.deadness[striker][b] != 0) continue;
        // The code is the ball number itself, so the answer can index the ball arrays directly,
        // and 0 still means that no ball was chosen.
        options.push_back({" " + ball_name(b), b});
    }
    return options;
}

void clear_striker_contacts() {
    const int striker = gs.turn_state.striker;
    for (int o = 1; o <= 4; ++o) set_contact(striker, o, 0);
}

// The striker is placed against the chosen ball, with every ball touching it taken in hand too.
void take_contact_from(int croqueted) {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    turn.croqueted_ball = croqueted;
    turn.end_of_go = 0;
    // The search overwrites contact_group and number_in_group, so the striker is added only
    // afterwards. The caller has cleared the striker's contacts; if the search still reached the
    // striker, it would be counted twice.
    find_contact_group(croqueted);
    ++turn.number_in_group;
    balls.contact_group[striker] = 1;
    turn.placed = 0;
    // The state carries the size of the group, striker included: a croqueted ball touching nothing
    // gives 10 + 2 = 12, and one touching a third ball gives 13.
    turn.next_shot_state = 10 + turn.number_in_group;
    // The mark 2 must be set before the loop below, which takes up the balls marked 1; the
    // croqueted ball therefore stays where it lies.
    balls.contact_group[croqueted] = 2;
    for (int k = 1; k <= 4; ++k) {
        if (balls.contact_group[k] == 1) take_group_ball_in_hand(k);
    }
    balls.roqueted_this_turn[croqueted] = 1;
    view().instruction_line().caption =
        "Place " + ball_name(striker) + " in contact with " + ball_name(croqueted);
}

void offer_lift_or_contact() {
    auto& turn = gs.turn_state;
    const int striker = turn.striker;
    const std::string& ball = ball_name(striker);
    view().removal_button().enabled = false;
    std::vector<chooser_option> options{
        {" Play " + ball + " from where it lies", play_where_it_lies},
        {" Take a lift with " + ball, take_lift}};
    // The entitlement is known to be positive here, but only lift_or_contact adds the third
    // option.
    if (turn.lift_entitlement == lift_or_contact)
        options.push_back({" Take a contact with " + ball, take_contact});
    const int answer =
        ask_choice("Lift or Contact in Advanced Game", "What would you like to do?", options);
    const std::vector<chooser_option> others = balls_to_play_from(any_ball);
    if (answer == take_lift) {
        clear_striker_contacts();
        turn.next_shot_state = lift_placement;
        turn.placed = 0;
        view().instruction_line().caption = "Place " + ball + " on A or B baulk line";
    } else if (answer == take_contact && !others.empty()) {
        clear_striker_contacts();
        // The empty caption keeps the one set by the question just asked.
        const int croqueted =
            ask_choice("", "Which ball would you like to take contact from?", others);
        if (croqueted != 0) take_contact_from(croqueted);
    } else {
        // Also a contact with no other ball in play: the ball is played from where it lies.
        view().removal_button().enabled = true;
    }
}

// Turns the verdict into a message and changes nothing in the turn. A granted verdict returns
// before any message is shown.
void refuse_claim(const claim_verdict& verdict) {
    const int striker = gs.turn_state.striker;
    const std::string& ball = ball_name(striker);
    std::string reason;
    switch (verdict.reason) {
        case claim_reason::contact:
            reason = "Striker's ball is already in contact with " + ball_name(verdict.ball) +
                     " so no lift (Law 13a).";
            break;
        case claim_reason::can_be_hit:
            reason = ball_name(verdict.ball) + " can be hit.";
            break;
        case claim_reason::responsible:
            reason =
                std::string(gs.game_options.number_of_players == 2 ? "You are" : "Your team is") +
                " responsible for the position of " + ball + ".";
            break;
        case claim_reason::dead_on_all:
            reason = ball + " is dead on all balls [USCA Law 41].";
            break;
        case claim_reason::granted:
            return;
    }
    platform::platform().message_box(striker_player_name() + " may not claim a " + claim_word() +
                                         " for " + ball + "." + crlf2 + reason,
                                     program_title, platform::icon::information,
                                     platform::buttons::ok);
}

// American laws: the wired ball is taken in hand to take croquet from a ball it is alive on.
void take_wire() {
    // The ball chosen is treated as if it had been roqueted: it is marked as roqueted this turn
    // and the striker becomes dead on it, after which the striker is taken in hand for the
    // croquet.
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    view().instruction_line().caption.clear();
    const int croqueted =
        ask_choice("Ball in Hand After Claiming a Wire",
                   "Which ball would you like to take croquet from?", balls_to_play_from(alive_on));
    // With no ball chosen, next_shot_state and the deadness stay as they were.
    if (croqueted == 0) return;
    turn.croqueted_ball = croqueted;
    balls.roqueted_this_turn[croqueted] = 1;
    mark_dead_on(striker, croqueted);
    take_ball_in_hand(striker);
    turn.end_of_go = 0;
    turn.placed = 0;
    view().instruction_line().caption =
        "Place " + ball_name(striker) + " next to " + ball_name(croqueted);
    turn.next_shot_state = place_for_croquet;
}

// False when the player declines the claim granted.  A computer player takes it.
bool claim_taken() {
    auto& turn = gs.turn_state;
    const std::string& ball = ball_name(turn.striker);
    view().removal_button().enabled = false;
    // The yes or no question is put to human players only; for the computer the code goes straight
    // on to the placement.
    if (!computer_decides()) {
        const auto answer = platform::platform().message_box(
            ball + " is entitled to a " + claim_word() + "." + crlf2 + "Does " +
                striker_player_name() + " wish to take the " + claim_word() + "?.",
            program_title, platform::icon::none, platform::buttons::yes_no);
        if (answer != platform::answer::yes) return false;
    }
    turn.placed = 0;
    // A wire leads to croquet from a chosen ball, so take_wire sets the next state itself; under
    // the other laws the striker is placed on a baulk line.
    if (gs.game_options.laws == usca_laws) {
        take_wire();
    } else {
        view().instruction_line().caption = "Place " + ball + " on A or B baulk line.";
        turn.next_shot_state = lift_placement;
    }
    return true;
}

}  // namespace

void Command3D2_Click() {
    const auto& turn = gs.turn_state;
    const auto& options = gs.game_options;
    // Done before any test, so every return below leaves the button off.
    view().claim_button().enabled = false;
    // The range test on this number also protects the ball arrays, which are indexed with it
    // further down.
    const int striker = turn.striker;
    // No claim is made in golf, nor once the game is over or between turns.
    if (turn.next_shot_state == game_over || striker < 1 || striker > 4 ||
        options.is_golf_game != 0 || options.laws == wcf_golf_laws) {
        return;
    }
    const int side = gs.ball_state.ball_side[striker];
    // The entitlement counts only while side_pegged_out is 0 for the striker's side; otherwise the
    // position is judged like any other claim.
    if (turn.side_pegged_out[static_cast<std::size_t>(side)] == 0 &&
        turn.lift_entitlement > no_lift) {
        offer_lift_or_contact();
        return;
    }
    const claim_verdict verdict = judge_claim();
    if (verdict.reason == claim_reason::granted) {
        // A declined claim ends here, without moving the focus; a refused or accepted one goes on
        // to the strength control.
        if (!claim_taken()) return;
    } else {
        refuse_claim(verdict);
    }
    view().focus_strength();
}

}  // namespace tavelin
