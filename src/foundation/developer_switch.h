#pragma once
// The developer's own displays (the planner's reasoning, the split-shot calculator's choice of
// model, the rendered view's frame timings) show only when the developer name is set and is the
// user's name, so nobody else meets them.  Both names are the settings file's "Owner name" and
// "Developer name", empty unless the developer writes them there.

namespace tavelin {

// The developer name is not empty and equals the user name, letter for letter.
bool developer_display_on();

}  // namespace tavelin
