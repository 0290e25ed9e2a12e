#include "laws/bisques.h"

#include "foundation/bisque_caption.h"
#include "foundation/game_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/message_log.h"
#include "foundation/texts.h"
#include "laws/choice_window.h"
#include "laws/end_of_turn.h"
#include "laws/position_reload.h"
#include "laws/turn_start.h"
#include "physics/event_records.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

enum class bisque_kind { none, extra_turn, replay };

enum kind_option : int { replay_option = 1, continuation_option = 2, no_bisque_option = 3 };

double handicap_of_player_of(int b) {
    const int player = gs.ball_state.ball_player[b];
    return gs.player_entry.handicaps[static_cast<std::size_t>(player)]
                                    [static_cast<std::size_t>(gs.game_options.handicap_basis)];
}

bisque_kind kind_of_bisque(int b) {
    const auto& turn = gs.turn_state;
    if (gs.game_options.laws != usca_laws) return bisque_kind::extra_turn;
    if (turn.end_of_go != 1) return bisque_kind::replay;
    std::vector<chooser_option> options{{" Replay bisque", replay_option}};
    // Only a turn that ended on its continuation stroke may go on with a continuation bisque.
    if (turn.continuation_bisque == 2)
        options.push_back({" Continuation bisque", continuation_option});
    options.push_back({" Decide not to take a bisque", no_bisque_option});
    switch (ask_choice("Replay or Continuation Bisque",
                       "Which kind of bisque would you like to play for " + ball_name(b) + "?",
                       options)) {
        case replay_option:
            return bisque_kind::replay;
        case continuation_option:
            return bisque_kind::extra_turn;
        default:
            return bisque_kind::none;
    }
}

// A full bisque (1) or a half-bisque (0.5); 0 when the question was cancelled.
double amount_of_bisque(double left) {
    if (left == 0.5) return 0.5;
    if (left == std::floor(left)) return 1;
    switch (platform::platform().message_box("Do you wish to take a full bisque?", program_title,
                                             platform::icon::question,
                                             platform::buttons::yes_no_cancel)) {
        case platform::answer::yes:
            return 1;
        case platform::answer::no:
            return 0.5;
        default:
            return 0;
    }
}

// In full-bisque doubles a player below the base handicap may take half-bisques only.
bool full_bisque_refused(int b, double amount) {
    const auto& options = gs.game_options;
    return options.handicap_format == full_bisque && options.number_of_players == 4 &&
           options.laws != wcf_golf_laws && amount == 1 &&
           handicap_of_player_of(b) <
               options.full_bisque_base[static_cast<std::size_t>(options.handicap_basis)];
}

// The position before the last stroke comes back, and the record goes on after the stroke that
// is replayed.
bool replay_last_stroke(int b) {
    auto& record = gs.game_record;
    const int before = record.position_number;
    if (!reload_position_for_laws(before - 1)) return false;
    record.position_number = before + 1;
    // The recorded button would offer the same replay again before the stroke is played.
    view().bisque_button().enabled = false;
    view().redraw_lawn();
    log_on_new_line(ball_name(b) + " takes a replay bisque");
    return true;
}

}  // namespace

void Command3D1_Click() {
    auto& turn = gs.turn_state;
    const auto& options = gs.game_options;
    view().bisque_button().enabled = false;
    const int b = turn.striker != 0 ? turn.striker : turn.previous_striker;
    const double left = bisques_left_to(b);
    // The bisques of a ball the computer plays are the computer's to take: a person's click
    // would spend them for it.
    if (turn.next_shot_state == game_over || bisque_holder(b) == 0 || left <= 0 ||
        computer_decides()) {
        beep_if_sound();
        return;
    }
    if (options.laws == usca_laws && options.number_of_players == 4 &&
        handicap_of_player_of(b) < handicap_of_player_of(partner_of(b))) {
        show_warning(
            "USCA Law 74b states that only the higher handicap player in the team may use the "
            "bisques.");
        return;
    }
    const bisque_kind kind = kind_of_bisque(b);
    if (kind == bisque_kind::none) return;
    const double amount = amount_of_bisque(left);
    if (amount == 0) return;
    if (full_bisque_refused(b, amount)) {
        beep_if_sound();
        show_warning(
            "A player whose handicap is lower than the base handicap may play a half-bisque but "
            "may not play a full bisque.");
        return;
    }
    if (kind == bisque_kind::extra_turn) {
        Ball_Click(b);
    } else if (!replay_last_stroke(b)) {
        return;
    }
    if (options.laws == wcf_golf_laws) {
        turn.half_bisque = wcf_bisque;
    } else {
        turn.half_bisque = amount == 0.5 ? half_bisque_turn : no_restriction;
    }
    gs.player_entry.bisques[static_cast<std::size_t>(bisque_holder(b))] -= amount;
    const int side = gs.ball_state.ball_side[b];
    view().bisques_left(side).caption = bisque_caption(side);
    view().focus_strength();
}

}  // namespace tavelin
