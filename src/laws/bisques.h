#pragma once
// Taking a bisque with the main window's "Take a Bisque" button: an extra turn for the same ball,
// or under the American laws the replay of the last stroke, a half-bisque restricting the turn.

namespace tavelin {

// The bisque button's click.  The ball is the striker, or between turns the ball that has just
// played.  Refused once the game is over; every way out before the bisque is taken leaves the
// button disabled.
void Command3D1_Click();

}  // namespace tavelin
