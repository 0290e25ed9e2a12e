#pragma once
// The main window's file dialogs, as the open and save commands use them.

#include <optional>
#include <string>

#include "platform/controls.h"

namespace tavelin {

// Shows the dialog with the title, to open an existing file or to name one to save.  The chosen
// path as given; nothing when the user cancelled (silently) or the dialog failed (with its
// message).
std::optional<std::string> choose_file(ui::common_dialog& dialog, const char* title, bool save);

// A file was saved or opened: both dialogs start next time in its folder, when that is a plain
// folder on a disk.  A folder where a save or an open was refused is not remembered.
void remember_file_folder(const std::string& path);

}  // namespace tavelin
