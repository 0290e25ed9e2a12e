#pragma once
// The fixed texts of a position block.  Most labels are 24 characters long, so that the values
// start in column 25.

#include <string_view>

namespace tavelin::position_labels {

inline constexpr std::string_view position = "Position ";
inline constexpr std::string_view time_elapsed = "Time elapsed (seconds): ";
inline constexpr std::string_view magnification = "Magnification:          ";
inline constexpr std::string_view lawn_speed_and_friction = "Lawn speed and friction:";
inline constexpr std::string_view ball_table_heading =
    "Colour  Hoop       E-W Position         N-S Position         Status";
inline constexpr std::string_view placed_balls = "Placed bs1 bs2 b3 bs bm:";
inline constexpr std::string_view blocks_removed = "Blocks removed:         ";
inline constexpr std::string_view last_instruction = "Last instruction:       ";
inline constexpr std::string_view tpo_peels = "TPO peels:              ";
inline constexpr std::string_view points = "Points:                 ";
inline constexpr std::string_view bisques = "Bisques:                ";
inline constexpr std::string_view half_bisque = "Half-bisque:            ";
inline constexpr std::string_view continuation_bisque = "Continuation bisque:    ";
inline constexpr std::string_view lift_block_allowed = "Lift block allowed:     ";
inline constexpr std::string_view ask_for_lift_allowed = "Ask for lift allowed:   ";
inline constexpr std::string_view take_a_bisque_allowed = "Take a bisque allowed:  ";
inline constexpr std::string_view next_shot = "Next shot:              ";
inline constexpr std::string_view striker = "Striker's ball:         ";
inline constexpr std::string_view previous_striker = "Previous striker's ball:";
inline constexpr std::string_view croqueted_ball = "Croqueted ball:         ";
inline constexpr std::string_view number_in_group = "Number in group:        ";
inline constexpr std::string_view placed = "Placed:                 ";
inline constexpr std::string_view end_of_go = "End of go:              ";
// One character short: the blank of the signed number fills column 24.
inline constexpr std::string_view number_of_turns = "Number of turns:       ";
inline constexpr std::string_view time_called = "Time called:            ";
inline constexpr std::string_view next_mouse_operation = "Next mouse operation:   ";
inline constexpr std::string_view next_directions = "Next directions:        ";
inline constexpr std::string_view next_go = "Next go:                ";
inline constexpr std::string_view user_movements_exist = "User movements exist:   ";
inline constexpr std::string_view number_of_events = "Number of events:       ";
inline constexpr std::string_view number_in_event_list = "Number in event list:   ";
// The lift or contact due at the start of the next turn and the sides that have pegged out a
// ball; written only when one of them is set.
inline constexpr std::string_view lift_entitlement = "Lift entitlement:       ";
inline constexpr std::string_view comment = "Comment: ";
inline constexpr std::string_view end_marker = "====================";

inline constexpr std::size_t label_width = 24;

}  // namespace tavelin::position_labels
