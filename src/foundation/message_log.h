#pragma once
// Lines added to the log of strokes and messages.

#include <string>

namespace tavelin {

// Adds a line to the log, after a line break when the log is not empty.
void append_to_log(const std::string& line);

// Adds a line break and the line to the log, even when the log is empty.
void log_on_new_line(const std::string& line);

}  // namespace tavelin
