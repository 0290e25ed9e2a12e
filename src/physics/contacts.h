#pragma once
// When a moving ball will next touch the peg, an upright or another ball.

#include "physics/event_candidate.h"

namespace tavelin {

// Offers the peg, then uprights 1 to 12 (1 to 8 where the centre hoops are absent), for moving
// ball b.
void object_contact_candidates(int b, event_candidate& best);

// Offers the contact of balls i < j; the striker, else the faster ball, is the event ball.
void ball_contact_candidate(int i, int j, event_candidate& best);

// Balls i and j, their states at their contact just written as their next records, are set
// exactly touching.  The contact's time comes from an expanded polynomial of the motions, whose
// rounding grows with the time since they began: after some seconds it can leave the balls a
// trillionth of a yard inside each other, an overlap every later search would report.
void set_touching(int i, int j);

}  // namespace tavelin
