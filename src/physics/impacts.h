#pragma once
// What an impact does to the velocities and spins of the balls concerned.

namespace tavelin {

// Ball b rebounds from the peg (event type 5) or an upright (6..17), on its event record.  Gives
// the speed at which it closed on the object.
double object_impact(int b, int event_type);

// The event ball e and the other ball o of a contact, each on its event record.  Gives the speed
// at which they closed along their line of centres.
double ball_impact(int e, int o);

// Ball b goes on from a push given to its event record: in the air if it was in the air, else
// along the lawn, sliding, or rolling where its contact point does not slip.
void start_after_push(int b);

}  // namespace tavelin
