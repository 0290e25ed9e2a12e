#pragma once
// Putting balls down by hand: a left click puts the ball on the legal spot nearest to what the
// click asks for, the right button confirms and moves play on.

namespace tavelin {

// States 2 and 12 to 14: the ball being placed goes against the ball (or the two balls) it is
// placed beside, on the side of the lawn point (x, y).
void place_in_contact(double x, double y);

// Whether ball m may be put down touching both balls of the pair on one side of it or the other.
bool fits_against_both(int m, int first, int second);

// In those states, whether the ball to be placed is the striker's, which goes against the
// croqueted ball; the other balls of a group go against the ball the laws name.
bool striker_placed_against_croqueted_ball();

// Every other placing click: a start or lift placement, a replacement on the line or within
// nine inches (left button), or a confirmation (right button).  False when the click is to end
// without refreshing the jump controls.
bool placement_click(int button, double x, double y);

}  // namespace tavelin
