#pragma once
// Which part of the lawn a view shows: the visible window for a zoom level and centre, held
// inside the lawn with a margin of 1/zoom yards, and the margins added outside it so that the
// lawn keeps clear of the control frames.

namespace tavelin {

struct view_framing {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    double left = 0, right = 0, top = 0, bottom = 0;  // margins outside the extents
};

// The plan view, in lawn yards; the frames stand at the right, the lawn area taking the share
// lawn_share of the width.  aspect = client width / client height.
view_framing frame_plan_view(double lawn_width, double lawn_length, int zoom, double centre_x,
                             double centre_y, double aspect, double lawn_share);

// The three-quarter view, in its projected units; the frames stand along the bottom, the lawn
// area taking the share lawn_share of the height.
view_framing frame_three_quarter_view(double lawn_width, double lawn_length, int zoom,
                                      double centre_x, double centre_y, double aspect,
                                      double lawn_share);

// The perspective view, centred on its projection's origin above the bottom frames.
view_framing frame_perspective_view(int zoom, double aspect, double lawn_share);

}  // namespace tavelin
