#pragma once
// What an impact does to the velocities and spins of the balls concerned.

namespace tavelin {

// Ball b rebounds from the peg (event type 5) or an upright (6..17), on its event record.
void object_impact(int b, int event_type);

// The event ball e and the other ball o of a contact, each on its event record.
void ball_impact(int e, int o);

}  // namespace tavelin
