#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tavelin {
namespace {

// Keeps the pixels of every line and polygon it is asked to draw; it has no ellipses of its own.
class line_canvas : public ui::canvas {
  public:
    int pixel_width() const override { return 400; }
    int pixel_height() const override { return 300; }
    std::vector<std::pair<ui::pixel_point, ui::pixel_point>> lines;
    std::vector<std::vector<ui::pixel_point>> polygons;

  protected:
    void fill_all(long) override {}
    void draw_line(ui::pixel_point from, ui::pixel_point to, const pen&) override {
        lines.emplace_back(from, to);
    }
    void draw_box(ui::pixel_point, ui::pixel_point, const pen&, long) override {}
    void draw_circle(ui::pixel_point, long, const pen&, long) override {}
    void draw_point(ui::pixel_point, long) override {}
    void draw_polygon(std::span<const ui::pixel_point> corners, const pen&, long) override {
        polygons.emplace_back(corners.begin(), corners.end());
    }
    void draw_text(ui::pixel_point, const std::string&, long) override {}
};

TEST(canvas, user_points_become_whole_pixels_with_halves_to_even) {
    line_canvas c;
    // 10 units across 400 pixels, y pointing up from 7.5 at the top to 0 at the bottom.
    c.set_user_scale(0, 7.5, 10, -7.5);
    struct pixel_case {
        double x, y;
        long px, py;
    };
    const pixel_case cases[] = {
        {0, 7.5, 0, 0},
        {10, 0, 400, 300},
        {5, 3.75, 200, 150},
        {0.0125, 7.5, 0, 0},                  // 0.5 pixel: to the even 0
        {0.0375, 7.5, 2, 0},                  // 1.5 pixels: to the even 2
        {0.0625, 7.5, 2, 0},                  // 2.5 pixels: to the even 2
        {-1e300, 1e300, -1000000, -1000000},  // far off the lawn, yet a finite pixel
    };
    for (const auto& k : cases) {
        const auto p = c.to_pixels(k.x, k.y);
        EXPECT_EQ(p.x, k.px) << k.x;
        EXPECT_EQ(p.y, k.py) << k.y;
    }
    EXPECT_EQ(c.to_pixel_length(0.25), 10);
}

TEST(canvas, switches_to_pixels_and_back) {
    line_canvas c;
    c.set_user_scale(-2, 30, 40, -30);
    const ui::canvas_scale saved = c.scale();
    c.use_pixels();
    c.line(3.5, 4.5, 10, 20, 0);
    c.set_scale(saved);
    c.line(-2, 30, 38, 0, 0);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(c.lines[0].first.x, 4);
    EXPECT_EQ(c.lines[0].first.y, 4);
    EXPECT_EQ(c.lines[1].first.x, 0);
    EXPECT_EQ(c.lines[1].second.x, 400);
    EXPECT_EQ(c.lines[1].second.y, 300);
}

TEST(canvas, an_ellipse_flattened_below_a_pixel_is_the_line_it_has_become) {
    line_canvas c;
    c.set_user_scale(0, 7.5, 10, -7.5);  // 40 pixels a unit both ways
    for (double aspect : {0.0, 0.01}) {
        SCOPED_TRACE(aspect);
        c.lines.clear();
        c.ellipse(5, 3.75, 0.5, aspect, 0);
        ASSERT_EQ(c.lines.size(), 1u);
        EXPECT_EQ(c.lines[0].first.x, 180);
        EXPECT_EQ(c.lines[0].second.x, 220);
        EXPECT_EQ(c.lines[0].first.y, 150);
        EXPECT_EQ(c.lines[0].second.y, 150);
    }
    EXPECT_TRUE(c.polygons.empty());

    // A surface without ellipses of its own draws one as a polygon round the same axes.
    c.ellipse(5, 3.75, 0.5, 0.5, 0);
    EXPECT_EQ(c.lines.size(), 1u);
    ASSERT_EQ(c.polygons.size(), 1u);
    long left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (const auto& p : c.polygons[0]) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_EQ(left, 180);
    EXPECT_EQ(right, 220);
    EXPECT_EQ(top, 140);
    EXPECT_EQ(bottom, 160);
}

}  // namespace
}  // namespace tavelin
