#pragma once
// The computer's hand on the main window: the presses on the lawn and the stroke boxes it fills,
// exactly as a person's mouse and keys would give them.

#include <vector>

#include "computer_player/spot.h"

namespace tavelin {

// A press of the button at the lawn point, in single precision as a mouse gives it.
void press_on_lawn(int button, spot at);

// The right press at (0, 0) that confirms a placement.
void press_to_confirm();

// The strength box, shown in its own format with the exact strength kept for the stroke, and a
// jump angle of 0.
void write_stroke_boxes(double strength);

// A single-ball stroke of the strength towards the point.
void strike_towards(spot aim, double strength);

// Puts the ball the state waits for down at the first of the presses the window takes, and
// confirms it.  False when it took none.
bool place_at_first_taken(const std::vector<spot>& presses);

// The press a yard from the croqueted ball that puts the striker's ball against it on that
// bearing; the window puts the ball on the far side when the alignment is reversed.
spot croquet_placement_press(spot croqueted, double bearing_of_placement);

}  // namespace tavelin
