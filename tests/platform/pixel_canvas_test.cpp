/*
 * Draws on a pixel_canvas and reads single pixels back from its picture, first in plain pixels,
 * with points on or in a shape set against others outside it, then under a user scale.
 */
#include "platform/pixel_canvas.h"

#include <gtest/gtest.h>

#include <array>

namespace tavelin::ui {
namespace {

constexpr long red = 0x0000FF, blue = 0xFF0000, white = 0xFFFFFF;

TEST(pixel_canvas, draws_lines_boxes_discs_and_polygons_in_whole_pixels) {
    pixel_canvas c;
    c.set_back_colour(white);
    c.resize(20, 10);
    EXPECT_EQ(c.picture().at(19, 9), white);

    c.line(0, 0, 5, 5, red);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(c.picture().at(k, k), red) << "both ends drawn";
    EXPECT_EQ(c.picture().at(6, 6), white);

    c.filled_box(10, 2, 12, 4, blue);
    EXPECT_EQ(c.picture().at(11, 3), blue);
    EXPECT_EQ(c.picture().at(13, 3), white);

    c.set_fill_style(fill_style::solid);
    c.set_fill_colour(red);
    c.circle(15, 5, 3, red);
    EXPECT_EQ(c.picture().at(15, 2), red);
    // This pixel lies 3 right of the centre and 3 below it, about 4.24 away and so beyond the
    // radius of 3.
    EXPECT_EQ(c.picture().at(18, 8), white) << "the corner of the square round the disc";

    const std::array<pixel_point, 3> triangle{{{0, 9}, {4, 9}, {0, 5}}};
    c.set_fill_colour(blue);
    c.polygon(triangle, blue);
    EXPECT_EQ(c.picture().at(1, 8), blue);
    // The slanting side follows y = x + 5, so at x = 4 the triangle only begins at y = 9.
    EXPECT_EQ(c.picture().at(4, 6), white);
}

TEST(pixel_canvas, a_user_scale_with_y_upwards_maps_onto_the_pixels) {
    pixel_canvas c;
    c.resize(100, 100);
    c.set_user_scale(-1, 1, 2, -2);
    c.point(0.5, 0.5, red);
    // Across, (0.5 + 1) / 2 * 100 = 75; down, (0.5 - 1) / -2 * 100 = 25.
    EXPECT_EQ(c.picture().at(75, 25), red);
    c.line(-5, 0, 5, 0, blue);  // clipped to the surface
    EXPECT_EQ(c.picture().at(0, 50), blue);
    EXPECT_EQ(c.picture().at(99, 50), blue);
}

}  // namespace
}  // namespace tavelin::ui
