/*
 * Hands the main window to its callers as the movement editor's frame.
 */
#include "main_window/main_window.h"
#include "tools/movement_editor_frame.h"

namespace tavelin {

movement_editor_frame& movement_editor_window() {
    return tvln_f1;
}

}  // namespace tavelin
