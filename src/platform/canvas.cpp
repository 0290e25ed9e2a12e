/*
 * Turns drawing calls made in the current scale into whole-pixel calls on the virtual functions of
 * the surface. Points pass through to_pixels and lengths through to_pixel_length or
 * to_pixel_height, while polygon corners arrive in pixels already. Outlined shapes take their pen
 * from the current width and style, so the scale and the styles must be set before the shape they
 * are meant for.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/controls.h"

namespace tavelin::ui {

namespace {

// Far beyond any surface, yet safe to draw: a point a stray value puts miles off the lawn must
// not wrap round into it.
constexpr double pixel_limit = 1e6;

long whole_pixel(double value) {
    // Tested first because clamp would let a NaN through, and lrint gives no specified result for
    // one.
    if (std::isnan(value)) return 0;
    // Halves go to the even pixel, as everywhere the program rounds.
    return std::lrint(std::clamp(value, -pixel_limit, pixel_limit));
}

}  // namespace

void canvas::set_user_scale(double left, double top, double width, double height) {
    current_scale = {false, left, top, width, height};
}

void canvas::use_pixels() {
    // to_pixels ignores these extents while the pixel flag is set, but scale() still hands them to
    // callers.
    current_scale = {true, 0, 0, static_cast<double>(pixel_width()),
                     static_cast<double>(pixel_height())};
}

pixel_point canvas::to_pixels(double x, double y) const {
    if (current_scale.pixels) return {whole_pixel(x), whole_pixel(y)};
    // With top 100 and height -100 on a surface 200 pixels high, y = 75 gives (75 - 100) / -100 *
    // 200 = 50, so a larger y lies nearer the upper edge.
    const auto& s = current_scale;
    return {whole_pixel(pixel_width() * (x - s.left) / s.width),
            whole_pixel((y - s.top) / s.height * pixel_height())};
}

long canvas::to_pixel_length(double length) const {
    if (current_scale.pixels) return whole_pixel(length);
    // The sign of the extent only tells which way the axis points, so it is dropped to keep a
    // length positive.
    return whole_pixel(length * pixel_width() / std::abs(current_scale.width));
}

long canvas::to_pixel_height(double length) const {
    if (current_scale.pixels) return whole_pixel(length);
    return whole_pixel(length * pixel_height() / std::abs(current_scale.height));
}

long canvas::fill_of_style() const {
    return current_fill == fill_style::solid ? fill_colour : default_colour;
}

void canvas::cls() {
    fill_all(back_colour);
}

void canvas::line(double x1, double y1, double x2, double y2, long colour) {
    draw_line(to_pixels(x1, y1), to_pixels(x2, y2), pen_of(colour));
}

void canvas::box(double x1, double y1, double x2, double y2, long colour) {
    draw_box(to_pixels(x1, y1), to_pixels(x2, y2), pen_of(colour), fill_of_style());
}

void canvas::filled_box(double x1, double y1, double x2, double y2, long colour) {
    draw_box(to_pixels(x1, y1), to_pixels(x2, y2), pen_of(colour), colour);
}

void canvas::circle(double x, double y, double radius, long colour) {
    draw_circle(to_pixels(x, y), to_pixel_length(radius), pen_of(colour), fill_of_style());
}

void canvas::ellipse(double x, double y, double radius, double aspect, long colour) {
    const pixel_point centre = to_pixels(x, y);
    const long x_radius = to_pixel_length(radius);
    const long y_radius = to_pixel_height(radius * aspect);
    if (y_radius == 0) {
        draw_line({centre.x - x_radius, centre.y}, {centre.x + x_radius, centre.y}, pen_of(colour));
        return;
    }
    draw_ellipse(centre, x_radius, y_radius, pen_of(colour), fill_of_style());
}

void canvas::draw_ellipse(pixel_point centre, long x_radius, long y_radius, const pen& outline,
                          long fill) {
    // Enough corners that no side is much longer than a pixel or two.
    const int sides = static_cast<int>(std::clamp(4 * std::max(x_radius, y_radius), 8L, 256L));
    // A larger radius of 20 gives 80 sides; up to 2 the minimum of 8 holds, and from 64 on the
    // maximum of 256.
    std::vector<pixel_point> corners;
    corners.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        // The offset is rounded by itself and then added to a whole-pixel centre, so an ellipse of
        // given radii keeps the same outline wherever it stands.
        corners.push_back({centre.x + whole_pixel(x_radius * std::cos(angle)),
                           centre.y + whole_pixel(y_radius * std::sin(angle))});
    }
    draw_polygon(corners, outline, fill);
}

void canvas::point(double x, double y, long colour) {
    draw_point(to_pixels(x, y), colour);
}

void canvas::polygon(std::span<const pixel_point> corners, long colour) {
    draw_polygon(corners, pen_of(colour), fill_of_style());
}

void canvas::text(double x, double y, const std::string& words, long colour) {
    draw_text(to_pixels(x, y), words, colour);
}

}  // namespace tavelin::ui
