#pragma once
// The movements that the user defines by hand to record a real game: whether the next stroke is
// made of them and the list of events between the balls and the lawn furniture.  The waypoints
// are the balls' motion records: waypoint i of a ball is its motion record i.

#include <array>
#include <string>

namespace tavelin {

inline constexpr int max_waypoint = 10;  // waypoints 0..10 per ball
inline constexpr int max_movement_events = 20;

// The kinds of event, the last column of an event row.
struct movement_event_kinds {
    enum : int {
        roquet = 1,
        hits_ball = 2,
        collision = 3,
        runs_hoop = 4,
        hits_hoop = 5,
        pegs_out = 6,
        hits_peg = 7,
        goes_off_lawn = 8,
    };

    bool operator==(const movement_event_kinds&) const = default;
};

// The columns of an event row.
enum event_column : int {
    event_ball = 1,           // the ball the event happens to
    event_ball_waypoint = 2,  // that ball's waypoint
    // the other ball (kinds 1-3), the point run (4), the upright (5), the boundary (8), else 0
    event_object = 3,
    event_object_waypoint = 4,  // the other ball's waypoint (kinds 1-3); 3 for kind 8
    event_kind = 5,
};

struct user_movements {
    // -1 while the next stroke is made of user-defined movements: the simulation then only
    // settles where the balls ended.
    int user_movements_exist = 0;
    int event_count = 0;
    // event_list[row][column]: rows 1..event_count in the order the play applies them, row 0
    // the scratch row of an exchange; columns 1..5.
    std::array<std::array<int, 6>, max_movement_events + 1> event_list{};

    bool operator==(const user_movements&) const = default;
};

struct movement_editor {
    int edit_ball = 0;     // the ball whose waypoints are edited
    int waypoint_row = 0;  // the selected row of the waypoint grid; row r shows waypoint r - 1
    int waypoint_col = 0;  // the column of the waypoint grid clicked last
    int event_row = 0;     // the selected row of the event grid; row r shows event r, 0 none
    int event_col = 0;     // the column of the event grid clicked last
    // The strength box as the editor found it, for Cancel to put back; the editor writes the
    // striker's distance into it.
    std::string strength_before;

    bool operator==(const movement_editor&) const = default;
};

}  // namespace tavelin
