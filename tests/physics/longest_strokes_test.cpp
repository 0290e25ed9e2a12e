// The longest stroke each lawn allows, into an upright, the peg and a ball.  A contact is timed by
// an expanded polynomial of the motion since the ball's record began, whose rounding grows with the
// square of the distances it spans: on the fastest lawn a ball slides the length of the lawn in one
// record, and the contact's rounding grows far beyond that of a stroke on an ordinary lawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/equipment_sizes.h"
#include "foundation/max_hit_distance.h"
#include "foundation/setting_ranges.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;

class longest_strokes : public testing::stroke_test {
  protected:
    // How far ball b lies from touching the nearest of the other balls in play, the peg and the
    // uprights in its record k: negative where it lies inside.
    static double nearest_gap(int b, int k) {
        const auto& r = record(b, k);
        const auto& sizes = gs.equipment_dimensions;
        const auto& lawn = gs.lawn_geometry;
        double gap =
            std::hypot(r.x - lawn.lawn_width / 2, r.y - lawn.lawn_length / 2) - sizes.peg_radius;
        for (int u = 1; u <= 12; ++u) {
            gap = std::min(gap,
                           std::hypot(r.x - gs.course.upright_x[u], r.y - gs.course.upright_y[u]) -
                               sizes.upright_radius);
        }
        gap -= R();
        for (int o = 1; o <= 4; ++o) {
            if (o == b || gs.ball_state.ball_status[o] != in_play) continue;
            const auto p = position_at(o, r.time);
            gap = std::min(gap, std::hypot(r.x - p[0], r.y - p[1], r.z - p[2]) - 2 * R());
        }
        return gap;
    }
};

// From as far as the lawn's longest stroke reaches, up to most of the lawn's length, ball 1 is
// struck at its full strength across the face of each target, from dead on to a glance, at the
// least and the greatest magnification: every contact finds the balls exactly touching, and no box
// shows.
TEST_F(longest_strokes, meet_what_they_hit_exactly_touching_on_every_lawn) {
    struct target {
        const char* name;
        double x, y, radius;
        double from_x, from_y;  // the way to the striker, a unit vector
        double farthest;        // yards
        bool ball = false;      // ball 2 lies there
    };
    for (const double magnification : {1.0, 5.0}) {
        gs.display_settings.magnification = magnification;
        scale_object_dimensions();
        const auto& sizes = gs.equipment_dimensions;
        const auto& course = gs.course;
        // Hoop 6's east upright from the south-east, the peg from the south-west, a ball from the
        // south.
        const target targets[] = {
            {"an upright", course.upright_x[12], course.upright_y[12], sizes.upright_radius, 0.36,
             -0.933, 25},
            {"the peg", gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2,
             sizes.peg_radius, -0.622, -0.783, 21},
            {"a ball", 10, 24, R(), 0, -1, 22, true},
        };
        for (const auto& lawn : testing::range_end_lawns) {
            gs.lawn_friction = lawn;
            update_max_distance_gauge();
            const double strength = gs.lawn_friction.max_hit_distance;
            for (const auto& t : targets) {
                const double distance = std::min(t.farthest, 0.6 * strength);
                for (int k = -3; k <= 3; ++k) {
                    SCOPED_TRACE(::testing::Message()
                                 << t.name << " at x" << magnification << " on the lawn of "
                                 << lawn.mu_sliding << " and " << lawn.mu_rolling << ", aim " << k);
                    testing::clear_lawn();
                    fake.messages.clear();
                    const double sx = t.x + distance * t.from_x, sy = t.y + distance * t.from_y;
                    place_ball(1, sx, sy);
                    if (t.ball) place_ball(2, t.x, t.y);
                    write_resting_records();
                    // Across the face: the aim moves by a quarter of the contact distance a step.
                    const double across = k * (t.radius + R()) / 4;
                    const double aim_x = t.x - across * t.from_y, aim_y = t.y + across * t.from_x;
                    strike_ball(1, strength, std::atan2(aim_x - sx, aim_y - sy));
                    simulate_stroke();
                    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
                    EXPECT_EQ(first_unsound_record(), "");
                    int contacts = 0;
                    for (int b = 1; b <= 2; ++b) {
                        for (int n = 1; n <= last(b); ++n) {
                            if (text(b, n).rfind("  Before collision with ", 0) != 0) continue;
                            ++contacts;
                            // A fresh contact's own rounding, measured again, is left.
                            EXPECT_GT(nearest_gap(b, n), -2e-13) << b << " " << text(b, n);
                        }
                    }
                    if (std::abs(k) < 3) {
                        EXPECT_GT(contacts, 0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavelin
