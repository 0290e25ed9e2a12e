/*
 * Checks the angle functions in radians against known values. Bearings start at zero along the
 * second axis and turn towards the first, so the vector (1, 0) lies at pi / 2. Arguments without a
 * result are reported through the message box, which the fixture's fake records, so tests of good
 * input also check that no message came.
 */
#include "foundation/angles.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/game_fixture.h"

namespace tavelin {
namespace {

using std::numbers::pi;
using testing::game_test;

class angles : public game_test {};

TEST_F(angles, arcsin_inside_and_at_the_ends) {
    EXPECT_DOUBLE_EQ(arcsin(1), pi / 2);
    EXPECT_DOUBLE_EQ(arcsin(-1), -pi / 2);
    EXPECT_NEAR(arcsin(0.5), pi / 6, 1e-15);
    // An excess of 1e-13, as rounding leaves behind, counts as exactly one; the 1e-6 of the next
    // test is refused.
    EXPECT_DOUBLE_EQ(arcsin(1 + 1e-13), pi / 2);
    EXPECT_DOUBLE_EQ(arcsin(-1 - 1e-13), -pi / 2);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(angles, arcsin_beyond_one_reports_and_yields_zero) {
    EXPECT_EQ(arcsin(1 + 1e-6), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Error in arcsin routine");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
}

struct vector_case {
    double a, b, bearing;
};

TEST_F(angles, arctan_gives_the_bearing_of_a_vector) {
    for (const auto& c :
         {vector_case{1, 0, pi / 2}, vector_case{-1, 0, 3 * pi / 2}, vector_case{0, -1, pi},
          vector_case{0, 1, 0}, vector_case{-1, 1, 7 * pi / 4}, vector_case{1, 1, pi / 4},
          vector_case{1, -1, 3 * pi / 4}}) {
        EXPECT_NEAR(arctan(c.a, c.b), c.bearing, 1e-15) << c.a << "," << c.b;
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(angles, arctan_of_the_zero_vector_reports) {
    EXPECT_EQ(arctan(0, 0), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Direction not defined in the arctan function.");
}

TEST_F(angles, bearing_between_points) {
    // Coinciding points give pi / 2 silently, although arctan(0, 0) reports an error.
    EXPECT_DOUBLE_EQ(bearing_angle(3, 4, 3, 4), pi / 2);
    EXPECT_DOUBLE_EQ(bearing_angle(10, 10, 10, 5), pi);
    EXPECT_NEAR(bearing_angle(10, 10, 5, 15), 7 * pi / 4, 1e-15);
    EXPECT_DOUBLE_EQ(bearing_angle(10, 10, 5, 10), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(bearing_angle(10, 10, 10, 12), 0);
    // Starts outside the range of bearings, so a result that was not written would show.
    double bearing = -1;
    bearing_angle(0, 0, 1, -1, bearing);
    EXPECT_NEAR(bearing, 3 * pi / 4, 1e-15);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(angles, normalise_into_one_turn) {
    struct normal_case {
        double in, out;
    };
    // Adding 2 * pi to -1e-300 rounds to 2 * pi itself, which must still become 0 to stay below a
    // full turn.
    for (const auto& c : {normal_case{7 * pi / 2, 3 * pi / 2}, normal_case{-0.1, 2 * pi - 0.1},
                          normal_case{-pi / 2, 3 * pi / 2}, normal_case{2 * pi, 0},
                          normal_case{-4 * pi, 0}, normal_case{-1e-300, 0}}) {
        double a = c.in;
        normalise_angle(a);
        EXPECT_NEAR(a, c.out, 1e-12) << c.in;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 2 * pi);
    }
}

TEST_F(angles, difference_of_bearings) {
    // The second bearing minus the first, the short way round: 2 * pi - 0.2 becomes -0.2. Half a
    // turn keeps its sign.
    EXPECT_NEAR(angle_difference(0.1, 2 * pi - 0.1), -0.2, 1e-12);
    EXPECT_DOUBLE_EQ(angle_difference(0, pi), pi);
    EXPECT_DOUBLE_EQ(angle_difference(pi, 0), -pi);
    double d = 0;
    angle_difference(2 * pi - 0.1, 0.1, d);
    EXPECT_NEAR(d, 0.2, 1e-12);
}

}  // namespace
}  // namespace tavelin
