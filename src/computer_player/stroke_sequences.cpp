/*
 * Spells out the stroke sequences for each route by growing partial strings one letter at a time.
 * For each position a_find_stroke_type supplies the stroke type and sets the roles in plan, the
 * table supplies the letters offered, and letter_admitted drops those that the state of the game
 * or the preceding letters rule out. The surviving strings are stored per route and then written
 * into one listing.
 */
#include "computer_player/stroke_sequences.h"

#include <string_view>

#include "computer_player/peg_out_rule.h"
#include "computer_player/stroke_kinds.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

bool in(char x, std::string_view letters) {
    return letters.find(x) != std::string_view::npos;
}

// What a croquet stroke to a leave, or a take-off, must be followed by.
bool follows_tail(char tail, char x) {
    // After B only a rush (b or f) can follow, after A only a plain roquet or tap. L and N to Q
    // each demand the leave with the same letter in lower case, so the croquet stroke and the
    // leave agree on the destination.
    switch (tail) {
        case 'B':
            return !in(x, "aez");
        case 'A':
            return !in(x, "bf");
        case 'f':
            return x != 'H';
        case 'C':
            return x == 'f';
        case 'L':
            return x == 'l';
        case 'N':
            return x == 'n';
        case 'O':
            return x == 'o';
        case 'P':
            return x == 'p';
        case 'Q':
            return x == 'q';
        default:
            return true;
    }
}

}  // namespace

bool letter_admitted(const planner_state& plan, const std::string& s, char x) {
    const auto& balls = gs.ball_state;
    const int per_ball = gs.game_options.points_per_ball;
    const int striker_next = balls.next_point[plan.plan_striker];
    const int partner_next = balls.next_point[plan.plan_partner];
    const bool first_turn = gs.turn_state.number_of_turns == 1;
    if (in(x, "nopqr") && first_turn) return false;
    if (x == 'y' && !first_turn) return false;
    if (in(x, "lmLM") && balls.ball_status[plan.plan_partner] != in_play) return false;
    // A next point equal to per_ball means only the peg is left. Were per_ball 14, peg strokes
    // would need next point 14, hoop strokes would be barred there, and b and C would stop at 13,
    // where no further hoop follows the next one.
    if (in(x, "iJ") && striker_next < per_ball) return false;
    if (in(x, "fhjHI") && striker_next == per_ball) return false;
    // A ball for the peg takes position by it only once the peg is all its side has left.
    if (x == 'r' && striker_next == per_ball && !plays_for_the_peg(plan.plan_striker)) return false;
    if (in(x, "bC") && striker_next >= per_ball - 1) return false;
    if (!s.empty() && !follows_tail(s.back(), x)) return false;
    if (x == 'b' && s.find('b') != std::string::npos) return false;
    if (x == 'C' && s.find('C') != std::string::npos) return false;
    if (in(x, "Ji") && !may_peg_itself_out(plan.plan_striker)) return false;
    if (x == 'K' && (striker_next != per_ball || partner_next != per_ball)) return false;
    return true;
}

sequence_list a_possible_strokes(planner_state& plan, const route_list& routes) {
    platform::platform().pump_events();
    sequence_list list;
    for (int r = 1; r <= routes.count(); ++r) {
        const std::string& route = routes.routes[static_cast<std::size_t>(r)];
        std::vector<std::string> partial{""};
        int type = 0;
        for (int k = 1; k <= route_length(route); ++k) {
            // Must come before letter_admitted, which reads the striker and partner that this call
            // sets in plan.
            a_find_stroke_type(plan, route, k, type);
            const auto& kinds = computer_stroke_kinds[static_cast<std::size_t>(type)];
            std::vector<std::string> next;
            for (const auto& s : partial) {
                // For route "1 13-5", past the first turn and with the striker still short of
                // per_ball, e and f come first, then eH, eI and fI, since f bars H. Each takes h
                // or j, giving six sequences.
                for (int slot = 0; slot < kinds.offered; ++slot) {
                    const char x = kinds.kinds[static_cast<std::size_t>(slot)].letter;
                    if (letter_admitted(plan, s, x)) next.push_back(s + x);
                }
            }
            partial = std::move(next);
        }
        // Counted before the move below empties partial. A route with no sequences still gets its
        // entry, which keeps sequences[r - 1] matched to route r.
        list.total += static_cast<int>(partial.size());
        list.sequences.push_back(std::move(partial));
    }

    list.listing = routes.routes[0] + " Possible routes" + crlf + std::to_string(list.total) +
                   " Possible stroke sequences" + crlf2;
    for (int r = 1; r <= routes.count(); ++r) {
        const auto& sequences = list.sequences[static_cast<std::size_t>(r - 1)];
        list.listing += std::to_string(sequences.size()) + " Sequences for Route " +
                        std::to_string(r) + crlf +
                        "Route = " + routes.routes[static_cast<std::size_t>(r)] + crlf;
        for (std::size_t i = 0; i < sequences.size(); ++i) {
            list.listing += std::to_string(i + 1) + " " + sequences[i] + crlf;
        }
        list.listing += crlf;
    }
    return list;
}

}  // namespace tavelin
