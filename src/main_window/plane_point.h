#pragma once

namespace tavelin {

// A point of the lawn in yards, or of a view's drawing plane in its units.
struct plane_point {
    double x = 0;
    double y = 0;
};

// How a view draws the lawn point (x, y) lying on the lawn.
using lawn_projection = plane_point (*)(double x, double y);

}  // namespace tavelin
