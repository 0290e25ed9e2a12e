#pragma once
// What the pointer shows over the lawn: whether a click is possible there, and while a stroke is
// due in the plan view the mallet head behind the striker's ball, aimed through it.

namespace tavelin {

// The pointer moved to (x, y) in the window's user scale (buttons and shift are not used): sets
// the pointer shape, which gates the next click, remembers the position and, when a stroke is
// due in the plan view, checks the swing and draws the mallet head.
void Form_MouseMove(int button, int shift, double x, double y);

}  // namespace tavelin
