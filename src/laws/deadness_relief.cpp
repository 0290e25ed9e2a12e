/*
 * Lists which of the striker and its partner can be cleared, asks for one of them and passes the
 * choice to clear_deadness, or warns when neither qualifies.
 */
#include "laws/deadness_relief.h"

#include <vector>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "laws/choice_window.h"
#include "laws/deadness.h"
#include "physics/event_records.h"

namespace tavelin {

namespace {

// Lies outside the ball numbers 1..4, so it can share the option codes with them.
constexpr int do_not_clear = 5;

// A ball that has made its first point and is not yet pegged out may be cleared.
bool may_be_cleared(int b) {
    const int point = gs.ball_state.next_point[b];
    return point > 1 && point <= gs.game_options.points_per_ball;
}

}  // namespace

void special_relief_from_deadness(const std::string& suffix) {
    const int striker = gs.turn_state.striker;
    std::vector<chooser_option> options;
    if (striker >= 1 && striker <= 4) {
        for (const int b : {striker, partner_of(striker)}) {
            if (may_be_cleared(b)) options.push_back({" " + ball_name(b), b});
        }
    }
    // Tested before the refusal option is added, since the list could not be empty afterwards.
    if (options.empty()) {
        show_warning("There are no ball's on which you may clear deadness under USCA Law 34" +
                     suffix);
        return;
    }
    options.push_back({" Do not clear any ball of deadness", do_not_clear});
    const int chosen = ask_choice("Special Relief from Deadness (Law 34" + suffix + ")",
                                  "Which ball would you like to clear of deadness?", options);
    // Lets both do_not_clear and a 0 from the window pass without effect.
    if (chosen >= 1 && chosen <= 4) clear_deadness(chosen);
}

}  // namespace tavelin
