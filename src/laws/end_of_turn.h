#pragma once
// The end of a turn: the lift or contact the opponents have earned, the turn counter, whose turn
// is next and the bisque button.

namespace tavelin {

// Runs after every stroke.  When the stroke has ended the turn (end_of_go) it closes the turn;
// otherwise it only makes the American offers that a continuing turn allows.  Nothing happens
// once the game is over.
void process_end_of_go();

// Who holds the bisques of ball b: its side, or under the WCF rules in doubles its player; 0 for
// no ball.
int bisque_holder(int b);

// The bisques left to the holder of ball b.
double bisques_left_to(int b);

}  // namespace tavelin
