#include "physics/contact_solvers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/number_text.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::stroke_test;

TEST(quadratic, gives_the_earliest_positive_root_or_no_event) {
    struct {
        double a, b, c, t;
    } const cases[] = {
        {0, 0, 5, 1000}, {0, 2, -4, 2},   {0, 2, 4, 1000}, {1, -3, 0, 1000}, {1, -3, 2, 1},
        {1, 1, -2, 1},   {1, 3, 2, 1000}, {1, 0, 1, 1000}, {-1, 0, 4, 2},    {0.5, -1, -1.5, 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(quadratic(c.a, c.b, c.c), c.t) << c.a << " " << c.b << " " << c.c;
    }
}

// The screen may pass a quadratic with no root before t1, but never rule out one that has: over a
// sweep of rising, falling and turning quantities, every root the solver finds before t1 passes.
TEST(quadratic, a_root_before_the_time_searched_to_is_never_screened_out) {
    int roots_before = 0, screened_out = 0;
    for (double a : {-5.0, -0.04, 0.0, 1e-12, 0.04, 5.0}) {
        for (double b : {-20.0, -1.0, -1e-9, 0.0, 0.5, 20.0}) {
            for (double c : {-30.0, -0.3, -1e-6, 1e-6, 0.3, 30.0}) {
                for (double t1 : {0.0, 1e-4, 0.1, 1.0, 10.0}) {
                    const double t = quadratic(a, b, c);
                    const bool may = root_may_come_before(a, b, c, t1);
                    if (t < t1) {
                        ++roots_before;
                        EXPECT_TRUE(may) << a << " " << b << " " << c << " before " << t1;
                    }
                    if (!may) ++screened_out;
                }
            }
        }
    }
    // The sweep holds both kinds, or it would show nothing.
    EXPECT_GT(roots_before, 50);
    EXPECT_GT(screened_out, 200);
}

TEST(rotate, and_rotateback_return_the_vector_they_started_from) {
    const vector3 v{0.3, -1.7, 2.2};
    for (double a : {0.0, 0.4, 2.5, -1.2}) {
        for (double b : {0.0, 0.3, -0.9}) {
            const auto u =
                rotateback(std::sin(a), std::cos(a), std::sin(b), std::cos(b),
                           rotate(std::sin(a), std::cos(a), std::sin(b), std::cos(b), v));
            EXPECT_NEAR(u.x, v.x, 1e-14);
            EXPECT_NEAR(u.y, v.y, 1e-14);
            EXPECT_NEAR(u.z, v.z, 1e-14);
        }
    }
    const auto same = rotate(0, 1, 0, 1, v);
    EXPECT_EQ(same.x, v.x);
    EXPECT_EQ(same.y, v.y);
    EXPECT_EQ(same.z, v.z);
    // The first axis is the direction a raised by b.
    const auto along = rotate(1, 0, 0, 1, {0, 3, 0});
    EXPECT_NEAR(along.x, 3, 1e-15);
    EXPECT_NEAR(along.y, 0, 1e-15);
}

class quartic_solver : public stroke_test {
  protected:
    // A body moving straight at the object from centre distance d0 with speed v and, along the
    // same line, acceleration a: D(t) = (d0 - v t - a t^2 / 2)^2.
    static double approach(double d0, double v, double a, double r, double acc, double t1) {
        const double p = d0, q = -v, h = -a / 2;
        return quartic(h * h, 2 * q * h, q * q + 2 * p * h, 2 * p * q, p * p, r, acc, t1,
                       std::fabs(v));
    }
};

TEST_F(quartic_solver, finds_the_first_contact_without_passing_it) {
    const double r = 0.1;
    const double contact = R() + r;
    struct {
        double d0, v, a;
    } const cases[] = {{2, 3, 0}, {2, 3, -1}, {5, 0.5, 2}, {1, 10, -5}, {contact + 1e-9, 1, 0}};
    for (const auto& c : cases) {
        const double gap = c.d0 - contact;
        // Solve gap = v t + a t^2 / 2 for the earliest positive t.
        const double expected =
            c.a == 0 ? gap / c.v : (-c.v + std::sqrt(c.v * c.v + 2 * c.a * gap)) / c.a;
        const double t = approach(c.d0, c.v, c.a, r, -std::fabs(c.a) - 1, 10);
        EXPECT_NEAR(t, expected, 1e-9) << c.d0 << " " << c.v << " " << c.a;
        EXPECT_LE(t, expected + 1e-12);
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(quartic_solver, bodies_in_contact_meet_at_once_when_closing_and_not_when_parting) {
    EXPECT_EQ(approach(R() + 0.1, 2, 0, 0.1, -1, 5), 0);
    EXPECT_GE(approach(R() + 0.1, -2, 0, 0.1, -1, 5), 5);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(quartic_solver, reports_a_start_overlap_and_meets_at_once_when_closing) {
    EXPECT_EQ(approach(R() + 0.1 - 1e-6, 2, 0, 0.1, -1, 5), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    const std::string heading =
        "Ball is overlapping with object at start of calculation by more than 1E-12 "
        "yards.\r\n\r\nPlease report this to Evan Tollery.\r\n\r\nOverlap is  ";
    const auto& shown = fake.messages[0].text;
    ASSERT_EQ(shown.substr(0, heading.size()), heading);
    EXPECT_NEAR(numeric_value(shown.substr(heading.size())), 1e-6, 1e-12);
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
}

TEST_F(quartic_solver, a_path_that_misses_gives_no_contact) {
    // Passing 1 yard to the side of the object at 3 yd/s: D(t) = (2 - 3t)^2 + 1.
    EXPECT_GE(quartic(0, 0, 9, -12, 5, 0.1, -1, 4, 3), 4);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(quartic_solver, a_distance_that_cannot_change_is_settled_at_once) {
    // Touching to a billionth of a yard and moving together: no contact, and no crawling.
    const double d0 = 2 * R() + 1e-9;
    EXPECT_EQ(quartic(0, 0, 0, 0, d0 * d0, R(), -10, 3, 0), 3);
    // Closing with no relative acceleration: at a millionth of a yard per second the gap closes
    // in a thousandth of a second, at a million times less never within the interval.
    EXPECT_NEAR(quartic(0, 0, 1e-12, -2e-6 * d0, d0 * d0, R(), 0, 3, 1e-6), 1e-3, 1e-9);
    EXPECT_GE(quartic(0, 0, 1e-24, -2e-12 * d0, d0 * d0, R(), 0, 3, 1e-12), 3);
    EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace tavelin
