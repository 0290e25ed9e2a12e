#pragma once
// The record of the game being played: which position is shown, the operation that leads from it
// to the next, the requests the main window acts on, and the game's report.

#include <string>

namespace tavelin {

// The position blocks themselves live in record_slots(), outside the shared state, so that
// copying the state around a trial stroke does not copy the whole game.
struct game_record {
    int position_number = 0;  // the position shown; 0 = nothing recorded yet
    int last_position = 0;
    int replaying_stroke = 0;          // 1 while play-back re-plays a recorded stroke
    int comment_edit_in_progress = 0;  // -1/0: the comment is being recorded with its position
    int new_game_pending = 0;          // -1/0: the main window's next activation starts a new game
    // The file named on the command line, "Load Position", "Load Game", or empty.
    std::string start_request;
    int file_loaded = 0;  // -1/0
    std::string file_name;
    std::string header_text;
    std::string position_text;  // the last position block built
    std::string comment;        // of the current position; may hold line breaks
};

struct recorded_operation {
    int mouse_button = 9;  // 1 left, 2 right, 9 none
    double mouse_x = 0;
    double mouse_y = 0;
    double croquet_ratio = 0;
    double stroke_direction = 0;
    double croqueted_direction = 0;
    double strength = 0;
    double jump_angle = 0;
};

struct game_report {
    std::string report_text;
    std::string report_venue;
    std::string report_date;
};

}  // namespace tavelin
