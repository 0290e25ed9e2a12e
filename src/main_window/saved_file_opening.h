#pragma once
// Opening a saved position or game: from the File menu's open commands, the options window's load
// buttons and the command line.

#include <string>

#include "record/file_header.h"
#include "record/saved_file_layout.h"

namespace tavelin {

// Selects a header's options in the options window, whose handlers set the game options, sets
// the rest of what it holds, then applies the options to the lawn and the course.
void apply_file_header(file_header_values values);

// Opens the file at path, read once; its name becomes game_record.file_name.  A refused file is
// reported, clears file_loaded and leaves the game, the record (its file name too, so that no
// Save writes over the file), the options window and the main window as they were.
bool open_saved_file(const std::string& path);

// The same opening from the text of such a file, which goes once it has been read.
bool open_saved_text(std::string text, saved_file_kind kind);

// File > "&Open Position..." and File > "Open Entire Game...": ask before dropping an unsaved
// game, then the open dialog.  False when nothing was opened.
bool menu_file_open_position_Click();
bool menu_file_open_game_Click();

// The caption of the main window with the file's name.
void show_file_caption(const std::string& path);

// Asks before an unsaved game is dropped; true to go on.
bool may_drop_game();

}  // namespace tavelin
