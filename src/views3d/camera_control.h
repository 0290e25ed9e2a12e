#pragma once
// Steering the rendered view's camera with the mouse: each step of a held button changes the
// viewer's height (SHIFT), the direction of view (CTRL) or the field of view (ALT); dragging
// moves the viewer and the point looked at together over the lawn.

#include <string>

namespace tavelin {

// The camera as the view starts: behind the south boundary, high up, looking at the middle of
// the lawn northwards with a 45-degree field of view.
void reset_rendered_camera();

// A press at pointer (x, y), in pixels: the start of a drag.
void start_camera_drag(double x, double y);
// One step of the held button (1 left, 2 right) with the shift state (1 SHIFT, 2 CTRL, 4 ALT).
void step_camera(int button, int shift);
// The pointer moved to (x, y) with the button and the shift state: a drag when no key is held
// and one button is; false when the camera did not move.
bool drag_camera(int button, int shift, double x, double y);

// The camera's values for the message log.
std::string camera_read_out();

// The largest multiple of 10^-decimals not above the value, with a tiny tolerance, so that a
// value one rounding short of a multiple (35 x 0.98 worked out as 34.29999...) stays on it.
double cut_to_decimals(double value, int decimals);

}  // namespace tavelin
