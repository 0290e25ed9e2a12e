#pragma once
// The drawing surface of a window, with the primitives of a classic picture box: a user scale
// (any origin, y may point up), a switch to pixels and back, clearing, lines, boxes, circles and
// discs, points, filled polygons given in pixels, text, and the fill style, fill colour, line
// style and line width that shape them.  The game draws through it without knowing what shows
// the picture; the Qt program keeps it in an image, tests may keep none.
//
// Every coordinate becomes a whole pixel by one rule, rounding halves to even, so the same shape
// drawn twice covers the same pixels and a shape is erased by drawing it again in the lawn's
// colour.  Colours are 24-bit RGB values, red + 256 green + 65536 blue.

#include <span>
#include <string>

namespace tavelin::ui {

struct pixel_point {
    long x = 0;
    long y = 0;

    bool operator==(const pixel_point&) const = default;
};

// The scale of the surface: in pixels, or user units with the given upper-left corner and
// extents (a negative height makes y point up).
struct canvas_scale {
    bool pixels = true;
    double left = 0, top = 0, width = 1, height = 1;
};

enum class fill_style { solid, transparent };
enum class draw_style { solid, dash, dot };

class canvas {
  public:
    virtual ~canvas() = default;

    // The size of the surface in pixels.
    virtual int pixel_width() const = 0;
    virtual int pixel_height() const = 0;

    const canvas_scale& scale() const { return current_scale; }
    void set_scale(const canvas_scale& scale) { current_scale = scale; }
    void set_user_scale(double left, double top, double width, double height);
    void use_pixels();

    void set_fill_style(fill_style style) { current_fill = style; }
    void set_fill_colour(long colour) { fill_colour = colour; }
    void set_draw_style(draw_style style) { current_draw_style = style; }
    void set_draw_width(int width) { draw_width = width < 1 ? 1 : width; }
    void set_back_colour(long colour) { back_colour = colour; }

    // Fills the whole surface with the back colour.
    void cls();
    void line(double x1, double y1, double x2, double y2, long colour);
    // The outline of a box in the colour, its inside filled as the fill style says.
    void box(double x1, double y1, double x2, double y2, long colour);
    // A box filled with its own colour.
    void filled_box(double x1, double y1, double x2, double y2, long colour);
    // A circle whose radius is measured along x, its inside filled as the fill style says.
    void circle(double x, double y, double radius, long colour);
    // An ellipse with axes along the screen's: `radius` measured along x, its height `aspect`
    // (0..1) times its width, its inside filled as the fill style says.  One flattened to less
    // than a pixel's height is drawn as the line it has become.
    void ellipse(double x, double y, double radius, double aspect, long colour);
    void point(double x, double y, long colour);
    // A polygon given in pixels, outlined in the colour and filled as the fill style says,
    // by the winding rule.
    void polygon(std::span<const pixel_point> corners, long colour);
    // Text whose upper-left corner is at the point.
    void text(double x, double y, const std::string& words, long colour);

    // The pixel of a point in the current scale.
    pixel_point to_pixels(double x, double y) const;
    // A length along x in pixels.
    long to_pixel_length(double length) const;
    // A length along y in pixels.
    long to_pixel_height(double length) const;

  protected:
    // What the surface must do, all in pixels.  fill is default_colour (-1) for no fill.
    struct pen {
        long colour;
        int width;
        draw_style style;
    };
    virtual void fill_all(long colour) = 0;
    virtual void draw_line(pixel_point from, pixel_point to, const pen& outline) = 0;
    virtual void draw_box(pixel_point corner1, pixel_point corner2, const pen& outline,
                          long fill) = 0;
    virtual void draw_circle(pixel_point centre, long radius, const pen& outline, long fill) = 0;
    // A surface without ellipses of its own draws one as a polygon.
    virtual void draw_ellipse(pixel_point centre, long x_radius, long y_radius, const pen& outline,
                              long fill);
    virtual void draw_point(pixel_point at, long colour) = 0;
    virtual void draw_polygon(std::span<const pixel_point> corners, const pen& outline,
                              long fill) = 0;
    virtual void draw_text(pixel_point at, const std::string& words, long colour) = 0;

  private:
    pen pen_of(long colour) const { return {colour, draw_width, current_draw_style}; }
    long fill_of_style() const;

    canvas_scale current_scale;
    fill_style current_fill = fill_style::transparent;
    draw_style current_draw_style = draw_style::solid;
    long fill_colour = 0;
    long back_colour = 0xFFFFFF;
    int draw_width = 1;
};

// A surface that keeps nothing, for a window that no screen shows.
class null_canvas final : public canvas {
  public:
    int pixel_width() const override { return 1; }
    int pixel_height() const override { return 1; }

  protected:
    void fill_all(long) override {}
    void draw_line(pixel_point, pixel_point, const pen&) override {}
    void draw_box(pixel_point, pixel_point, const pen&, long) override {}
    void draw_circle(pixel_point, long, const pen&, long) override {}
    void draw_point(pixel_point, long) override {}
    void draw_polygon(std::span<const pixel_point>, const pen&, long) override {}
    void draw_text(pixel_point, const std::string&, long) override {}
};

}  // namespace tavelin::ui
