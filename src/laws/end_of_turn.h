#pragma once
// The end of a turn: the lift or contact the opponents have earned, the turn counter, whose turn
// is next and the bisque button.

namespace tavelin {

// Runs after every stroke.  When the stroke has ended the turn (end_of_go) it closes the turn;
// otherwise it only makes the American offers that a continuing turn allows.  Nothing happens
// once the game is over.
void process_end_of_go();

// The bisques left to the side (under the WCF rules in doubles, to the player) of ball b.
double bisques_left_to(int b);

}  // namespace tavelin
