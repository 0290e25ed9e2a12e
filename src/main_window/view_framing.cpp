/*
 * Computes which stretch of a view's plane the window shows and how much blank space lies outside
 * it, from the numbers passed in and with no state of its own. Each function turns the zoom level
 * into one visible dimension, gets the other from the aspect, and sets aside the part behind the
 * control frames. The plan and three-quarter views then hold the window to the lawn on each axis
 * separately. Extents plus margins add up to the full window size in both directions, so a unit
 * has the same length across and up.
 */
#include "main_window/view_framing.h"

namespace tavelin {

view_framing frame_plan_view(double W, double L, int zoom, double cx, double cy, double aspect,
                             double lawn_share) {
    const double m = 1.0 / zoom;
    const double visible_height = (L + 2) / zoom;
    const double total_width = aspect * visible_height;
    const double lawn_area_width = total_width * lawn_share;
    const double behind_frames = total_width - lawn_area_width;
    view_framing f;

    // The whole width fits with its margins, so cx is ignored and the spare width is halved.
    // Otherwise the area is at most W + 2m wide and cannot overrun both edges at once, so the
    // order of the next two tests does not matter.
    if (lawn_area_width > W + 2 * m) {
        f.x_min = 0;
        f.x_max = W;
        f.left = (lawn_area_width - W) / 2;
        f.right = f.left + behind_frames;
    } else if (cx - lawn_area_width / 2 < -m) {
        f.x_min = 0;
        f.x_max = lawn_area_width - m;
        f.left = m;
        f.right = behind_frames;
    } else if (cx + lawn_area_width / 2 > W + m) {
        f.x_min = W + m - lawn_area_width;
        f.x_max = W;
        f.right = m + behind_frames;
    } else {
        f.x_min = cx - lawn_area_width / 2;
        f.x_max = cx + lawn_area_width / 2;
        f.right = behind_frames;
    }

    // With L 35 and zoom 5, m is 0.2 and the visible height 7.4; for cy 2 the window would start
    // at -1.7, so it is moved up to 0..7.2 with 0.2 below.
    if (cy - visible_height / 2 < -m) {
        f.y_min = 0;
        f.y_max = visible_height - m;
        f.bottom = m;
    } else if (cy + visible_height / 2 > L + m) {
        f.y_min = L + m - visible_height;
        f.y_max = L;
        f.top = m;
    } else {
        f.y_min = cy - visible_height / 2;
        f.y_max = cy + visible_height / 2;
    }
    return f;
}

view_framing frame_three_quarter_view(double W, double L, int zoom, double cx, double cy,
                                      double aspect, double lawn_share) {
    const double m = 1.0 / zoom;
    // The lawn's north-east corner projects to (W + L/2, 0.3 L), and cx and cy must be in these
    // projected units too.
    const double projected_width = 0.5 * L + W;
    const double projected_depth = 0.3 * L;
    const double visible_width = (W + 2 + 0.5 * L) / zoom;
    const double total_height = visible_width / aspect;
    const double lawn_area_height = total_height * lawn_share;
    const double behind_frames = total_height - lawn_area_height;
    view_framing f;

    // Here the visible width is exactly the projected width plus 2, so a margin of 1 each side
    // fills it whatever cx is.
    if (zoom == 1) {
        f.x_min = 0;
        f.x_max = projected_width;
        f.left = 1;
        f.right = 1;
    } else if (cx - visible_width / 2 < -m) {
        f.x_min = 0;
        f.x_max = visible_width - m;
        f.left = m;
    } else if (cx + visible_width / 2 > projected_width + m) {
        f.x_min = projected_width + m - visible_width;
        f.x_max = projected_width;
        f.right = m;
    } else {
        f.x_min = cx - visible_width / 2;
        f.x_max = cx + visible_width / 2;
    }

    if (lawn_area_height > projected_depth + 2 * m) {
        const double gap = (lawn_area_height - projected_depth) / 2;
        f.y_min = 0;
        f.y_max = projected_depth;
        f.top = gap;
        f.bottom = behind_frames + gap;
    } else if (cy - lawn_area_height / 2 < -m) {
        f.y_min = 0;
        f.y_max = lawn_area_height - m;
        f.bottom = m + behind_frames;
    } else if (cy + lawn_area_height / 2 > projected_depth + m) {
        f.y_min = projected_depth + m - lawn_area_height;
        f.y_max = projected_depth;
        f.top = m;
        f.bottom = behind_frames;
    } else {
        f.y_min = cy - lawn_area_height / 2;
        f.y_max = cy + lawn_area_height / 2;
        f.bottom = behind_frames;
    }
    return f;
}

// Nothing is held to the lawn's edges: the window is 55 units wide at zoom 1, 11 at zoom 5, and
// stays centred on the origin.
view_framing frame_perspective_view(int zoom, double aspect, double lawn_share) {
    const double visible_width = 55.0 / zoom;
    const double total_height = visible_width / aspect;
    const double lawn_area_height = total_height * lawn_share;
    view_framing f;
    f.x_min = -visible_width / 2;
    f.x_max = visible_width / 2;
    f.y_min = -lawn_area_height / 2;
    f.y_max = lawn_area_height / 2;
    f.bottom = total_height - lawn_area_height;
    return f;
}

}  // namespace tavelin
