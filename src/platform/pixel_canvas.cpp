/*
 * Paints lines, boxes, circles, points and polygons into a plain array of 24-bit colours. The
 * drawing methods work out which pixels a shape covers and pass each one to set, the one place
 * that checks the bounds, so shapes may lie partly or wholly off the surface. Until resize has run
 * the surface is 0 by 0 and set drops everything. For closed shapes, a fill of default_colour
 * leaves the inside as it was.
 */
#include "platform/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/controls.h"

namespace tavelin::ui {

void pixel_canvas::resize(int width, int height) {
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    cls();
}

// The bounds are checked while x and y are still signed; a negative value cast to size_t would
// become a huge index. The mask keeps the low 24 bits of the colour.
void pixel_canvas::set(long x, long y, long colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.pixels[static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)] =
        static_cast<std::uint32_t>(colour & 0xFFFFFF);
}

void pixel_canvas::fill_all(long colour) {
    std::fill(image.pixels.begin(), image.pixels.end(),
              static_cast<std::uint32_t>(colour & 0xFFFFFF));
}

// Bresenham's line, both ends included; the styles and widths of wider pens are not needed by
// the images drawn here, so every line is one solid pixel wide.
void pixel_canvas::draw_line(pixel_point from, pixel_point to, const pen& outline) {
    long x = from.x, y = from.y;
    const long dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const long step_x = x < to.x ? 1 : -1, step_y = y < to.y ? 1 : -1;
    // dy is kept negative, so error balances the two directions and one pass may step in x, in y
    // or in both. From (0,0) to (3,1) it starts at 2 and the pixels are (0,0), (1,0), (2,1),
    // (3,1).
    long error = dx + dy;
    for (;;) {
        set(x, y, outline.colour);
        if (x == to.x && y == to.y) return;
        const long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y += step_y;
        }
    }
}

void pixel_canvas::draw_box(pixel_point corner1, pixel_point corner2, const pen& outline,
                            long fill) {
    // Clipping stops one pixel outside the surface, not at its border, so a side that lies off the
    // surface stays invisible. On a surface 100 wide, a box from x = -50 to 20 gets left = -1: set
    // drops that column, and column 0 is painted as inside, not as outline.
    const long left = std::max(std::min(corner1.x, corner2.x), -1L);
    const long right = std::min(std::max(corner1.x, corner2.x), static_cast<long>(image.width));
    const long top = std::max(std::min(corner1.y, corner2.y), -1L);
    const long bottom = std::min(std::max(corner1.y, corner2.y), static_cast<long>(image.height));
    for (long y = top; y <= bottom; ++y) {
        for (long x = left; x <= right; ++x) {
            const bool edge = x == left || x == right || y == top || y == bottom;
            if (edge) {
                set(x, y, outline.colour);
            } else if (fill != default_colour) {
                set(x, y, fill);
            }
        }
    }
}

// The pixels whose centres lie within the radius are inside; those of them with a neighbour
// outside make the outline.
void pixel_canvas::draw_circle(pixel_point centre, long radius, const pen& outline, long fill) {
    const long r = std::max(radius, 0L);
    const auto inside = [&](long dx, long dy) { return dx * dx + dy * dy <= r * r; };
    // These limits may stop at the surface's border because the outline is found from the radius,
    // not from the loop's ends. A radius of 0 or less gives one outline pixel.
    const long top = std::max(centre.y - r, 0L), bottom = std::min(centre.y + r, image.height - 1L);
    const long left = std::max(centre.x - r, 0L), right = std::min(centre.x + r, image.width - 1L);
    for (long y = top; y <= bottom; ++y) {
        for (long x = left; x <= right; ++x) {
            const long dx = x - centre.x, dy = y - centre.y;
            if (!inside(dx, dy)) continue;
            const bool edge = !inside(dx + 1, dy) || !inside(dx - 1, dy) || !inside(dx, dy + 1) ||
                              !inside(dx, dy - 1);
            if (edge) {
                set(x, y, outline.colour);
            } else if (fill != default_colour) {
                set(x, y, fill);
            }
        }
    }
}

void pixel_canvas::draw_point(pixel_point at, long colour) {
    set(at.x, at.y, colour);
}

// Filled by the winding rule along each row through the pixel centres, then outlined.
void pixel_canvas::draw_polygon(std::span<const pixel_point> corners, const pen& outline,
                                long fill) {
    const std::size_t n = corners.size();
    if (n == 0) return;
    if (fill != default_colour) {
        for (long y = 0; y < image.height; ++y) {
            const double row = static_cast<double>(y);
            for (long x = 0; x < image.width; ++x) {
                int winding = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const auto& a = corners[i];
                    const auto& b = corners[(i + 1) % n];
                    // Each edge includes its lower y and excludes its higher one, so a corner
                    // shared by two edges is not counted twice. Level edges are neither upward nor
                    // downward, which also keeps the division below from dividing by zero.
                    const bool upward = a.y <= y && b.y > y;
                    const bool downward = a.y > y && b.y <= y;
                    if (!upward && !downward) continue;
                    const double cross_x =
                        static_cast<double>(a.x) + (row - static_cast<double>(a.y)) *
                                                       static_cast<double>(b.x - a.x) /
                                                       static_cast<double>(b.y - a.y);
                    // Only crossings to the right of the pixel count. For the square (2,2), (6,2),
                    // (6,6), (2,6) on row 4, x = 4 sees just the upward edge at 6 and is filled; x
                    // = 1 sees both sides, +1 and -1, and is not.
                    if (cross_x > static_cast<double>(x)) winding += upward ? 1 : -1;
                }
                if (winding != 0) set(x, y, fill);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) draw_line(corners[i], corners[(i + 1) % n], outline);
}

}  // namespace tavelin::ui
