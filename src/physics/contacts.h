#pragma once
// When a moving ball will next touch the peg, an upright or another ball.

#include "physics/event_candidate.h"

namespace tavelin {

// Offers the peg, then uprights 1 to 12 (1 to 8 where the centre hoops are absent), for moving
// ball b.
void object_contact_candidates(int b, event_candidate& best);

// Offers the contact of balls i < j; the striker, else the faster ball, is the event ball.
void ball_contact_candidate(int i, int j, event_candidate& best);

}  // namespace tavelin
