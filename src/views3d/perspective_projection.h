#pragma once
// The perspective view's geometry: the turn of the lawn about the vertical and the tilt about the
// screen's x axis, and the perspective of a viewer 50 yards from the point looked at.

namespace tavelin {

// The sines and cosines of the view's direction a and tilt b, taken once per drawing.
struct view_rotation {
    double sin_a = 0, cos_a = 1, sin_b = 0, cos_b = 1;
};

// From the view's direction and tilt in degrees.
view_rotation rotation_of(double direction, double tilt);

// A lawn point turned into the view: x to the right of the screen, y up it, z (the depth)
// towards the viewer.
struct rotated_point {
    double x = 0, y = 0, z = 0;
};

// Turns the lawn point (x, y, z) (z the height) by a about the vertical, then by b about the new
// x axis.  With a = 0 the viewer stands south of the point looked at, with 90 east of it; with
// b = 0 the view is the plan from above, north up.
rotated_point rotatezx(const view_rotation& r, double x, double y, double z);

// A point as the screen shows it: relative to the point looked at, scaled by its perspective
// factor f = 50 / (50 - depth).
struct projected_point {
    double x = 0, y = 0;
    double depth = 0;   // towards the viewer, from the point looked at
    double factor = 1;  // f
};

inline constexpr double viewer_distance = 50;  // yards from the point looked at

// The point looked at, rotated once, and the projection of lawn points relative to it.
class perspective_projection {
  public:
    perspective_projection(const view_rotation& r, double centre_x, double centre_y);

    const view_rotation& rotation() const { return turn; }
    projected_point project(double x, double y, double z) const;
    // The projection of a point already rotated.
    projected_point project(const rotated_point& p) const;

  private:
    view_rotation turn;
    rotated_point centre;
};

}  // namespace tavelin
