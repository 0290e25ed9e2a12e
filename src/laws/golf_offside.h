#pragma once
// The golf offside rule of the WCF: balls beyond the hoop being contested when it is scored.

namespace tavelin {

// After a hoop is scored, finds the balls that are offside for the next hoop and has them
// repositioned.
void playing_for_next_hoop();

}  // namespace tavelin
