#pragma once
// The lines beyond which a ball is off the lawn, which lie inside the boundary, on it or just
// outside it as the code of laws says.

#include "physics/event_candidate.h"

namespace tavelin {

// Offers the crossings of the off-lines by moving ball b, in the order north, east, south, west.
void off_line_candidates(int b, event_candidate& best);

// Ball b has crossed the off-line of event 18..21: it stops, set clear of the lawn beyond that
// line.  The laws judge it when the stroke ends.
void handle_goes_off(int b, int event_type);

// The off-line (event type) that a ball centred at (x, y) lies furthest beyond, or 0 when it lies
// on the lawn.
int off_line_beyond(double x, double y);

// Whether a ball centred at (x, y) lies off the lawn.
bool lies_off_lawn(double x, double y);

// Whether a ball's centre (x, y) lies within the boundary, on it or inside: a ball waiting beside
// the lawn, parked or in hand, does not.
bool lies_within_boundary(double x, double y);

}  // namespace tavelin
