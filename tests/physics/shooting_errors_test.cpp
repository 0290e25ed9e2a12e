/*
 * Checks how apply_shooting_errors alters a stroke's strength and direction in place, and what
 * distance_to_speed returns. The error tests queue chosen uniform numbers in fake.random_numbers,
 * make the call, then compare the stroke and gs.shooting_errors with deviates from
 * gs.normal_tables. An imperfect stroke takes two numbers, the strength's first and the
 * direction's second, so the order in the queue matters.
 */
#include "physics/shooting_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/distance_to_speed.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

class shooting_errors_model : public testing::stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        gs.display_settings.perfect_shooting = 0;
    }
    // The uniform number that draws the deviate of index i, 1..999.
    static double drawing(int i) { return (i - 0.5) / 999; }
    static double deviate(int i) { return gs.normal_tables.normal_inverse[i]; }
};

using std::numbers::pi;

TEST_F(shooting_errors_model, perfect_shooting_changes_nothing_and_keeps_the_last_errors) {
    gs.display_settings.perfect_shooting = 1;
    gs.shooting_errors = {1.5, -2.5};
    // Queued only to show that neither number is drawn: both must still be there at the end.
    fake.random_numbers = {drawing(975), drawing(25)};
    double strength = 20, direction = 1;
    apply_shooting_errors(strength, direction, 24);
    EXPECT_EQ(strength, 20);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(gs.shooting_errors.direction_error, 1.5);
    EXPECT_EQ(gs.shooting_errors.strength_error, -2.5);
    EXPECT_EQ(fake.random_numbers.size(), 2u);
}

TEST_F(shooting_errors_model, both_errors_grow_with_the_handicap_and_the_lawn_speed) {
    struct error_case {
        double handicap;
        int basis;
        double lawn_speed;
        double strength_sd;   // percent
        double direction_sd;  // degrees
    };
    // The strength figures equal handicap + 4, times the square of lawn_speed / 10: 24 gives 28,
    // and a speed of 14 multiplies that by 1.4 * 1.4 = 1.96. The direction figure does not change
    // with the lawn.
    const error_case cases[] = {
        {-3, full_game_basis, 10, 1, 0.53},
        {24, full_game_basis, 10, 28, 4.28},
        {24, full_game_basis, 14, 28 * 1.96, 4.28},
        {0, full_game_basis, 10, 4, 0.95},  // row 6, a 50% distance of 9 yards
        {0, golf_basis, 10, 4, 0.53},       // row 0, as the full game's -3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handicap);
        gs.game_options.handicap_basis = c.basis;
        for (int k = 0; k <= 10; ++k)
            gs.handicap_tables.handicap_values[golf_basis][static_cast<std::size_t>(k)] = k;
        gs.lawn_friction.lawn_speed = c.lawn_speed;
        fake.random_numbers = {drawing(975), drawing(159)};
        double strength = 20, direction = 1;
        apply_shooting_errors(strength, direction, c.handicap);
        EXPECT_TRUE(fake.random_numbers.empty());
        const auto& errors = gs.shooting_errors;
        EXPECT_NEAR(errors.strength_error, c.strength_sd * deviate(975), 1e-9);
        EXPECT_NEAR(strength, 20 * (1 + errors.strength_error / 100), 1e-12);
        // Dividing by the deviate recovers the standard deviation, which the cases above give to
        // two decimals.
        EXPECT_NEAR(errors.direction_error / deviate(159), c.direction_sd, 0.005);
        EXPECT_NEAR(direction, 1 + errors.direction_error * pi / 180, 1e-12);
    }
}

TEST_F(shooting_errors_model, the_direction_stays_within_one_turn_and_a_zero_strength_stays_zero) {
    fake.random_numbers = {drawing(999), drawing(999)};
    // A positive error carries this direction past 2 pi, so a full turn must come off; the bound
    // of 0.5 rad leaves room for the error itself.
    double strength = 0, direction = 2 * pi - 1e-4;
    apply_shooting_errors(strength, direction, 24);
    EXPECT_EQ(strength, 0);
    EXPECT_GT(direction, 0);
    EXPECT_LT(direction, 0.5);
    EXPECT_GT(gs.shooting_errors.direction_error, 0);
}

// On a 14-second lawn a handicap of 24 can draw an error of 170% short: the ball is not struck,
// rather than struck a negative distance, whose speed would have no square root.
TEST_F(shooting_errors_model, an_error_shorter_than_the_whole_strength_leaves_a_weak_stroke) {
    gs.lawn_friction.lawn_speed = 14;
    // Deviate 500 is zero. The strength's spread is 28 * 1.96 = 54.88%, so any deviate below about
    // -1.82 takes off more than the whole stroke.
    fake.random_numbers = {drawing(1), drawing(500)};
    double strength = 20, direction = 1;
    apply_shooting_errors(strength, direction, 24);
    EXPECT_NEAR(gs.shooting_errors.strength_error, 28 * 1.96 * deviate(1), 1e-9);
    EXPECT_LT(gs.shooting_errors.strength_error, -100);
    EXPECT_DOUBLE_EQ(strength, 0.2);
    EXPECT_GT(distance_to_speed(strength), 0);
}

TEST_F(shooting_errors_model, a_handicap_the_table_does_not_hold_takes_the_nearest_row) {
    // Both calls get the same pair of numbers, so their direction errors can differ only through
    // the row chosen.
    fake.random_numbers = {drawing(500), drawing(159), drawing(500), drawing(159)};
    double strength = 20, direction = 1;
    apply_shooting_errors(strength, direction, 23.5);
    const double unlisted = gs.shooting_errors.direction_error;
    apply_shooting_errors(strength, direction, 24);
    EXPECT_EQ(unlisted, gs.shooting_errors.direction_error);
    EXPECT_EQ(gs.shooting_errors.strength_error, 0);
}

TEST_F(shooting_errors_model, distance_to_speed_matches_the_default_lawn) {
    EXPECT_EQ(distance_to_speed(0), 0);
    EXPECT_NEAR(distance_to_speed(35), 9.15, 0.005);
    EXPECT_NEAR(distance_to_speed(10), 4.89, 0.005);
    EXPECT_NEAR(distance_to_speed(1), 1.55, 0.005);
}

}  // namespace
}  // namespace tavelin
