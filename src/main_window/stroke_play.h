#pragma once
// The two strokes of mouse play and the fixed sequence that follows both.

namespace tavelin {

// Clears every ball's motion records and the samples of the last stroke, before a click on the
// lawn plays or places.
void clear_stroke_records();

// Disables the claim and removal buttons, as a click on the lawn does.
void shut_claim_and_removal();

// Strikes the striker's ball toward the lawn point (x, y) with the strength and jump angle of the
// stroke controls, or as recorded while a stroke is replayed.  False when the click is to end
// without refreshing the jump controls.  Both strokes record the position they are played from
// again, then shut the claim and removal buttons.
bool play_single_ball_stroke(double x, double y);

// Plays the croquet stroke aimed at (x, y) with the strength and ratio of the stroke controls,
// or as recorded while a stroke is replayed; an aim square to the line of the two balls or
// beyond it is refused with the beep.  False as above.
bool play_croquet_stroke(double x, double y);

// What follows a stroke once its balls have stopped and the laws of its events have acted: the
// replacement of balls, then, unless it leaves a ball for the user to place, the end of the turn,
// the redraw, what a croquet stroke leads to and the position reached.  False when it stopped for
// a placement.
bool settle_played_stroke(bool croquet);

// Goes on with the sequence of a stroke whose replacement stopped for the user to place a ball,
// once that ball is placed: the rest of the replacement, then, unless it asks for another
// placement, play goes on from the state the stroke had left (a continuation, the croquet stroke
// of a roquet, a group to place or the end of the turn) and the position reached is recorded.
// False when another placement is due.
bool resume_stroke_sequence();

}  // namespace tavelin
