#pragma once
// The settings file "tavelin.ini": the players, the game options, the lawn's friction and the
// display settings kept from one run to the next.

#include <string>
#include <string_view>

namespace tavelin {

// Whether this run has read the settings file; a run that opened a file named on the command line
// has not, and must not replace the user's settings with its defaults at exit.
struct settings_file_state {
    int read_this_run = 0;  // -1/0

    bool operator==(const settings_file_state&) const = default;
};

// Reads the settings file into the options window and the shared records.
void read_settings();
// Applies the text of a settings file as read_settings does.  A value that is no number, none of
// its choices, or out of the range that its window or control allows keeps its setting, and one
// message names every such line.
void read_settings_text(std::string_view text);
// Writes the settings file when "Save Settings on Exit" is on.
void write_settings();
// The text that write_settings writes.
std::string settings_text();

}  // namespace tavelin
