#pragma once
// The main window's one-second timer: panning with the arrow keys, the game clock and its time
// limit, and in golf the choice of a computer player's ball once the last turn has ended.

namespace tavelin {

// One tick.  It does nothing while it is already running (its own box or panning lets events
// through), under a window shown modally or while a click on the lawn is being played out; the
// time limit waits for the next free tick then.  A computer's ball is not chosen while automatic
// play or a run through the record goes on, as those choose their own balls, nor while a person
// may take a bisque first.
void Timer1_Timer();

// Calls the time, with its box, once the game's clock has passed the time limit, unless it has
// been called already or the clock has not started.
void call_time_when_due();

// The pause before the computer chooses its ball in golf: 3 s at realistic speed, halved for
// every step of the speed-up factor, none as fast as possible.
double pause_before_computer_choice();

// The first ball 1..4 whose button is enabled and whose player is the computer; 0 when none.
int first_computer_ball();

}  // namespace tavelin
