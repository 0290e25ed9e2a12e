#pragma once
// The movement editor's frame of controls.  The frame lives in the main window; the editor reaches
// it through the accessor below, and the rest of the window through the game view, so that it does
// not depend on the window itself.

#include "platform/controls.h"

namespace tavelin {

// The editor of user-defined ball movements and events.
struct movement_editor_frame {
    ui::frame Frame7;
    ui::list_box Combo4;            // the edited ball
    ui::list_box Combo7;            // the edit mode of a lawn click
    ui::grid Grid1;                 // the edited ball's waypoints and events
    ui::spin_button SpinButton2;    // moves an event to another waypoint
    ui::list_box Combo5;            // the action
    ui::list_box Combo6;            // the object of the action
    ui::command_button SSCommand3;  // "Apply"
    ui::command_button SSCommand2;  // "Tidy"
    ui::command_button SSCommand4;  // "Play"
    ui::command_button SSCommand5;  // "Cancel"
    ui::grid Grid2;                 // the event list
    ui::spin_button SpinButton1;    // reorders the event list
};

// The frame as the main window holds it, defined with the main window.
movement_editor_frame& movement_editor_window();

}  // namespace tavelin
