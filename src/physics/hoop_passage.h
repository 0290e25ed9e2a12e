#pragma once
// A ball's passage through a hoop: the two planes its centre crosses as it begins to come out on
// the far side and as it clears the near side, and what each crossing means for the ball.

#include <string>

#include "physics/event_candidate.h"

namespace tavelin {

// What ball b's hoop search looks for: its next point when that is a hoop, `every_hoop` for an
// American rover dead on two balls or more, else nothing (0).
inline constexpr int every_hoop = -1;
int hoop_sought(int b);

// Offers the next crossing of a plane of moving ball b's hoop, the one `hoop_sought` names, that
// comes after `from`, the time at which that became the ball's hoop in the stroke.
void hoop_candidates(int b, double from, event_candidate& best);

// Ball b's hoop changed at time t of the stroke, by an event of another ball or its own (a golf
// point moves every ball on, the first hoop of a side in the game whose partner starts on 3-back
// moves the partner there): its hoop_run_state is set from where it lies then.
void take_new_hoop(int b, double t);

// Ball b has crossed a hoop plane: events 22 to 26.
void handle_hoop_event(int b, int event_type);

// Whether a ball centred at (x, y) lies in the jaws of hoop h, strictly between its planes.
bool lies_in_jaws(int h, double x, double y);

// The name of hoop h when a rover goes through it.
std::string rover_hoop_name(int h);

}  // namespace tavelin
