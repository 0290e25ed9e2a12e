#pragma once
// Taking a bisque with the main window's "Take a Bisque" button: an extra turn for the same ball,
// or under the American laws the replay of the last stroke, a half-bisque restricting the turn.

namespace tavelin {

// The bisque button's click.  The ball is the striker, or between turns the ball that has just
// played.  Refused with the refusal beep once the game is over or when the computer plays that
// ball; every way out before the bisque is taken leaves the button disabled.
void Command3D1_Click();

}  // namespace tavelin
