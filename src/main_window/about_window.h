#pragma once
// The About window tvln_f7: the program's title, an ownership line, a description with the
// screen's resolution and colours, the notice on passing the program on, OK and System Info.

#include "platform/controls.h"

namespace tavelin {

struct about_window : ui::window_model {
    about_window();

    ui::picture_box picIcon;
    ui::label lblTitle;
    ui::label lblVersion;
    ui::label lblDescription;
    ui::label lblDisclaimer;
    ui::command_button cmdOK;       // the default and the cancel button
    ui::command_button cmdSysInfo;  // "&System Info..."
};

extern about_window tvln_f7;

// Shows the About window modally, built afresh.
void show_about_window();

// The notice on how the program may be passed on, shared with the copyright notice.
extern const char* const passing_on_notice;

}  // namespace tavelin
