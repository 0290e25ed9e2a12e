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
    int ball = 0;  // the ball touched (contact) or the ball that can be hit
};

// Judges the claim of the striker (gs.turn_state.striker, 1..4).
claim_verdict judge_claim();

}  // namespace tavelin
