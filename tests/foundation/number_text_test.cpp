/*
 * Checks how numbers are turned into text and read back, and how they are rounded. The text forms
 * start from 15 significant digits and not from the exact binary value, so halves are decided as a
 * reader of the decimal digits expects. Since that is easy to get subtly wrong, fixed_text is
 * compared with a second, purely textual calculation over a sweep, and append_seconds_text with
 * the general masked_text. The last tests keep a minus sign away from numbers that show as zero.
 */
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace tavelin {
namespace {

// The sign-reserving form puts a blank where a minus would stand and drops the zero before the
// point; the plain form does neither.
struct number_case {
    double value;
    const char* sign_reserving;
    const char* plain;
};

TEST(number_forms, write_both_forms) {
    // Fifteen digits are kept, so 0.1 + 0.2 comes out as .3. The exponent form begins at 1E+15 and
    // below 0.0001: 0.0001 is still written out, 0.00001 becomes 1E-05.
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
    // Reading stops at the first character that cannot continue the number, and text without a
    // number gives 0. An "e" without digits after it is left out, so "3e" is 3. Too large a number
    // gives HUGE_VAL, too small a one 0.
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
    // These values have at most 15 significant digits, so the text loses nothing.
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
    // Halves go away from zero here, unlike in round_half_even: 123456.5 becomes 123457. A carry
    // may add a digit, as from 9.95 to 10.0.
    const fixed_case cases[] = {
        {3.455, 2, "3.46"},  // 3.4549999... in binary: the 15 digits decide
        {3.454, 2, "3.45"},
        {12.3, 1, "12.3"},
        {12.25, 1, "12.3"},
        {9.95, 1, "10.0"},
        {9.96, 1, "10.0"},
        {0.005, 2, "0.01"},
        {0.004, 2, "0.00"},
        {0.0001, 2, "0.00"},
        {0, 2, "0.00"},
        {15, 1, "15.0"},
        {-2.345, 2, "-2.35"},
        {-0.001, 2, "0.00"},
        {123456.5, 0, "123457"},
        {1e20, 2, "100000000000000000000.00"},
        {2.675, 2, "2.68"},
        {0.125, 2, "0.13"},
        {999999999.995, 2, "1000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed_text(c.value, c.decimals), c.text) << c.value;
}

// The digits of x taken to 15 significant digits and then to the decimals, worked out on the
// text of the 15 digits.
std::string reference_fixed_text(double x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    // One digit before the point and fourteen after it make the fifteen; the point itself is
    // skipped. The sign was taken off by fabs and returns at the end.
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    // The exponent's sign stands at index 17, behind the digit, the point, fourteen digits and the
    // "e". One more than the exponent is the number of digits before the point: 12.3 is 1.23e+01
    // and gives 2.
    const int point = std::atoi(buffer + 17) + 1;
    // Digits before the point and the decimals, the 15 digits padded with zeros on both sides.
    const int lead = std::max(0, 1 - point);
    // Numbers below one need zeros in front. For 0.005 the point is at -2, so three zeros are
    // added and one whole digit results.
    digits.insert(0, static_cast<std::size_t>(lead), '0');
    const int whole = point + lead;
    // Makes sure the digit after the last decimal exists, since it decides the rounding. 1e20 with
    // two decimals needs 24 digits, more than the fifteen at hand.
    digits.resize(static_cast<std::size_t>(std::max<int>(digits.size(), whole + decimals + 1)),
                  '0');
    std::string kept = digits.substr(0, static_cast<std::size_t>(whole + decimals));
    // With 0.005 and two decimals, "000" is kept and the next digit is 5, so the result is "001",
    // that is 0.01.
    if (digits[static_cast<std::size_t>(whole + decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // Nines become zeros while the carry moves left. If it runs off the front, a new 1 is
        // inserted: 9.96 to one decimal goes from "99" to "00" to "100", that is 10.0.
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else
            kept.insert(0, "1");
    }
    // Counted from the end, so a digit inserted at the front falls into the whole part.
    const std::size_t point_at = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, point_at);
    while (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    if (decimals > 0) text += "." + kept.substr(point_at);
    // The minus returns only if a digit other than zero is left, so -0.001 to two decimals is
    // 0.00.
    if (x < 0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return text;
}

TEST(number_forms, fixed_text_agrees_with_the_fifteen_digits_over_a_sweep) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
        for (int i = -3000; i <= 3000; ++i) {
            // The first two steps land on halves of the third and second decimal; the others cover
            // tiny numbers and numbers up to about 37 million.
            for (const double x : {i * 0.0005, i * 0.05 + 0.005, i * 1.7e-7, i * 12345.678}) {
                ASSERT_EQ(fixed_text(x, decimals), reference_fixed_text(x, decimals))
                    << x << " " << decimals;
            }
        }
    }
}

TEST(number_forms, masked_text_shows_each_mask_of_the_windows) {
    struct mask_case {
        double value;
        const char* mask;
        const char* text;
    };
    // A carry can reach the exponent: 0.009999 would be 10.00E-03 and becomes 1.00E-02. "E-" shows
    // a sign for negative exponents alone, where "E+" shows both. Literal characters come before
    // the minus sign, and zero takes the section for positive numbers.
    const mask_case cases[] = {
        // Fixed decimals, rounded as fixed_text rounds.
        {2.5, "0.00", "2.50"},
        {0.2, "0.000", "0.200"},
        {3.14159265, "0.0000", "3.1416"},
        {12.345678, "0.00000", "12.34568"},
        {0.0000005, "0.000000", "0.000001"},
        {-1.5, "0.00", "-1.50"},
        // Up to five decimals, trailing zeros dropped after the first.
        {1.5, "0.0####", "1.5"},
        {0, "0.0####", "0.0"},
        {1.234567, "0.0####", "1.23457"},
        {-0.25, "0.0####", "-0.25"},
        {100, "0.0####", "100.0"},
        {0.000004, "0.0####", "0.0"},
        {0.999999, "0.0####", "1.0"},
        // Exponent form: two decimals and a signed exponent of two digits or more.
        {0.005, "0.00E+00", "5.00E-03"},
        {0.0012345, "0.00E+00", "1.23E-03"},
        {0.009999, "0.00E+00", "1.00E-02"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0, "0.00E+00", "0.00E+00"},
        {1e-123, "0.00E+00", "1.00E-123"},
        {-0.005, "0.00E+00", "-5.00E-03"},
        {0.005, "0.00E-00", "5.00E-03"},
        {500, "0.00E-00", "5.00E02"},
        // Literal characters around the digits.
        {12.5, " 0.0000", " 12.5000"},
        {100, " 0.0000", " 100.0000"},
        {-3, " 0.0000", " -3.0000"},
        // No whole digit before the point, at most four decimals, a blank after.
        {1.2345, "#.#### ", "1.2345 "},
        {0.5, "#.#### ", ".5 "},
        {2, "#.#### ", "2. "},
        {0.00004, "#.#### ", ". "},
        {1.23456, "#.####", "1.2346"},
        // A section for negative numbers.
        {1.25, "+0.000;-0.000", "+1.250"},
        {-1.25, "+0.000;-0.000", "-1.250"},
        {0, "+0.000;-0.000", "+0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masked_text(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

// The stroke log's seconds, written without reading their mask, read as the mask writes them:
// on and beside every half of the fourth decimal (where the 15 digits decide the rounding), up
// to and beyond the range of the short way, and for numbers that are negative or not finite.
TEST(number_forms, seconds_are_written_as_their_mask_writes_them) {
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> values{0,    -0.0,      9.99995, 12.34565, 99999.99994, 99999.99995, 1e5,
                               1e20, 123456.78, -1.5,    -0.00001, infinity,    std::nan("")};
    // Runs from 0 to 2 in halves of the fourth decimal, so every second value is a tie, and
    // nextafter adds the closest double on either side.
    for (int i = 0; i <= 40000; ++i) {
        const double t = i * 0.00005;
        values.insert(values.end(), {t, std::nextafter(t, 0.0), std::nextafter(t, 3.0)});
    }
    // Spreads values over the range up to about 99968, just short of the 1e5 listed above.
    for (int i = 0; i < 3000; ++i) values.push_back(i * 33.3337);
    for (const double t : values) {
        // The text already present must survive, because the seconds are appended to it.
        std::string text = " (";
        append_seconds_text(text, t);
        ASSERT_EQ(text, " (" + masked_text(t, "#.#### ")) << t;
    }
}

TEST(number_forms, a_negative_number_shown_as_zero_has_no_minus_sign) {
    for (const char* mask : {"0.00", "0.0####", "0.00E+00", " 0.0000", "#.#### ", "0.000000"})
        EXPECT_EQ(masked_text(-0.0, mask), masked_text(0.0, mask)) << mask;
    // The exponent mask is missing here because it has room for so small a number: -0.0000001 is
    // not zero there and keeps its minus sign.
    for (const char* mask : {"0.00", "0.0####", " 0.0000", "#.#### ", "0.000000"})
        EXPECT_EQ(masked_text(-0.0000001, mask), masked_text(0.0, mask)) << mask;
    EXPECT_EQ(masked_text(-0.0000001, "0.00E+00"), "-1.00E-07");
    EXPECT_EQ(fixed_text(-0.0, 1), "0.0");
}

}  // namespace
}  // namespace tavelin
