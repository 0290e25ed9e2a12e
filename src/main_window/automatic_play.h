#pragma once
// Automatic play: the computer plays stroke after stroke and turn after turn for as long as
// every player who may play next is the computer, until a person is to play, the computer does
// not know what to do, the game ends or the stop button is pressed.

namespace tavelin {

// Whether every player who may play next is computer-controlled: the striker's player once a
// ball is chosen, else the players of the balls whose buttons are enabled.
bool computer_plays_next();

// Whether the computer, to play next, waits for the person whose ball has just ended its turn to
// take a bisque or to let it play (with one of its balls' buttons, or F9).
bool computer_waits_for_bisque();

// Plays on until one of its ends; the result holds the stroke driver's last result.
void a_automatic(bool& result);

// "Resume auto playing" (F9).
void menu_computer_resume_auto_playing_Click();

// The stop button "Interrupt": automatic play stops after the stroke under way.
void Command3D6_Click();

// The one-second timer's part: automatic play starts by itself once a turn has passed to the
// computer, unless the last automatic play was stopped or a person has the turn.  While the
// computer waits for a person's bisque the instruction line says how to take it or go on.
void start_automatic_play_when_due();

}  // namespace tavelin
