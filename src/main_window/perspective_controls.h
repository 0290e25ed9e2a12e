#pragma once
// The controls of the perspective view in the frame "3D View Control": turning and tilting the
// view, moving the point looked at a yard at a time, and choosing that point from a list.  Every
// change draws the view again at once.

namespace tavelin {

// Fills the list of points to look at (the peg, the four balls, hoops 1 to 6, in the words of
// the game's terminology) and chooses the peg, which puts the point looked at on the lawn's
// centre.
void exp3d_setup();

// Spin2(0) turns the view by 5 degrees round the full circle; Spin2(1) tilts it by 5 degrees, or
// by 1 above 80, between 0 (from above) and 90 (level); Spin2(2) and (3) move the point looked
// at a yard west or east, south or north, staying on the lawn.
void Spin2_SpinDown(int index);
void Spin2_SpinUp(int index);

// Looks at the chosen point: the lawn's centre for the peg, a ball where it stands (its parking
// place when it is off the lawn), or the centre of a hoop's standard place.
void Combo2_Click();

// Gives the perspective view's controls of the main window their handlers.
struct main_window;
void connect_perspective_controls(main_window& window);

}  // namespace tavelin
