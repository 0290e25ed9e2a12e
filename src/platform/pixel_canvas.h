#pragma once
// A drawing surface kept in a plain pixel buffer of the program's own, with no window system
// behind it: the rendered view paints its texture images here, saves them and hands the pixels
// to the graphics device.

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace tavelin::ui {

// Pixels in rows from the top, each a 24-bit RGB colour (red + 256 green + 65536 blue).
struct pixel_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    long at(int x, int y) const {
        return static_cast<long>(pixels[static_cast<std::size_t>(y) * width + x]);
    }
};

class pixel_canvas final : public canvas {
  public:
    // A new surface of width x height pixels, filled with the back colour.
    void resize(int width, int height);
    const pixel_image& picture() const { return image; }

    int pixel_width() const override { return image.width; }
    int pixel_height() const override { return image.height; }

  protected:
    void fill_all(long colour) override;
    void draw_line(pixel_point from, pixel_point to, const pen& outline) override;
    void draw_box(pixel_point corner1, pixel_point corner2, const pen& outline, long fill) override;
    void draw_circle(pixel_point centre, long radius, const pen& outline, long fill) override;
    void draw_point(pixel_point at, long colour) override;
    void draw_polygon(std::span<const pixel_point> corners, const pen& outline, long fill) override;
    // No font is kept here, so texts are not drawn: the images painted on this surface have
    // none.
    void draw_text(pixel_point, const std::string&, long) override {}

  private:
    // Pixels outside the surface are passed over.
    void set(long x, long y, long colour);

    pixel_image image;
};

}  // namespace tavelin::ui
