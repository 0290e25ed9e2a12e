#pragma once
// The main window's user scale: which part of the lawn the current view shows, the centring on
// the ball in play and the zoom controls.

namespace tavelin {

inline constexpr int fewest_zoom_level = 1;  // the whole lawn
inline constexpr int most_zoom_level = 10;

// Frames the current view from the zoom level, the view centre, the lawn and the client area,
// sets the zoom controls' enabling, empties the log, keeps the extents, sets the user scale and
// redraws.
void set_view_scale();

// Centres the view on the striker's ball (else the previous striker's, else ball 1; the
// croqueted ball when that ball is parked off the lawn), then frames it.
void centre_view_on_striker();

// The zoom buttons of the play controls: 0 full zoom out, 1 zoom out, 2 zoom in, 3 full zoom in.
void Command3D4_Click(int index);

// The View menu's zoom items, which zoom about the last pointer position.
void menu_view_zoom_in_Click();
void menu_view_zoom_out_Click();

}  // namespace tavelin
