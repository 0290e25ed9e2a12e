#pragma once
// Whether the striker is wired at the start of its turn: the tests of a claim for a lift (the
// Association laws) or a wire (the American laws), in the order the laws take them.

namespace tavelin {

enum class claim_reason {
    granted,
    responsible,  // the striker's own side last moved the ball
    contact,      // the striker touches another ball
    dead_on_all,  // American laws: the striker is dead on every other ball in play
    can_be_hit,   // a ball the striker may roquet can be hit
};

struct claim_verdict {
    claim_reason reason = claim_reason::granted;
    int ball = 0;       // the ball touched (contact) or the ball that can be hit
    int jaws_hoop = 0;  // the hoop in whose jaws the striker lies, when that grants the claim
};

// Judges the claim of the striker (gs.turn_state.striker, 1..4).
claim_verdict judge_claim();

// Whether one of the three lines of aim from the striker to ball `target` (to its centre and to
// either side of it) meets an obstacle: the peg, an upright or (American laws) a ball the striker
// is dead on in front, or a ball, an upright or the peg in the swing of the mallet behind.
bool target_is_wired(int target);

}  // namespace tavelin
