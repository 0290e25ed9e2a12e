#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "foundation/number_text.h"
#include "platform/controls.h"

namespace tavelin::ui {

namespace {

// Far beyond any surface, yet safe to draw: a point a stray value puts miles off the lawn must
// not wrap round into it.
constexpr double pixel_limit = 1e6;

long whole_pixel(double value) {
    if (std::isnan(value)) return 0;
    return round_half_even(std::clamp(value, -pixel_limit, pixel_limit));
}

}  // namespace

void canvas::set_user_scale(double left, double top, double width, double height) {
    current_scale = {false, left, top, width, height};
}

void canvas::use_pixels() {
    current_scale = {true, 0, 0, static_cast<double>(pixel_width()),
                     static_cast<double>(pixel_height())};
}

pixel_point canvas::to_pixels(double x, double y) const {
    if (current_scale.pixels) return {whole_pixel(x), whole_pixel(y)};
    const auto& s = current_scale;
    return {whole_pixel(pixel_width() * (x - s.left) / s.width),
            whole_pixel((y - s.top) / s.height * pixel_height())};
}

long canvas::to_pixel_length(double length) const {
    if (current_scale.pixels) return whole_pixel(length);
    return whole_pixel(length * pixel_width() / std::abs(current_scale.width));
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
