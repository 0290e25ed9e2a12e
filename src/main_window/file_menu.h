#pragma once
// The main window's File menu: a new game, opening, saving a position or the whole game, and
// leaving the program.  Printing lives with the printed pages.

namespace tavelin {

struct main_window;

// The two writers, to game_record.file_name; false when the file was not written (after the
// message).  The old file stays as it was unless the new one is written whole.  A file with a
// position too long to be opened again is not written.
bool save_entire_game();
bool save_position_file();

void menu_file_new_Click();
void menu_file_save_position_Click();
void menu_file_save_position_as_Click();
void menu_file_save_game_Click();
void menu_file_save_game_as_Click();
void menu_file_exit_Click();

// Gives the File menu's items of the window their handlers.
void connect_file_menu(main_window& window);

}  // namespace tavelin
