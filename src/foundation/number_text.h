#pragma once
// The two forms in which the program writes numbers as text, and its reader of numbers from text.
// None of them depends on the user's locale: the decimal separator is always ".".

#include <optional>
#include <string>
#include <string_view>

namespace tavelin {

// The sign-reserving form: a blank before a number that is not negative, a minus sign otherwise,
// no zero before the decimal point of a number between -1 and 1, at most 15 significant digits,
// and exponent form ("1E-05", "1E+15") outside 1E-5 <= |x| < 1E15.  -0 is written " 0".
std::string number_text(double x);

// Plain decimal text, as written into controls: no leading blank, a zero before the point of a
// number between -1 and 1 ("0.5", "-0.25"), otherwise as number_text.
std::string plain_number_text(double x);

// The numeric value at the start of a text: blanks and tabs skipped, an optional sign, digits
// with at most one decimal point and an optional exponent.  A text with no number reads 0.
double numeric_value(std::string_view text);

// The same reading, with nothing for a text that has no number at its start.
std::optional<double> leading_number(std::string_view text);

// Rounds to the nearest whole number, halves to even (the rounding of the program's integer
// conversions).
long round_half_even(double x);

// Fixed-point text with the given number of decimals, as the format "0.00" writes it: the
// number taken to 15 significant digits, then rounded with halves away from zero ("3.46" for
// 3.455 and two decimals).
std::string fixed_text(double x, int decimals);

}  // namespace tavelin
