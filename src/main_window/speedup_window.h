#pragma once
// The speed-up window tvln_f12 ("Specify the Speedup Factor"): how fast strokes are animated.

#include "platform/controls.h"

namespace tavelin {

struct speedup_window : ui::window_model {
    speedup_window();

    ui::frame Frame1;               // "Speedup Factor"
    ui::list_box Combo1;            // the factors, each at the position of its code
    ui::command_button SSCommand1;  // "&OK"
    ui::command_button SSCommand2;  // "&Cancel"
};

extern speedup_window tvln_f12;

}  // namespace tavelin
