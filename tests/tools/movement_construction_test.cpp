/*
 * Checks how construct_movements turns waypoints and events into speeds, accelerations and clock
 * times. The tests write waypoints and events straight into the global gs, call
 * construct_movements, then read the motion records back and look at the striker's distance in
 * Text1[0]. The expected values rest on uniform deceleration: a ball with s yards still to cover
 * moves at sqrt(2 * D * s). Distances are therefore summed from the end of a path back to its
 * start, while times run forward and are carried from ball to ball by the events.
 */
#include "tools/movement_construction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/number_text.h"
#include "main_window/main_window_fixture.h"
#include "main_window/stroke_controls.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

class movement_construction : public testing::shown_main_window {
  protected:
    // Blue to play, every ball off the lawn with no waypoints.
    movement_construction() { testing::clear_lawn(1); }

    // Ball b's waypoints 0.. at the points, without events.
    static void waypoints(int b, std::initializer_list<std::pair<double, double>> points) {
        // Each record is reset before it is filled, so speeds and times from an earlier
        // construction do not carry over when a test lays the same ball out again. Records past
        // the new last one are left as they were, and the event list is not touched.
        auto& store = gs.motion_record_store;
        int k = 0;
        for (const auto& [x, y] : points) {
            auto& r = store.motion_records[b][static_cast<std::size_t>(k)];
            r = motion_record{};
            r.x = x;
            r.y = y;
            store.motion_texts[b][static_cast<std::size_t>(k)] = "-";
            ++k;
        }
        store.last_motion_record[b] = k - 1;
    }

    // The count goes up before the write, so the first event sits at index 1 and index 0 is never
    // filled here.
    static void add_event(int ball, int waypoint, int object, int object_waypoint, int kind) {
        auto& movements = gs.user_movements;
        ++movements.event_count;
        movements.event_list[static_cast<std::size_t>(movements.event_count)] = {
            0, ball, waypoint, object, object_waypoint, kind};
    }

    static const motion_record& at(int b, int k) {
        return gs.motion_record_store.motion_records[b][static_cast<std::size_t>(k)];
    }

    // The rolling deceleration. A ball stopping after s yards starts at sqrt(2 * D * s) and takes
    // sqrt(2 * s / D).
    static double D() { return gs.lawn_friction.mu_rolling * gs.physics_constants.gravity; }
};

TEST_F(movement_construction, a_lone_ball_slows_uniformly_along_its_legs_and_stops_at_the_last) {
    waypoints(1, {{5, 3}, {5, 7}, {8, 11}});  // legs of 4 and 5 yards
    auto& balls = gs.ball_state;
    // Values planted before the call, so that a reset inside construct_movements would show up
    // below.
    balls.ball_corner[2] = 3;
    balls.responsible_side[3] = 2;
    set_contact(1, 2, 1);
    construct_movements();
    // What the laws know of the balls is left to Cancel to keep, and to Play to reset.
    EXPECT_EQ(balls.ball_corner[2], 3);
    EXPECT_EQ(balls.responsible_side[3], 2);
    EXPECT_EQ(balls.contact_matrix[1][2], 1);

    EXPECT_EQ(tvln_f1.Text1[0].text, "9");
    // Distance left to run sets the speed: 4 + 5 = 9 yards at the start, 5 at waypoint 1 and none
    // at the last.
    const double u = std::sqrt(2 * D() * 9);
    const double v1 = std::sqrt(2 * D() * 5);
    EXPECT_DOUBLE_EQ(at(1, 0).speed, u);
    EXPECT_NEAR(at(1, 0).vx, 0, 1e-12);
    EXPECT_DOUBLE_EQ(at(1, 0).vy, u);
    EXPECT_DOUBLE_EQ(at(1, 0).ay, -D());
    EXPECT_EQ(at(1, 0).time, 0);
    EXPECT_NEAR(at(1, 1).time, (u - v1) / D(), 1e-12);
    EXPECT_DOUBLE_EQ(at(1, 1).speed, v1);
    // A record holds the velocity with which the ball leaves its waypoint. The second leg goes 3
    // across and 4 up over 5 yards, hence 0.6 and 0.8; the arriving direction would have given 0
    // and 1.
    EXPECT_DOUBLE_EQ(at(1, 1).vx, 0.6 * v1);
    EXPECT_DOUBLE_EQ(at(1, 1).vy, 0.8 * v1);
    EXPECT_DOUBLE_EQ(at(1, 1).ax, -0.6 * D());
    EXPECT_EQ(at(1, 1).motion_status(), rolling);
    EXPECT_NEAR(at(1, 2).time - at(1, 1).time, std::sqrt(2 * 5 / D()), 1e-12);
    EXPECT_EQ(at(1, 2).speed, 0);
    EXPECT_EQ(at(1, 2).vx, 0);
    EXPECT_EQ(at(1, 2).motion_status(), at_rest);
}

TEST_F(movement_construction, a_hit_passes_on_distance_and_starts_the_other_balls_clock) {
    // A hit or a roquet adds Red's 10 yards to Blue's own 4, making 14. A collision adds nothing,
    // so Blue needs only its 4.
    struct contact {
        int kind;
        double striker_distance;
    };
    for (const contact c :
         {contact{movement_event_kinds::hits_ball, 14}, contact{movement_event_kinds::roquet, 14},
          contact{movement_event_kinds::collision, 4}}) {
        // The waypoints are rewritten on each pass but events would pile up, so the count is put
        // back first.
        gs.user_movements.event_count = 0;
        waypoints(1, {{5, 3}, {5, 7}});
        waypoints(2, {{5, 7.5}, {5, 17.5}});  // Red runs 10 yards from where Blue hits it
        add_event(1, 1, 2, 0, c.kind);
        construct_movements();
        EXPECT_EQ(tvln_f1.Text1[0].text, plain_number_text(c.striker_distance)) << c.kind;
        EXPECT_DOUBLE_EQ(at(1, 0).speed, std::sqrt(2 * D() * c.striker_distance));
        // Blue gets to Red still carrying the distance it passes on.
        const double arriving = std::sqrt(2 * D() * (c.striker_distance - 4));
        const double contact_time = at(1, 1).time;
        // For 14 yards Blue arrives with 10 yards' worth of speed. For the collision it arrives
        // with none, so contact comes at the moment it stops.
        EXPECT_NEAR(contact_time, (at(1, 0).speed - arriving) / D(), 1e-12) << c.kind;
        EXPECT_DOUBLE_EQ(at(2, 0).time, contact_time) << c.kind;
        EXPECT_DOUBLE_EQ(at(2, 0).speed, std::sqrt(2 * D() * 10));
        EXPECT_NEAR(at(2, 1).time, contact_time + std::sqrt(2 * 10 / D()), 1e-12);
    }
}

TEST_F(movement_construction, a_chain_of_hits_reaches_back_to_the_ball_that_started_it) {
    // The paths are 4, 2.5 and 6 yards. Red must carry its own 2.5 and Black's 6, which is 8.5,
    // and Blue adds 4 to reach 12.5.
    waypoints(1, {{5, 3}, {5, 7}});
    waypoints(2, {{5, 7.5}, {5, 10}});
    waypoints(3, {{5, 10.5}, {5, 16.5}});
    add_event(1, 1, 2, 0, movement_event_kinds::roquet);
    add_event(2, 1, 3, 0, movement_event_kinds::hits_ball);
    construct_movements();
    EXPECT_EQ(tvln_f1.Text1[0].text, "12.5");
    EXPECT_DOUBLE_EQ(at(2, 0).speed, std::sqrt(2 * D() * 8.5));
    EXPECT_DOUBLE_EQ(at(3, 0).time, at(2, 1).time);
}

TEST_F(movement_construction, a_ball_going_off_keeps_its_speed_and_the_distance_beyond) {
    waypoints(1, {{5, 30}, {5, 34.9}});
    auto& store = gs.motion_record_store;
    store.motion_texts[1][1] = "Goes off lawn (North)";
    // Set after waypoints(), which would have reset the record. No event is added: the text and
    // this speed are what mark the ball as going off.
    store.motion_records[1][1].speed = 2;
    construct_movements();
    // The distance a speed of 2 would still cover, from v * v / (2 * D) with v * v = 4.
    const double beyond = 4 / (2 * D());
    EXPECT_EQ(tvln_f1.Text1[0].text, stroke_box_text(4.9 + beyond));
    EXPECT_DOUBLE_EQ(strength_in_box(), 4.9 + beyond);
    EXPECT_EQ(at(1, 1).speed, 2);
    EXPECT_EQ(at(1, 1).vy, 0);
    // It reaches the line at its speed there, not as if it stopped on it.
    EXPECT_NEAR(at(1, 1).time, (at(1, 0).speed - 2) / D(), 1e-12);
    const motion_record& start = at(1, 0);
    const double t = at(1, 1).time;
    // Running the start velocity forward under the start acceleration must give the speed at the
    // line, which ties speed, acceleration and time together.
    EXPECT_NEAR(start.vy + start.ay * t, 2, 1e-12);
}

// The striker's distance is worked out, not typed: its box shows it in the four characters a
// person may type there, and keeps the exact distance for the stroke.
TEST_F(movement_construction, the_strength_box_shows_the_distance_rounded_and_keeps_it_exact) {
    struct leg {
        double dx, dy;
        const char* shown;
    };
    // The exact distances are about 0.8602, 8.602 and 28.727. The decimal point counts as one of
    // the four characters, so the larger the number, the fewer decimals are shown.
    for (const leg c : {leg{0.5, 0.7, "0.86"}, leg{5, 7, "8.6"}, leg{15, 24.5, "28.7"}}) {
        waypoints(1, {{3, 3}, {3 + c.dx, 3 + c.dy}});
        construct_movements();
        const double distance = std::hypot(c.dx, c.dy);
        EXPECT_EQ(tvln_f1.Text1[0].text, c.shown) << distance;
        EXPECT_DOUBLE_EQ(strength_in_box(), distance);
    }
}

TEST_F(movement_construction, waypoints_put_twice_on_one_point_give_no_nan) {
    // Blue's last leg and Red's whole path have no length, so a direction found by dividing by the
    // length would be 0 / 0.
    waypoints(1, {{5, 3}, {5, 7}, {5, 7}});
    waypoints(2, {{5, 20}, {5, 20}});
    construct_movements();
    for (const int b : {1, 2}) {
        for (int k = 0; k <= gs.motion_record_store.last_motion_record[b]; ++k) {
            for (int field = 1; field <= 15; ++field)
                EXPECT_TRUE(std::isfinite(at(b, k).field(field))) << b << " " << k << " " << field;
        }
    }
    // A leg of no length takes no time.
    EXPECT_EQ(at(1, 2).time, at(1, 1).time);
    EXPECT_EQ(tvln_f1.Text1[0].text, "4");
}

// Red reaches the collision later than Blue: Blue waits at its start, and no clock runs back.
TEST_F(movement_construction, a_ball_that_gets_to_a_collision_first_waits_at_its_start) {
    // Blue is 1 yard from the collision and Red 14.8. Red starts at 0, and Blue's start is put
    // back until both arrive together.
    waypoints(1, {{5, 3}, {5, 4}, {5, 6}});
    waypoints(2, {{20, 4}, {5.2, 4}, {3, 4}});
    add_event(1, 1, 2, 1, movement_event_kinds::collision);
    construct_movements();
    EXPECT_GT(at(1, 0).time, 0);
    EXPECT_NEAR(at(1, 1).time, at(2, 1).time, 1e-12);
    EXPECT_EQ(at(2, 0).time, 0);
    for (const int b : {1, 2}) {
        for (int k = 1; k <= 2; ++k) EXPECT_GT(at(b, k).time, at(b, k - 1).time) << b << k;
    }
}

TEST_F(movement_construction, an_event_read_with_no_ball_for_its_object_passes_nothing_on) {
    waypoints(1, {{5, 3}, {5, 7}});
    waypoints(2, {{5, 7.5}, {5, 17.5}});
    // Object 9 is no ball, so Red's 10 yards must not reach Blue's distance and Red's clock must
    // start at 0.
    add_event(1, 1, 9, 0, movement_event_kinds::roquet);
    construct_movements();
    EXPECT_EQ(tvln_f1.Text1[0].text, "4");
    EXPECT_EQ(at(2, 0).time, 0);
}

}  // namespace
}  // namespace tavelin
