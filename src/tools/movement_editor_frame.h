#pragma once
// The movement editor's frame of controls, and what the editor asks of the window that holds it.
// The frame lives in the main window; the editor reaches it, and the few services of that window
// it needs, through the host below, so that it does not depend on the window itself.

#include <string>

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

// The window the editor lives in.
class movement_editor_host {
  public:
    virtual movement_editor_frame& editor_frame() = 0;
    // The distance of the striker's movement, in yards, as the strength of the stroke.
    virtual void show_striker_distance(const std::string& yards) = 0;
    virtual void redraw_lawn() = 0;

  protected:
    ~movement_editor_host() = default;
};

// The main window, as the editor's host.
movement_editor_host& movement_editor_window();

}  // namespace tavelin
