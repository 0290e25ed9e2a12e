#pragma once
// The start of a turn, when a ball is chosen to play.

namespace tavelin {

// Ball `index` (1..4) becomes the striker, as a press of its Ball button does: the time limit
// moves on, the American special reliefs due are offered, and the first lawn click of the turn
// is decided (place a new ball, play, place for croquet or sort out a cannon).  Nothing happens
// once the game is over.
void Ball_Click(int index);

// While the striker waits to be placed into the game, the instruction line asks for it and says
// where it goes, which under the golf rules depends on the balls lying round the corner and on
// their size: a change of either asks again.
void ask_for_new_ball();

// The striker's labels name its ball and its player with the handicap, and the log starts afresh
// for its turn.
void name_striker();

// The striker, in play on the lawn, plays a single-ball stroke from where it lies, and the
// instruction line says so.
void play_striker_alone();

}  // namespace tavelin
