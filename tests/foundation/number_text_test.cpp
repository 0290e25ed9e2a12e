#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavelin {
namespace {

struct number_case {
    double value;
    const char* sign_reserving;
    const char* plain;
};

TEST(number_forms, write_both_forms) {
    for (const auto& c :
         {number_case{0, " 0", "0"}, number_case{-0.0, " 0", "0"}, number_case{12, " 12", "12"},
          number_case{-3, "-3", "-3"}, number_case{0.5, " .5", "0.5"},
          number_case{-0.5, "-.5", "-0.5"}, number_case{10.25, " 10.25", "10.25"},
          number_case{0.481337, " .481337", "0.481337"}, number_case{0.0001, " .0001", "0.0001"},
          number_case{0.00001, " 1E-05", "1E-05"}, number_case{-0.000012, "-1.2E-05", "-1.2E-05"},
          number_case{1.0 / 3, " .333333333333333", "0.333333333333333"},
          number_case{2.0 / 3, " .666666666666667", "0.666666666666667"},
          number_case{123456789012345, " 123456789012345", "123456789012345"},
          number_case{1e15, " 1E+15", "1E+15"}, number_case{-2.5e20, "-2.5E+20", "-2.5E+20"},
          number_case{0.1 + 0.2, " .3", "0.3"}}) {
        EXPECT_EQ(number_text(c.value), c.sign_reserving) << c.plain;
        EXPECT_EQ(plain_number_text(c.value), c.plain);
    }
}

struct reading_case {
    const char* text;
    double value;
};

TEST(number_reader, reads_the_leading_number) {
    for (const auto& c :
         {reading_case{"", 0}, reading_case{"abc", 0}, reading_case{" 10 ", 10},
          reading_case{"-1.5 0 ", -1.5}, reading_case{" .481337 ", 0.481337},
          reading_case{"-.5", -0.5}, reading_case{"+7", 7}, reading_case{"12hours", 12},
          reading_case{"1E-05", 1e-05}, reading_case{"2.5e3x", 2500}, reading_case{"3e", 3},
          reading_case{"1.2.3", 1.2}, reading_case{"-", 0}, reading_case{".", 0},
          reading_case{"\t42", 42}, reading_case{"1e999", HUGE_VAL}, reading_case{"1e-999", 0}}) {
        EXPECT_DOUBLE_EQ(numeric_value(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(number_forms, round_trip_through_the_reader) {
    for (double x : {0.064178, -2.5, 24.0, 0.142857142857143, 94.0, 1e-7}) {
        EXPECT_DOUBLE_EQ(numeric_value(number_text(x)), x);
        EXPECT_DOUBLE_EQ(numeric_value(plain_number_text(x)), x);
    }
}

TEST(rounding, halves_go_to_even) {
    EXPECT_EQ(round_half_even(0.5), 0);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(-2.5), -2);
    EXPECT_EQ(round_half_even(2.6), 3);
}

TEST(number_forms, fixed_text_rounds_the_decimal_digits_half_away_from_zero) {
    struct fixed_case {
        double value;
        int decimals;
        const char* text;
    };
    const fixed_case cases[] = {
        {3.455, 2, "3.46"},  // 3.4549999... in binary: the 15 digits decide
        {3.454, 2, "3.45"},      {12.3, 1, "12.3"},
        {12.25, 1, "12.3"},      {9.95, 1, "10.0"},
        {9.96, 1, "10.0"},       {0.005, 2, "0.01"},
        {0.004, 2, "0.00"},      {0.0001, 2, "0.00"},
        {0, 2, "0.00"},          {15, 1, "15.0"},
        {-2.345, 2, "-2.35"},    {-0.001, 2, "0.00"},
        {123456.5, 0, "123457"}, {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed_text(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace tavelin
