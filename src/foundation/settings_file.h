#pragma once
// The settings file "tavelin.ini": the players, the game options, the lawn's friction and the
// display settings kept from one run to the next.

namespace tavelin {

// Reads the settings file into the options window and the shared records.
void read_settings();
// Writes the settings file when "Save Settings on Exit" is on.
void write_settings();

}  // namespace tavelin
