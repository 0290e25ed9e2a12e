/*
 * Checks the split-shot calculation both ways: split_shot_forward turns a strength, ratio, swing
 * angle and line into each ball's distance and bearing, and split_shot_reverse works back from
 * those to the stroke. Two helpers gather the output arguments into structs that the tests
 * compare. gs.split_methodology chooses the model and must be set before the call; a test that
 * does not set it runs with what the fixture's set-up leaves. Angles are passed in radians.
 */
#include "physics/split_shot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/angles.h"
#include "stroke_fixture.h"
#include "support/degree.h"

namespace tavelin {
namespace {

using testing::degree;

struct outcome {
    double striker_distance = 0, striker_bearing = 0, croqueted_distance = 0, croqueted_bearing = 0;
};

outcome forward(double strength, double ratio, double angle, double line) {
    outcome o;
    split_shot_forward(strength, ratio, angle, line, o.striker_distance, o.striker_bearing,
                       o.croqueted_distance, o.croqueted_bearing);
    return o;
}

// The -1 values mark what a call has not written, which the refusal test relies on.
struct stroke {
    double strength = -1, swing = -1, ratio = -1;
    bool feasible = false;
};

// Takes both distances and then both bearings, whereas the forward call pairs each ball's distance
// with its bearing. All are doubles, so a swapped pair would still compile.
stroke reverse(double striker_distance, double croqueted_distance, double striker_bearing,
               double croqueted_bearing) {
    stroke s;
    split_shot_reverse(striker_distance, croqueted_distance, striker_bearing, croqueted_bearing,
                       s.strength, s.swing, s.ratio, s.feasible);
    return s;
}

// The deflection of the striker's ball from the line, in degree within half a turn.
double deflection(const outcome& o, double line) {
    // Positive when the striker's ball leaves at a greater bearing than the line. The difference
    // is taken round the circle, so 278.7 degrees from a line of 0 reads as -81.3.
    return angle_difference(line, o.striker_bearing) / degree;
}

class split_shot : public testing::stroke_test {};

TEST_F(split_shot, a_straight_stroke_splits_the_strength_by_the_ratio_in_both_models) {
    for (int model : {0, 1, 2}) {
        gs.split_methodology = model;
        const outcome o = forward(20, 4, 0, 1.0);
        // The croqueted ball takes ratio / (ratio + 1) of the strength: 4 / 5 of 20 is 16, leaving
        // 4 for the striker's ball.
        EXPECT_DOUBLE_EQ(o.croqueted_distance, 16) << model;
        EXPECT_DOUBLE_EQ(o.striker_distance, 4) << model;
        EXPECT_DOUBLE_EQ(o.striker_bearing, 1.0) << model;
        EXPECT_DOUBLE_EQ(o.croqueted_bearing, 1.0) << model;
    }
}

TEST_F(split_shot, the_simple_model_doubles_small_swings_and_stops_at_a_right_angle) {
    struct swing_case {
        double angle, deflection;
    };
    // Past 40 degrees the expected deflection grows by a fifth of the extra swing: 60 gives 80 +
    // (60 - 40) / 5 = 84, and 90 gives 90.
    const swing_case cases[] = {{30, 60}, {-60, -84}, {40, 80}, {90, 90}, {-90, -90}};
    for (const auto& c : cases) {
        const double line = 3.0;
        const outcome o = forward(20, 4, c.angle * degree, line);
        EXPECT_NEAR(deflection(o, line), c.deflection, 1e-9) << c.angle;
        EXPECT_NEAR(o.croqueted_distance, std::fabs(std::cos(c.angle * degree)) * 16, 1e-9);
        EXPECT_NEAR(o.striker_distance + o.croqueted_distance, 20, 1e-12);
    }
    // The croqueted ball's straight share of 16 shrinks to 16 * cos 30 = 13.86, and the striker's
    // ball gets the rest of the 20.
    const outcome thirty = forward(20, 4, 30 * degree, 0);
    EXPECT_NEAR(thirty.croqueted_distance, 13.86, 0.005);
    EXPECT_NEAR(thirty.striker_distance, 6.14, 0.005);
    EXPECT_LT(forward(20, 4, 90 * degree, 0).croqueted_distance, 1e-12);
}

TEST_F(split_shot, the_exponent_model_aims_the_sum_of_the_travels_along_the_swing) {
    gs.split_methodology = 1;
    const outcome ten = forward(20, 4, 10 * degree, 0);
    EXPECT_NEAR(ten.croqueted_distance, 15.76, 0.005);
    EXPECT_NEAR(ten.striker_distance, 4.24, 0.005);
    EXPECT_NEAR(deflection(ten, 0), 51.7, 0.05);
    const outcome thirty = forward(20, 4, 30 * degree, 0);
    // The same distance as in the simple model at this swing; only the deflection differs, 81.3
    // degrees against 60.
    EXPECT_NEAR(thirty.croqueted_distance, 13.86, 0.005);
    EXPECT_NEAR(deflection(thirty, 0), 81.3, 0.05);
    const outcome left = forward(20, 4, -30 * degree, 0);
    EXPECT_NEAR(deflection(left, 0), -81.3, 0.05);
    // A stroke of no strength leaves the striker's ball on the line.
    const outcome none = forward(0, 4, 0, 2.0);
    EXPECT_EQ(none.striker_bearing, 2.0);
}

TEST_F(split_shot, the_reverse_gives_back_the_stroke_of_an_outcome) {
    for (int model : {0, 1}) {
        gs.split_methodology = model;
        for (double angle : {0.0, 10.0, 30.0, -25.0, 60.0}) {
            SCOPED_TRACE(std::to_string(model) + " " + std::to_string(angle));
            const double line = 0.5;
            const outcome o = forward(20, 4, angle * degree, line);
            const stroke s = reverse(o.striker_distance, o.croqueted_distance, o.striker_bearing,
                                     o.croqueted_bearing);
            EXPECT_TRUE(s.feasible);
            // At 30 degrees, for instance, 6.14 + 13.86 gives the strength of 20; 13.86 / cos 30 =
            // 16 then leaves 4, so the ratio is 16 / 4 = 4.
            EXPECT_NEAR(s.strength, 20, 1e-9);
            EXPECT_NEAR(s.ratio, 4, 1e-9);
            double swing = s.swing - line;
            if (swing > std::numbers::pi) swing -= 2 * std::numbers::pi;
            EXPECT_NEAR(swing / degree, angle, 1e-9);
        }
    }
}

TEST_F(split_shot, the_reverse_refuses_what_no_ratio_from_1_to_10_can_play) {
    EXPECT_FALSE(reverse(5, 0, 0, 0).feasible);  // the croqueted ball is not to move
    // The balls would part by more than a right angle, the widest deflection the simple model's
    // cases reach.
    const stroke square = reverse(5, 5, 95 * degree, 0);
    EXPECT_FALSE(square.feasible);
    EXPECT_EQ(square.strength, -1);  // nothing written
    EXPECT_EQ(square.ratio, -1);
    EXPECT_FALSE(reverse(1, 10.5, 0, 0).feasible);
    EXPECT_FALSE(reverse(0, 5, 0, 0).feasible);  // would need an infinite ratio

    const stroke full_roll = reverse(7, 7, 1, 1);
    EXPECT_TRUE(full_roll.feasible);
    EXPECT_EQ(full_roll.ratio, 1);
    // Straight stop shots and full rolls of any strength come back feasible, whatever the
    // rounding of their ratio.
    for (double strength = 0.1; strength < 94; strength *= 1.37) {
        // Ratio 10 is the upper limit and leaves the striker's ball 1 / 11 of the strength, so a
        // quotient that rounds to just above 10 must still be accepted.
        const outcome stop = forward(strength, 10, 0, 2.5);
        EXPECT_TRUE(reverse(stop.striker_distance, stop.croqueted_distance, stop.striker_bearing,
                            stop.croqueted_bearing)
                        .feasible)
            << strength;
        const outcome roll = forward(strength, 1, 0, 2.5);
        EXPECT_TRUE(reverse(roll.striker_distance, roll.croqueted_distance, roll.striker_bearing,
                            roll.croqueted_bearing)
                        .feasible)
            << strength;
    }
}

TEST_F(split_shot, a_wide_divergence_swings_to_its_own_side_in_both_models) {
    for (int model : {0, 1}) {
        gs.split_methodology = model;
        const stroke left = reverse(5, 10, -85 * degree, 0);
        const stroke right = reverse(5, 10, 85 * degree, 0);
        // With the line at 0, the sign of the swing is its side. An unwritten swing would be -1,
        // so the right-hand and mirror checks are what show that a value came back.
        EXPECT_LT(left.swing, 0) << model;
        EXPECT_GT(right.swing, 0) << model;
        EXPECT_NEAR(left.swing, -right.swing, 1e-12) << model;
    }
}

}  // namespace
}  // namespace tavelin
