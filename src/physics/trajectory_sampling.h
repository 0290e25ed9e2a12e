#pragma once
// Turns the motion records of the last stroke into the positions of all four balls at equal time
// steps (gs.trajectory_sample).

namespace tavelin {

// Samples the stroke just simulated: every 0.05 s above magnification x2, else every 0.02 s,
// from its start to its end.  A stroke longer than the table is sampled up to its last step
// after a message; a stroke in which nothing moved leaves the table cleared, with a message.
void createpb();

// Empties the table of samples; the time step and the duration stay.
void clear_sampled_trajectory();

// The last step of the table that holds the sampled stroke.
int last_sampled_step();

}  // namespace tavelin
