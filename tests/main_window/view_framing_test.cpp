#include "main_window/view_framing.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

constexpr double W = 28;  // the full-size lawn
constexpr double L = 35;

void expect_framing(const view_framing& f, const view_framing& expected, const char* which) {
    constexpr double tolerance = 1e-3;
    EXPECT_NEAR(f.x_min, expected.x_min, tolerance) << which;
    EXPECT_NEAR(f.x_max, expected.x_max, tolerance) << which;
    EXPECT_NEAR(f.y_min, expected.y_min, tolerance) << which;
    EXPECT_NEAR(f.y_max, expected.y_max, tolerance) << which;
    EXPECT_NEAR(f.left, expected.left, tolerance) << which;
    EXPECT_NEAR(f.right, expected.right, tolerance) << which;
    EXPECT_NEAR(f.top, expected.top, tolerance) << which;
    EXPECT_NEAR(f.bottom, expected.bottom, tolerance) << which;
}

TEST(view_framing, plan_view_at_several_levels_centres_and_window_shapes) {
    struct plan_case {
        const char* which;
        int zoom;
        double cx, cy, aspect, share;
        view_framing expected;
    };
    const plan_case cases[] = {
        // The whole lawn, centred left of the frames, a yard of margin north and south.
        {"level 1, 4:3", 1, 14, 17.5, 4.0 / 3, 0.7, {0, 28, -1, 36, 3.2667, 18.0667, 0, 0}},
        // Wherever the view is centred at level 1, the same window shows.
        {"level 1, centred on a parked ball",
         1,
         -1,
         3,
         4.0 / 3,
         0.7,
         {0, 28, 0, 36, 3.2667, 18.0667, 0, 1}},
        {"level 2, lawn centre",
         2,
         14,
         17.5,
         4.0 / 3,
         0.7,
         {5.3667, 22.6333, 8.25, 26.75, 0, 7.4, 0, 0}},
        // Held at the west edge with a margin of 1/5 yard.
        {"level 5, near the west boundary",
         5,
         0.2,
         17.5,
         4.0 / 3,
         0.7,
         {0, 6.7067, 13.8, 21.2, 0.2, 2.96, 0, 0}},
        {"level 5, north-east corner",
         5,
         27.9,
         34.9,
         4.0 / 3,
         0.7,
         {21.2933, 28, 27.8, 35, 0, 3.16, 0.2, 0}},
        {"level 3, south boundary",
         3,
         14,
         0,
         4.0 / 3,
         0.7,
         {8.2444, 19.7556, 0, 12, 0, 4.9333, 0, 1.0 / 3}},
        {"level 1, wide window",
         1,
         14,
         17.5,
         16.0 / 9,
         0.8,
         {0, 28, -1, 36, 12.3111, 25.4667, 0, 0}},
        // A square window leaves the lawn area narrower than the lawn.
        {"level 1, square window", 1, 14, 17.5, 1, 0.5, {4.75, 23.25, -1, 36, 0, 18.5, 0, 0}},
        {"level 10, lawn centre",
         10,
         14,
         17.5,
         4.0 / 3,
         0.7,
         {12.2733, 15.7267, 15.65, 19.35, 0, 1.48, 0, 0}},
    };
    for (const auto& c : cases)
        expect_framing(frame_plan_view(W, L, c.zoom, c.cx, c.cy, c.aspect, c.share), c.expected,
                       c.which);
}

TEST(view_framing, three_quarter_and_perspective_views) {
    // The projected lawn is 45.5 wide and 10.5 deep.
    expect_framing(frame_three_quarter_view(W, L, 1, 22, 5, 4.0 / 3, 0.75),
                   {0, 45.5, 0, 10.5, 1, 1, 8.1094, 17.0156}, "three-quarter, level 1");
    // Near the west edge at level 3 the extents run from 0 to the visible width less 1/3.
    expect_framing(frame_three_quarter_view(W, L, 3, 1, 2, 4.0 / 3, 0.75),
                   {0, 15.5, 0, 8.5729, 1.0 / 3, 0, 0, 3.3021}, "three-quarter, level 3 west");
    expect_framing(frame_three_quarter_view(W, L, 4, 44, 10, 4.0 / 3, 0.75),
                   {33.875, 45.5, 4.0703, 10.5, 0, 0.25, 0.25, 2.2266},
                   "three-quarter, level 4 north-east");
    expect_framing(frame_perspective_view(2, 4.0 / 3, 0.75),
                   {-13.75, 13.75, -7.7344, 7.7344, 0, 0, 0, 5.1563}, "perspective, level 2");
}

}  // namespace
}  // namespace tavelin
