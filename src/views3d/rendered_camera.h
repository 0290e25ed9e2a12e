#pragma once
// The camera of the rendered view: where the viewer stands, what it looks at, and the start of
// a drag of the mouse.  Reset each time the view is chosen; kept across redraws.

#include <array>

namespace tavelin {

struct rendered_camera {
    std::array<double, 3> observer{};      // x, y, z (z = minus the viewer's height), yards
    std::array<double, 3> centre{};        // the point looked at
    std::array<double, 2> view_dir{0, 1};  // sine and cosine of the direction; the up vector
    double direction_deg = 0;              // degrees from north, clockwise
    double fov_deg = 45;                   // vertical field of view, degrees
    bool mouse_held = false;
    // Where the drag began: the pointer in pixels, the centre's and the observer's x and y.
    double drag_mouse_x = 0, drag_mouse_y = 0;
    double drag_centre_x = 0, drag_centre_y = 0;
    double drag_observer_x = 0, drag_observer_y = 0;
};

extern rendered_camera dx_camera;

}  // namespace tavelin
