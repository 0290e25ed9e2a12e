/*
 * Checks the tables of the normal distribution, the chance of a hit worked out from them, and the
 * greatest distance shown on the gauge. The distribution is tabulated in hundredths of a standard
 * deviation, its inverse in thousandths of probability, and build_normal_inverse derives the
 * second from the first. hit_probability reads the distribution at the half width divided by
 * sigma. The tables live in the shared game state, which the fixture fills by starting the
 * program.
 */
#include "foundation/normal_tables.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class normal_tables_test : public testing::game_test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start_program({}));
        apply_game_options();
    }

    // Uses the program's own pi, so that the degrees in the tables below convert with the same
    // constant.
    static double radians(double degrees) { return degrees * gs.physics_constants.pi / 180; }
};

TEST_F(normal_tables_test, the_distribution_has_the_values_of_the_standard_normal) {
    const auto& tables = gs.normal_tables;
    struct phi_case {
        int k;
        double phi;
    };
    // k is a hundred times z: entry 196 holds the probability of staying below 1.96, which is
    // 0.9750.
    const phi_case cases[] = {{0, 0.5},
                              {12, 0.5477584260},
                              {100, 0.8413447461},
                              {196, 0.9750021049},
                              {-100, 0.1586552539},
                              {-196, 0.0249978951},
                              {300, 0.9986501020}};
    for (const auto& c : cases) EXPECT_NEAR(tables.cdf(c.k), c.phi, 1e-10) << "k " << c.k;
    EXPECT_NEAR(tables.cdf(500), 1, 1e-6);
    EXPECT_LT(tables.cdf(500), 1);
    EXPECT_NEAR(tables.cdf(-500), 0, 1e-6);
    // Strictly rising values give each probability at most one place in the table, which the
    // search for the inverse relies on. The loop starts at -499 because it looks one entry back.
    for (int k = -499; k <= 500; ++k) ASSERT_LT(tables.cdf(k - 1), tables.cdf(k)) << k;
}

TEST_F(normal_tables_test, the_inverse_gives_the_quantiles) {
    const auto& inverse = gs.normal_tables.normal_inverse;
    struct quantile_case {
        int n;
        double z;
    };
    // n counts thousandths, and z is interpolated between table entries rather than exact. For
    // 975, 0.975 lies 0.99643 of the way from Phi(1.95) to Phi(1.96), which gives 1.9599643.
    const quantile_case cases[] = {{1, -3.0902358331},  {250, -0.6744980986}, {500, 0},
                                   {750, 0.6744980986}, {975, 1.9599643345},  {999, 3.0902358331},
                                   {501, 0.0025066701}, {841, 0.9985823453}};
    for (const auto& c : cases) EXPECT_NEAR(inverse[c.n], c.z, 1e-7) << "n " << c.n;
    // Exact equality, so the lower half has to mirror the upper one bit for bit.
    for (int n = 1; n <= 499; ++n) ASSERT_EQ(inverse[n], -inverse[1000 - n]) << n;
}

TEST_F(normal_tables_test, the_inverse_walk_stops_on_a_probability_equal_to_a_table_value) {
    auto& cdf = gs.normal_tables.normal_cdf;
    // The array starts at k = -500, so k = 25 is element 525. The new value keeps the table
    // rising.
    cdf[500 + 25] = 0.6;  // between Phi(0.24) and Phi(0.26)
    build_normal_inverse();
    EXPECT_EQ(gs.normal_tables.normal_inverse[600], 0.25);
    // The lower half follows the changed upper entry, although the entry for k = -25 was left
    // alone.
    EXPECT_EQ(gs.normal_tables.normal_inverse[400], -0.25);
    EXPECT_NEAR(gs.normal_tables.normal_inverse[975], 1.9599643345, 1e-7);
}

TEST_F(normal_tables_test, hit_probability_reads_the_table_to_the_nearest_hundredth) {
    const auto& tables = gs.normal_tables;
    struct hit_case {
        double sigma, half_width_degrees;
        int entry;  // the table entry read: 100 x rounded halves to even
    };
    // 12.5 reads entry 12 (half up would read 13), 13.5 and 25.5 read 14 and 26 (truncation would
    // read 13 and 25), 12.7 reads 13 (truncation 12).
    const hit_case cases[] = {{4, 0.5, 12},  {1, 0.135, 14}, {1, 0.255, 26}, {1, 0.127, 13},
                              {1, 0.025, 2}, {1, 1, 100},    {2, 1, 50},     {0.5, 2.4, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.half_width_degrees) + " / " +
                     ::testing::PrintToString(c.sigma));
        // Twice the area between the centre and the entry, since a shot can miss on either side.
        // For 0.5 degrees at sigma 4 the quotient 0.125 gives entry 12.
        EXPECT_EQ(hit_probability(c.sigma, 10, radians(c.half_width_degrees)),
                  2 * (tables.cdf(c.entry) - 0.5));
    }
    EXPECT_NEAR(hit_probability(1, 10, radians(1)), 0.6827, 1e-4);
    EXPECT_NEAR(hit_probability(2, 10, radians(1)), 0.3829, 1e-4);
}

TEST_F(normal_tables_test, hit_probability_at_its_limits) {
    const auto& tables = gs.normal_tables;
    const double R = gs.equipment_dimensions.ball_radius;
    // Seven standard deviations lie beyond the table, so the last entry is used, as for five; the
    // result stays just below 1.
    EXPECT_EQ(hit_probability(1, 10, radians(7)), 2 * tables.cdf(500) - 1);
    EXPECT_EQ(hit_probability(1, 10, radians(5)), 2 * tables.cdf(500) - 1);
    EXPECT_NEAR(hit_probability(1, 10, radians(7)), 1, 1e-6);
    // Without any spread, or with the ball no farther away than its radius, the hit is certain
    // whatever the table says.
    EXPECT_EQ(hit_probability(0, 10, radians(1)), 1);
    EXPECT_EQ(hit_probability(-1, 10, radians(1)), 1);
    EXPECT_EQ(hit_probability(1, R, radians(1)), 1);
    EXPECT_EQ(hit_probability(1, R / 2, radians(1)), 1);
    EXPECT_EQ(hit_probability(1, 10, 0), 0);
    // A negative half width gives 0. Read from the table, -1 degree would give a negative chance
    // of about -0.68.
    EXPECT_EQ(hit_probability(1, 10, -radians(1)), 0);
    EXPECT_EQ(hit_probability(1, 10, -radians(20)), 0);
}

TEST_F(normal_tables_test, the_maximum_distance_follows_the_friction) {
    struct friction_case {
        double mu_sliding, mu_rolling;
        int max_distance;
    };
    const friction_case cases[] = {
        {0.481337, 0.064178, 94},  // the default lawn: 94.03
        {0.4, 0.05, 120},          // a faster lawn: 119.84
        {0.6, 0.1, 62},            // a slower one: 62.06
        {0.481337, 0.08, 78},      // 77.55
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max_distance);
        gs.lawn_friction.mu_sliding = c.mu_sliding;
        gs.lawn_friction.mu_rolling = c.mu_rolling;
        update_max_distance_gauge();
        EXPECT_EQ(gs.lawn_friction.max_hit_distance, c.max_distance);
        EXPECT_EQ(tvln_f1.Gauge1[0].max, c.max_distance);
    }
}

TEST_F(normal_tables_test, a_frictionless_lawn_keeps_the_gauge_a_whole_number) {
    // Without rolling friction the distance has no finite limit, and converting an infinite value
    // to int is undefined. The gauge must still receive a large whole number.
    gs.lawn_friction.mu_rolling = 0;
    update_max_distance_gauge();
    EXPECT_GT(tvln_f1.Gauge1[0].max, 1000000);
}

}  // namespace
}  // namespace tavelin
