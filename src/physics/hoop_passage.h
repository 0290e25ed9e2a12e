#pragma once
// A ball's passage through a hoop: the two planes its centre crosses as it begins to come out on
// the far side and as it clears the near side, and what each crossing means for the ball.

#include <string>

#include "physics/event_candidate.h"

namespace tavelin {

// Offers the next crossing of a plane of moving ball b's hoop: its own next hoop, or under the
// American laws every hoop for a rover that is dead on two balls or more.
void hoop_candidates(int b, event_candidate& best);

// Ball b has crossed a hoop plane: events 22 to 26.
void handle_hoop_event(int b, int event_type);

// Whether a ball centred at (x, y) lies in the jaws of hoop h, strictly between its planes.
bool lies_in_jaws(int h, double x, double y);

// The name of hoop h when a rover goes through it.
std::string rover_hoop_name(int h);

}  // namespace tavelin
