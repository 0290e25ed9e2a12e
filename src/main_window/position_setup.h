#pragma once
// Setting up a position by hand in the main window's Set Up Position frame: where each ball lies,
// which point its clip is on, and which ball plays next.  OK makes the arranged position the
// current one of the game record; Cancel puts back what the frame found.

namespace tavelin {

struct main_window;

// Opens the frame over the log, with the play controls disabled, showing every ball's place and
// clip and the striker (Options > Set Up Position, F6).
void menu_options_setup_Click();

// Ball b becomes the one that typed coordinates and lawn clicks move.
void optSetup_Click(int b);

// A key released in ball b's E-W box (east_west) or N-S box: a number that keeps the ball on the
// lawn by the true ball radius (else the refusal beep) and leaves it clear of every other ball,
// the peg and the uprights moves the set-up ball there.
void setup_coordinate_KeyUp(int b, bool east_west);

// The clip chosen in ball i's list: not started, a point of the course, or pegged out.  In a
// golf game every ball shares the point, and the points already played are shared out.
void Combo1_Click(int i);

// The chosen ball plays next.
void Combo3_Click();

// OK (0) checks and records the arranged position; Cancel (1) puts back what the frame found.
// Both then close the frame.
void SSCommand1_Click(int index);

// Gives the frame's controls their handlers.
void connect_position_setup(main_window& window);

}  // namespace tavelin
