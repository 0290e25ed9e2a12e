#pragma once
// How the main window comes into being, what it does each time it is shown, how it follows the
// size of its client area, and how it closes.

#include "platform/controls.h"

namespace tavelin {

// The one-time set-up when the window is first shown: its size, the defaults it owns, a new
// game laid out and the plan view chosen.
void Form_Load();

// Every showing: a new game the toss asked for, a file the options window or the command line
// asked for (back to the options window when it cannot be opened), then the first position
// recorded or the lawn redrawn.
void Form_Activate();

// Closing the window (its close box, File > Exit) asks first whether to drop a game not saved,
// then whether to leave the program; cancel is set to keep the window open.
void Form_Unload(int& cancel);

// The screen shows the client area at this size (twips) on a new, empty surface: the frames and
// the view follow it, and the lawn is drawn again.
void main_window_client_resized(double width, double height);

// Puts a control of the main window at a place given in the window's user scale (lawn yards).
void place_in_user_scale(ui::control& control, double left, double top, double width,
                         double height);

}  // namespace tavelin
