#pragma once
// The commentary of a stroke in the main window's log: one line per event, ending with the time
// of the event.  Built by appending, since thousands of trial strokes write it too.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tavelin {

// " (" & t with at most four decimals and no zero before the point & " secs)" & CR LF.
void format_event_time_text(double t, std::string& text);

// The first lines of a stroke that was not perfect: its directional and strength errors.
std::string shooting_error_text(double direction_error, double strength_error);

// A diagnostic of the simulation in a message box with an OK button.
void show_stroke_message(const std::string& text, platform::icon shown_icon);

// Appends the pieces and the event's time text to the log as one line, unless nobody is shown the
// log.
void log_event_line(std::initializer_list<std::string_view> pieces);

}  // namespace tavelin
