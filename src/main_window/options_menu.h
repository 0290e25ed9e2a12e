#pragma once
// The main window's Options menu: the display and play settings, the magnification of the balls,
// hoops, peg and mallet, and the speed-up factor.

namespace tavelin {

struct main_window;

// Changes the magnification to item index 1..5 unless a pending stroke or the balls on the lawn
// forbid it.  Also run by the main window's first activation to apply the chosen magnification.
void menu_options_magnification_Click(int index);

// Offers the magnifications whose balls and hoops fit the game's lawn.
void offer_magnifications_for_lawn();

// Gives the Options menu's items of the window their handlers.
void connect_options_menu(main_window& window);

}  // namespace tavelin
