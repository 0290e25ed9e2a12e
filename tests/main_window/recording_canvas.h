/*
 * Stands in for a real drawing surface of 800 by 600 pixels. Drawing code works through the
 * ui::canvas interface, whose protected overrides here each append one record to a public list
 * instead of painting, so the order of the list is the order of drawing. Clearing adds a record as
 * well and removes nothing, so shapes drawn before a clear are still there to be found. A test
 * draws, then reads the list or filters it by kind and colour.
 */
#pragma once
// A lawn canvas for the tests: it keeps every shape drawn, in pixels, with its colours.

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace tavelin::testing {

// The overrides below fill this by position, so a field moved or inserted shifts their values;
// trailing ones left out take the defaults given here.
struct drawn_shape {
    enum kind_code { clear, line, box, circle, ellipse, point, polygon, text } kind;
    // Two for a line or box, the corners for a polygon, one for a circle, ellipse, point or text,
    // none for a clear.
    std::vector<ui::pixel_point> points;
    long colour = 0;
    long fill = ui::default_colour;
    long radius = 0;
    ui::draw_style style = ui::draw_style::solid;
    int width = 1;
    long y_radius = 0;    // an ellipse's; its x radius is `radius`
    std::string words{};  // of a text
};

class recording_canvas : public ui::canvas {
  public:
    std::vector<drawn_shape> shapes;

    int pixel_width() const override { return 800; }
    int pixel_height() const override { return 600; }

    // The shapes of one kind in one colour.
    std::vector<drawn_shape> of(drawn_shape::kind_code kind, long colour) const {
        // The match is on the outline's colour, not the fill, and the result holds copies in
        // drawing order.
        std::vector<drawn_shape> found;
        for (const auto& shape : shapes)
            if (shape.kind == kind && shape.colour == colour) found.push_back(shape);
        return found;
    }

  protected:
    void fill_all(long colour) override { shapes.push_back({drawn_shape::clear, {}, colour}); }
    void draw_line(ui::pixel_point from, ui::pixel_point to, const pen& outline) override {
        shapes.push_back(
            {drawn_shape::line, {from, to}, outline.colour, ui::default_colour, 0, outline.style});
    }
    void draw_box(ui::pixel_point a, ui::pixel_point b, const pen& outline, long fill) override {
        shapes.push_back({drawn_shape::box, {a, b}, outline.colour, fill});
    }
    void draw_circle(ui::pixel_point centre, long radius, const pen& outline, long fill) override {
        shapes.push_back({drawn_shape::circle,
                          {centre},
                          outline.colour,
                          fill,
                          radius,
                          outline.style,
                          outline.width});
    }
    void draw_ellipse(ui::pixel_point centre, long x_radius, long y_radius, const pen& outline,
                      long fill) override {
        shapes.push_back({drawn_shape::ellipse,
                          {centre},
                          outline.colour,
                          fill,
                          x_radius,
                          outline.style,
                          outline.width,
                          y_radius});
    }
    void draw_point(ui::pixel_point at, long colour) override {
        shapes.push_back({drawn_shape::point, {at}, colour});
    }
    void draw_polygon(std::span<const ui::pixel_point> corners, const pen& outline,
                      long fill) override {
        // The span owns nothing, so its corners are copied to let the record outlast the caller's
        // array.
        shapes.push_back(
            {drawn_shape::polygon, {corners.begin(), corners.end()}, outline.colour, fill});
    }
    void draw_text(ui::pixel_point at, const std::string& words, long colour) override {
        shapes.push_back({drawn_shape::text,
                          {at},
                          colour,
                          ui::default_colour,
                          0,
                          ui::draw_style::solid,
                          1,
                          0,
                          words});
    }
};

}  // namespace tavelin::testing
