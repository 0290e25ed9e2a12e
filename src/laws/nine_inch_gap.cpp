/*
 * Gives the nine-inch gap as a number of yards and as text in inches, both from the same
 * magnification so that they agree. The instruction is chosen from the pending shot state, and an
 * empty one leaves the caption alone.
 */
#include "laws/nine_inch_gap.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"
#include "physics/event_records.h"

namespace tavelin {

double nine_inch_gap() {
    // Yards: 0.25 at magnification 1, 1.25 at 5; the 9.0 keeps the division from truncating to
    // zero.
    return 9.0 / 36 * gs.display_settings.magnification;
}

std::string nine_inch_gap_text() {
    return plain_number_text(9 * gs.display_settings.magnification) + " inches";
}

namespace {

std::string replacement_instruction() {
    const auto& turn = gs.turn_state;
    switch (turn.next_shot_state) {
        // The turn's bm and bs must be set before asking.
        case replace_on_line:
            return "Place " + ball_name(turn.bm) + " up to " + nine_inch_gap_text() + " from " +
                   ball_name(turn.bs);
        case replace_near_peg:
            return "Place " + ball_name(turn.striker) + " within " + nine_inch_gap_text() +
                   " of peg";
        case replace_near_ball:
            return "Place " + ball_name(turn.striker) + " within " + nine_inch_gap_text() + " of " +
                   ball_name(turn.bs);
        default:
            return {};
    }
}

}  // namespace

void ask_for_replaced_ball() {
    const std::string instruction = replacement_instruction();
    if (!instruction.empty()) view().instruction_line().caption = instruction;
}

}  // namespace tavelin
