#pragma once
// The File menu's printing: the lawn diagram, the position data and the printer's set-up.

#include "record/lawn_diagram.h"

namespace tavelin {

// What the main window shows now, as the printed diagram repeats it.
lawn_diagram_displays shown_displays();

void menu_file_print_lawn_diagram_Click();
void menu_file_print_Click();
void menu_file_print_setup_Click();

}  // namespace tavelin
