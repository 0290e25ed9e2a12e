#pragma once
// The lawn and its lines, the sizes of the equipment at the chosen magnification, and the course
// of the chosen type of game: hoops, uprights, the hoop and direction of every point and its name.

#include <array>
#include <string>

namespace tavelin {

struct lawn_geometry {
    double lawn_length = 35;  // L, north-south
    double lawn_width = 28;   // W, east-west
    double yard_line_distance = 1;
    double off_margin = 0;
    // corner flags 1 south-west, 2 north-west, 3 north-east, 4 south-east
    std::array<double, 5> corner_flag_x{};
    std::array<double, 5> corner_flag_y{};

    bool operator==(const lawn_geometry&) const = default;
};

struct equipment_dimensions {
    double true_ball_radius = 0;
    double true_upright_radius = 0;
    double true_clip_size = 0;
    double true_hoop_height = 0;
    double true_peg_radius = 0;
    double true_peg_height = 0;
    double true_mallet_length = 0;
    double true_mallet_width = 0;

    double ball_radius = 0;
    double ball_contact_radius = 0;
    double upright_radius = 0;
    double clip_size = 0;
    double hoop_height = 0;
    double peg_radius = 0;
    double peg_height = 0;
    double mallet_length = 0;
    double mallet_width = 0;

    double hoop_clearance_width = 0;
    double upright_offset = 0;

    // Not magnified.
    double flag_height = 0;
    double boundary_mark_length = 0;
    double yard_tick_length = 0;

    bool operator==(const equipment_dimensions&) const = default;
};

struct course {
    std::array<double, 7> hoop_x{};  // hoops 1..6
    std::array<double, 7> hoop_y{};
    std::array<double, 13> upright_x{};  // uprights 1..12
    std::array<double, 13> upright_y{};
    std::array<int, 21> point_hoop{};           // points 1..20; 0 = the stake
    std::array<int, 21> point_direction{};      // +1 north, -1 south, 0 the stake
    std::array<std::string, 21> point_names{};  // 0..20
    int peel_limit = 0;

    bool operator==(const course&) const = default;
};

}  // namespace tavelin
