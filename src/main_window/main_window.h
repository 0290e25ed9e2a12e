#pragma once
// The main window tvln_f1: the lawn, the panels and buttons of play, the log and the menus.

#include "platform/controls.h"

namespace tavelin {

struct main_window : ui::window_model {
    main_window();

    ui::text_box Text2;  // the log of strokes and messages
    ui::label Label7;    // the one-line instruction for the user
};

extern main_window tvln_f1;

}  // namespace tavelin
