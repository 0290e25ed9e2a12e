#pragma once
// Opening and closing the editor of user-defined ball movements, and the handlers of its
// controls.

namespace tavelin {

struct movement_editor_frame;

// Shows the editor on the striker.  A new set of movements starts every ball's movement where it
// lies, with no events; a set left open or read from a file stays as it is.  A position without
// the room for new movements is told so, and the editor stays closed.
void open_movement_editor();

// Drops the movements: no waypoints, texts, event numbers or events, and no edited ball.
void discard_movements();

// The handlers of the editor's lists, grids, Apply and spin buttons; those that edit the
// movements keep them within the room of the position's record.
void connect_movement_editor(movement_editor_frame& frame);

}  // namespace tavelin
