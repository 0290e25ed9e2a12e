#pragma once
// Play with the mouse on the lawn: the one entrance through which balls are placed and struck.
// People click through the lawn's widget; the computer player and play-back call Form_MouseDown
// directly with lawn yards (shift 1, ignored).

namespace tavelin {

// A press of mouse button `button` (1 left, 2 right; any other value is neither) at the lawn
// point (x, y) in yards, acted on by the next-shot state: places the ball to be placed, confirms
// a placement, or plays the single-ball or croquet stroke that is due and everything that
// follows it.  `shift` is not used.
void Form_MouseDown(int button, int shift, double x, double y);

// A person's press on the lawn, in the window's user scale: refused with the beep while the
// computer plays automatically, a run through the record goes on or a click is still being
// played out; otherwise taken to lawn yards from the view shown and played.
void person_mouse_down(int button, int shift, double x, double y);

}  // namespace tavelin
