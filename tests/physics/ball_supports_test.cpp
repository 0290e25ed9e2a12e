#include "physics/ball_supports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;

class ball_supports : public testing::stroke_test {
  protected:
    // Balls 2 to 1 + count lie touching one another about (x, y): one ball, a pair side by side
    // or a triangle.
    static void lay_group(int count, double x, double y) {
        if (count == 1) {
            place_ball(2, x, y);
        } else if (count == 2) {
            place_ball(2, x - R(), y);
            place_ball(3, x + R(), y);
        } else {
            const double d = 2 * R() / std::sqrt(3.0);
            for (int k = 0; k < 3; ++k) {
                const double angle = 2 * std::numbers::pi * k / 3;
                place_ball(2 + k, x + d * std::sin(angle), y + d * std::cos(angle));
            }
        }
    }

    // Ball 1 let go from rest with its centre at height z over (x, y).
    static void drop_ball(double x, double y, double z) {
        place_ball(1, x, y);
        write_resting_records();
        motion_record r;
        r.status = airborne;
        r.az = -g();
        start_ball(1, r);
        record(1, 0).z = z;
    }

    // Ball 1's first record with a text that begins with `words`, or -1.
    static int record_beginning(const std::string& words) {
        for (int k = 0; k <= last(1); ++k) {
            if (text(1, k).rfind(words, 0) == 0) return k;
        }
        return -1;
    }

    static double distance(const motion_record& a, const motion_record& b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    }
};

// A ball that comes down on balls lying still met them again at every parting until its records
// ran out.  Dropped or jumped on to one ball, a pair or a triangle of touching balls, or a ball
// touching an upright, it rests on them, rolls off them or drives them apart, on the ordinary
// lawn and on the lawns at the ends of the lawn-speed window's ranges.
TEST_F(ball_supports, a_ball_that_comes_down_on_others_settles_in_a_few_records_on_every_lawn) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1] - ur - R();
    struct drop {
        const char* name;
        int group;      // touching balls about (x, y); 0 for the ball against the upright
        double dx, dy;  // ball 1's offset from the group's middle, in radii
        bool jumped;    // struck from the lawn 3.2 radii short of the group, else dropped
    };
    const drop drops[] = {
        {"dropped a little off the top of a ball", 1, 0.1, 0.03, false},
        {"dropped on the join of a pair", 2, 0, 0, false},
        {"dropped a millionth of a radius off the join", 2, 1e-6, 1e-6, false},
        {"dropped off the join", 2, 0.05, 0.015, false},
        {"dropped on the middle of a triangle", 3, 0, 0, false},
        {"dropped off the middle of a triangle", 3, 0.1, 0.03, false},
        {"jumped on to a triangle", 3, 0, 0, true},
        {"dropped on a ball against an upright", 0, 0, -0.01, false},
        {"dropped on it a little east", 0, 0.05, -0.01, false},
        {"jumped on to a ball against an upright", 0, 0, 0, true},
    };
    for (const auto& lawn : testing::test_lawns) {
        for (const auto& c : drops) {
            SCOPED_TRACE(testing::describe(lawn) + ", " + c.name);
            gs.lawn_friction = testing::friction_of(lawn);
            clear_lawn();
            const double x = c.group == 0 ? ux : 10, y = c.group == 0 ? uy : 10;
            if (c.group == 0) {
                place_ball(2, ux, uy);
            } else {
                lay_group(c.group, x, y);
            }
            if (c.jumped) {
                place_ball(1, x, y - 3.2 * R());
                write_resting_records();
                motion_record r;
                r.status = airborne;
                r.vy = 1.2;
                r.vz = 1.3;
                r.speed = std::hypot(r.vy, r.vz);
                r.az = -g();
                r.wx = -r.vy / R();
                start_ball(1, r);
            } else {
                drop_ball(x + c.dx * R(), y + c.dy * R(), 2.2 * R());
            }
            fake.messages.clear();
            simulate_stroke();
            EXPECT_EQ(stroke_fault(last_record_index / 2), "");
        }
    }
}

// On the slowest lawn the lawn holds three touching balls against the push of a ball let down on
// them: it rests on all three, touching each, until the stroke ends, and then rolls off them on to
// the lawn beside them, where it touches two of them.  On the ordinary lawn the three give way.
TEST_F(ball_supports, a_ball_rests_on_a_triangle_of_balls_that_the_lawn_holds) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    lay_group(3, 10, 10);
    drop_ball(10.02, 10.01, 1.7 * R());
    simulate_stroke();
    ASSERT_EQ(stroke_fault(10), "");
    const int rests = record_beginning("Comes to rest on Red, Black and Yellow");
    ASSERT_GT(rests, 0) << tvln_f1.Text2.text;
    EXPECT_NE(tvln_f1.Text2.text.find("Blue comes to rest on Red, Black and Yellow"),
              std::string::npos);
    const auto& resting = record(1, rests);
    EXPECT_EQ(resting.motion_status(), at_rest);
    EXPECT_NEAR(resting.z, std::sqrt(8.0 / 3) * R(), 1e-9);
    for (int b = 2; b <= 4; ++b) EXPECT_NEAR(distance(resting, record(b, 0)), 2 * R(), 1e-12);
    EXPECT_EQ(text(1, last(1)), "Rolls off Red, Black and Yellow");
    int touched = 0;
    for (int b = 2; b <= 4; ++b) {
        if (std::fabs(distance(record(1, last(1)), record(b, 0)) - 2 * R()) < 1e-12) ++touched;
    }
    EXPECT_EQ(touched, 2);

    fake.messages.clear();
    gs.lawn_friction = testing::friction_of(testing::test_lawns[0]);
    clear_lawn();
    lay_group(3, 10, 10);
    drop_ball(10.02, 10.01, 1.7 * R());
    simulate_stroke();
    EXPECT_EQ(stroke_fault(last_record_index / 2), "");
    EXPECT_EQ(tvln_f1.Text2.text.find("comes to rest on"), std::string::npos);
}

// A ball a little off the top of one the lawn holds leans over its side and rolls off it there.
TEST_F(ball_supports, a_ball_off_the_top_of_another_rolls_off_on_the_side_it_leans_to) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    place_ball(2, 10, 10);
    drop_ball(10 + 0.05 * R(), 10, 2.05 * R());
    simulate_stroke();
    ASSERT_EQ(stroke_fault(10), "");
    const int off = record_beginning("Rolls off Red");
    ASSERT_GT(off, 0) << tvln_f1.Text2.text;
    EXPECT_NE(tvln_f1.Text2.text.find("Blue rolls off Red"), std::string::npos);
    const auto red = position_at(2, record(1, off).time);
    EXPECT_NEAR(std::hypot(record(1, off).x - red[0], record(1, off).y - red[1]), 2 * R(), 1e-12);
    EXPECT_EQ(record(1, off).z, 0);
    EXPECT_GT(record(1, off).x, 10 + R());
}

// A ball resting on three others falls as soon as an event sets one of them moving, and comes
// down on the other two or the lawn.
TEST_F(ball_supports, a_resting_ball_falls_when_a_ball_beneath_it_moves) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    lay_group(3, 10, 10);
    place_ball(1, 10, 10);
    write_resting_records();
    record(1, 0).z = std::sqrt(8.0 / 3) * R();
    auto& struck = record(2, 1);
    struck = record(2, 0);
    struck.time = 0.5;
    struck.vy = 1;
    struck.speed = 1;
    struck.status = sliding;
    gs.motion_record_store.last_motion_record[2] = 1;
    drop_balls_whose_supports_move(0.5);
    ASSERT_EQ(last(1), 1);
    EXPECT_EQ(record(1, 1).motion_status(), airborne);
    EXPECT_EQ(record(1, 1).time, 0.5);
    EXPECT_EQ(record(1, 1).z, record(1, 0).z);
    EXPECT_EQ(text(1, 1), "Falls as Red moves");
    EXPECT_NE(tvln_f1.Text2.text.find("Blue falls as Red moves"), std::string::npos);
}

}  // namespace
}  // namespace tavelin
