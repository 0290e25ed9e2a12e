#pragma once
// Turns the motion records of the last stroke into the positions of all four balls at equal time
// steps (gs.trajectory_sample).

namespace tavelin {

// Samples the stroke just simulated: every 0.05 s above magnification x2, else every 0.02 s,
// from its start to its end.  A stroke longer than the table takes a longer step, the least
// whole multiple of that one with which it fits; a stroke in which nothing moved leaves the
// table cleared, with a message.
void createpb();

// Empties the table of samples; the time step and the duration stay.
void clear_sampled_trajectory();

// Clears every ball's motion records, their texts and event numbers and the index of the last
// record, and marks the stroke as not sampled: nothing is left of the details of a last stroke
// that the windows of the Details menu could show.  Opening the editor of user-defined
// movements and cancelling it start from here.
void forget_last_stroke();

// The last step of the table that holds the sampled stroke.
int last_sampled_step();

}  // namespace tavelin
