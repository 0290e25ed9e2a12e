#pragma once
// The last stroke played back on the lawn from its samples (gs.trajectory_sample).

namespace tavelin {

// Plays the sampled stroke in the current view over the picture the window shows: the click of
// the mallet, then the balls moving, or leaving trails of outlines, at true speed times the
// speed-up factor (as fast as possible at factor 0), each frame shown at once, and a short
// pause at the end.  The hourglass shows meanwhile.  It runs to its end without letting window
// events through, and leaves the lawn as the last frame left it: the caller redraws.
void animate_stroke();

}  // namespace tavelin
