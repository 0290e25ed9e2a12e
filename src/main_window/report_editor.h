#pragma once
// The report editor tvln_f15 ("Edit Report"): the game's report, its date-and-time line and its
// location, which the file header carries.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct report_editor : ui::window_model {
    report_editor();

    ui::frame Frame3D1;                 // "Report"
    std::array<ui::panel, 2> SSPanel1;  // "Location:" 0, "Date and time:" 1
    ui::text_box Text2;                 // the date and time, at most 100 characters
    ui::text_box Text3;                 // the location, at most 100 characters
    ui::text_box Text1;                 // the report
    ui::command_button SSCommand2;      // "&Cancel"
    ui::command_button SSCommand3;      // "Copy to Clipboard"
    ui::command_button SSCommand1;      // "&OK"
};

extern report_editor tvln_f15;

// Options > "Edit Report...".
void menu_options_edit_report_Click();

}  // namespace tavelin
