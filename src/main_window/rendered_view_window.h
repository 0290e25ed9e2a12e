#pragma once
// The main window's side of the rendered view: choosing it, drawing it, animating strokes in it,
// steering its camera with the mouse on its picture, and its options.

namespace tavelin {

struct main_window;

// Chooses the view: the camera reset, the device made and the first frame drawn.  A device
// that cannot be made closes the window through its own closing; when the user stays, the plan
// view is shown instead.
void choose_rendered_view();
// The redraw of the lawn in this view: the scene built anew and drawn, after the shadows, the
// ball template and the textures have been made again when the sizes changed.
void draw_rendered_view();
// Frame s of a stroke's animation: the balls at their samples, then the balls alone over the
// last picture when trails are shown, else the whole scene.
void draw_rendered_animation_frame(int s, bool trails);
// The mouse wheel turned by this many notches over the picture, away from the user for more:
// each notch narrows the field of view as a step with ALT and the left button does, each notch
// back widens it.  Window managers often take ALT with a drag for themselves.
void rendered_picture_wheel(int notches);
// Releases the device as the window closes.
void release_rendered_view();

// The picture's mouse handlers, the labels that renew the view, its options item and the
// timing read-out.
void connect_rendered_view(main_window& window);

}  // namespace tavelin
