#pragma once
// The rendered view's options window tvln_f16: sunlight, shadows, the sun's place and
// brightness, the ambient light, the roundness of balls, hoops and peg, and the mowing stripes.

#include <array>

#include "platform/controls.h"

namespace tavelin {

struct rendered_options_window : ui::window_model {
    rendered_options_window();

    ui::frame SSFrame1;                     // "Light and Shadows"
    std::array<ui::check_box, 2> SSCheck1;  // direct sunlight 0, shadows 1
    // Azimuth 0, elevation 1, sun brightness 2, ambient brightness 3, ball roundness 4, hoop and
    // peg roundness 5, mowing width 6.
    std::array<ui::text_box, 7> Text1;
    std::array<ui::panel, 7> SSPanel1;  // the boxes' labels
    ui::command_button SSCommand3;      // "&Reset to default"
    ui::frame SSFrame2;                 // "Rendering Detail"
    ui::frame SSFrame3;                 // "Other details"
    ui::check_box SSCheck2;             // "Draw grass"
    ui::command_button SSCommand1;      // "&OK"
    ui::command_button SSCommand2;      // "&Cancel"
};

extern rendered_options_window tvln_f16;

}  // namespace tavelin
