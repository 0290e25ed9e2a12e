#pragma once
// The header block that opens every saved position and game: the program and the file, every
// game option as the options window captions it, the display settings, the players, the toss and
// the game's report.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_record.h"
#include "foundation/line_reader.h"
#include "foundation/shared_records.h"
#include "record/position_reader.h"

namespace tavelin {

// The header of the live game, ending with the end marker and no line end of its own.
std::string file_header_text();

// Builds the header into game_record.header_text.
void build_file_header();

// Everything a header holds, as the options window and the game state take it.
struct file_header_values {
    int game_type = 0;  // the options window's Game(i)
    int country = 1;    // word_tables.country_names(i)
    int handicap_basis = 1;
    int handicap_format = 1;
    std::array<double, 3> full_bisque_base{};  // by basis 1..2
    int singles_or_doubles = 1;                // Singdoub(i): 1 singles, 2 doubles
    int rules = 1;
    int laws = 1;
    int ball_colour_set = 1;
    int lawn_size = 1;
    int hoop_clearance = 4;
    int time_limit_mode = 1;
    std::string hours, minutes;  // the texts of the time-limit boxes
    // The display settings in the order of their lines.
    std::array<int, 10> display{};
    per_player<std::string> player_names{};
    per_player<std::array<double, 3>> handicaps{};
    int red_yellow_side = 2;
    int toss_winner = 0;
    std::array<int, 3> toss_choices{};
    game_report report;
    // Where the report's first line and the end marker's line start in the text read, so that
    // the header's own text can be made around the report.
    std::size_t report_offset = 0;
    std::size_t end_marker_offset = 0;
};

// Reads the header from the reader's next line (the version line); on success the reader is past
// its end marker.  Reads nothing into the live state: every value is checked against the options
// window's entries and tables.
std::optional<position_fault> read_file_header(line_reader& lines, file_header_values& values);

}  // namespace tavelin
