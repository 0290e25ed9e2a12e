#pragma once
// The eleven types of game and the course each ball runs in them under each code of laws.

#include <array>

namespace tavelin {

enum game_type_code : int {
    four_point = 0,
    standard_26 = 1,
    start_hoop3_22 = 2,
    start_hoop5_18 = 3,
    peg_after_2back_18 = 4,
    no_centre_hoops_18 = 5,
    partner_on_3back_18 = 6,
    peg_after_hoop6_14 = 7,
    golf_7 = 8,
    golf_13 = 9,
    golf_19 = 10,
};

// The hoops standing on the lawn in a type of game: the game without centre hoops has no hoops 5
// and 6.  Each hoop h has the uprights 2h - 1 (west) and 2h (east).
constexpr int hoops_on_lawn(int game_type) {
    return game_type == no_centre_hoops_18 ? 4 : 6;
}

// 3-back, the point of the standard circuit on which a partner starts in partner_on_3back_18.
inline constexpr int three_back_point = 9;

struct game_type_entry {
    int winning_points;
    int points_per_ball;
    int peel_limit;  // peels of the partner that still score in handicap doubles
};

inline constexpr std::array<game_type_entry, 11> game_types{{
    {4, 2, 0},
    {26, 13, 4},
    {22, 11, 3},
    {18, 9, 3},
    {18, 9, 3},
    {18, 9, 3},
    {18, 13, 3},
    {14, 7, 2},
    {4, 7, 99},
    {7, 13, 99},
    {10, 19, 99},
}};

// Clears the course and builds that of the chosen type of game under the chosen laws: the hoop,
// running direction and name of every point, the peel limit, and the winning points and points
// per ball of the game options.
void build_course();

// All uprights white but those of the course's first hoop (blue) and last hoop (red).
void set_upright_colours();

}  // namespace tavelin
