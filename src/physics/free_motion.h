#pragma once
// A ball between events: in the air, sliding, in natural roll, and the events that end each phase.

#include "foundation/motion_record.h"
#include "physics/event_candidate.h"

namespace tavelin {

// Offers the end of ball b's present phase: landing, natural roll or rest.
void phase_end_candidate(int b, event_candidate& best);

// The state of a ball at time t of the phase that record r begins, with the acceleration and
// spin that the phase gives it there.
motion_record state_at(const motion_record& r, double t);

// Puts a ball that is on the lawn after an impact into its phase: sliding against the slip of its
// contact point, or rolling when the point does not slip.
void start_on_lawn(motion_record& r);

void handle_landing(int b);
void handle_stops_sliding(int b);
void handle_comes_to_rest(int b);

}  // namespace tavelin
