#pragma once
// The comment editor tvln_f14 ("Add or Edit Comments"): the comment of the shown position and the
// three settings that make the running step commands pause at commented positions.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct comment_editor : ui::window_model {
    comment_editor();

    ui::frame Frame3D1;
    ui::panel SSPanel1;             // "Position number:"
    ui::panel SSPanel2;             // the number of the shown position
    ui::check_box SSCheck1;         // pause in <<
    ui::check_box SSCheck2;         // pause in ==
    ui::check_box SSCheck3;         // pause in >>
    ui::text_box Text1;             // the comment, at most 200 characters
    ui::command_button SSCommand3;  // "&Delete Comment"
    ui::command_button SSCommand2;  // "&Cancel"
    ui::command_button SSCommand1;  // "&OK"

    bool taken = false;  // OK has taken the comment since the editor was shown
};

extern comment_editor tvln_f14;

// The main window's Comment button: the editor, then, when its OK took the comment, the shown
// position's record takes it, and nothing else of the live state.
void SSCommand6_Click();

}  // namespace tavelin
