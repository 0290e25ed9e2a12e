#pragma once
// The laws at the moment a ball completes running a hoop during a stroke.

namespace tavelin {

// The event ball of the stroke has completed its hoop and scores it, or, as an American rover,
// has gone through the hoop `rover_hoop`: the commentary, the point, the clips, peels, reliefs
// and the striker's continuation or hoop and roquet.
void ball_runs_hoop();

}  // namespace tavelin
