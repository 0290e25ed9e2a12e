#pragma once
// The state of the views that the options reset and the drawing reads: zoom and the perspective
// view's direction and tilt, its look-at point, and the drawing colours.

#include <array>

namespace tavelin {

struct view_state {
    int zoom_level = 1;           // 1 = the whole lawn
    double view_direction = 355;  // degrees, the perspective view
    double view_tilt = 80;        // degrees
};

struct view3d {
    double centre_x = 0;
    double centre_y = 0;
};

// Colours are 24-bit RGB values as long integers: red + 256 green + 65536 blue.
constexpr long rgb(int red, int green, int blue) {
    return static_cast<long>(red) + 256L * green + 65536L * blue;
}

struct drawing_palette {
    long line_colour = 0;
    long lawn_colour = 0;
    long mallet_colour = 0;
    std::array<long, 13> upright_colours{};  // uprights 1..12
    std::array<long, 5> flag_colours{};      // corner flags 1..4
    // flag_shape[f][point][coordinate]: flags 1..4 in the plan view, 5..8 in the three-quarter
    // view; point 0 the foot of the staff, 1 its top and the pennant's first corner, 2 and 3 the
    // other corners; coordinate 1 x, 2 y.
    std::array<std::array<std::array<double, 3>, 4>, 9> flag_shape{};
    std::array<long, 5> peg_band_colours{};  // blue, red, black, yellow
};

}  // namespace tavelin
