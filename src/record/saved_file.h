#pragma once
// Reading a saved position back, and the temporary record file through which a recorded
// position is reloaded.

#include <string>
#include <string_view>

#include "foundation/text_file.h"
#include "record/position_reader.h"
#include "record/temp_record_file.h"

namespace tavelin {

// Writes the temporary record file: the header block when a game file is opened, then a record
// slot as it is stored, each followed by a line end.
bool write_temp_record_file(std::string_view header, std::string_view slot, file_error& error);

// Reads a position block from the file (mode 1): its version line is tested first unless it is
// the temporary record file.  The block becomes the live position only when the whole of it
// reads well; otherwise the failure is shown, file_loaded is cleared and nothing else changes.
bool read_saved_file(const std::string& path);

// The same reading from the text of such a file.
bool read_position_text(const std::string& text);

// Makes a position read by read_position_block the live one, and shows it as every reading does:
// the count of pegged-out balls, the stroke controls, the points and the log line.
void show_loaded_position(const shared_state& state, const position_controls& controls);

// Makes recorded position n the live one through the temporary record file.
bool reload_recorded_position(int n);

}  // namespace tavelin
