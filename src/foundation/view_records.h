#pragma once
// The state of the views that the options reset and the drawing reads: zoom and the extents last
// framed, the perspective view's direction and tilt, its look-at point, and the drawing colours.

#include <array>

#include "platform/canvas.h"

namespace tavelin {

struct view_state {
    int zoom_level = 1;  // 1 = the whole lawn; 1..10
    // The visible window as last framed, in the units of the view shown.
    double view_x_min = 0, view_x_max = 0, view_y_min = 0, view_y_max = 0;
    double view_direction = 355;  // degrees, the perspective view
    double view_tilt = 80;        // degrees
};

// The main window's plan-view working state, in the units of the view shown.
struct plan_view {
    double centre_x = 0, centre_y = 0;    // the point the next framing is centred on
    double pointer_x = 0, pointer_y = 0;  // the last position of the pointer over the lawn
};

struct view3d {
    double centre_x = 0;
    double centre_y = 0;
};

// Colours are 24-bit RGB values as long integers: red + 256 green + 65536 blue.
constexpr long rgb(int red, int green, int blue) {
    return static_cast<long>(red) + 256L * green + 65536L * blue;
}

// Black or white, whichever reads better on the ground colour: white on grounds darker than
// mid-grey by their weighted brightness.
constexpr long contrasting_text_colour(long ground) {
    const long red = ground & 255, green = (ground >> 8) & 255, blue = (ground >> 16) & 255;
    return 299 * red + 587 * green + 114 * blue < 128000 ? rgb(255, 255, 255) : rgb(0, 0, 0);
}

// The 16 standard console colours by their number: 0 black, 1 dark blue, 2 dark green ... 14
// yellow, 15 white.
constexpr long palette_colour(int index) {
    constexpr long colours[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return colours[index & 15];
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
    // The pixel corners of the last mallet head, pennant and perspective face drawn.
    std::array<ui::pixel_point, 4> mallet_polygon{};
    std::array<ui::pixel_point, 3> flag_polygon{};
    std::array<ui::pixel_point, 6> face_polygon{};
};

}  // namespace tavelin
