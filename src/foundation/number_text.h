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
// 3.455 and two decimals).  A number that rounds to 0 has no minus sign.
std::string fixed_text(double x, int decimals);

// A number shown through a display mask, rounded as fixed_text rounds.  Before and after the
// point "0" is a digit always shown and "#" a digit shown only when it is not a leading or
// trailing zero ("0.0####": 1.5, 0.0, 1.23457; "#.####": .5); "E+00" or "E-00" after the digits
// gives the exponent form with its sign (always, or only when negative) and at least that many
// exponent digits ("0.00E+00": 5.00E-03).  Other characters are written as they stand
// (" 0.0000", "#.#### "), a minus sign just before the digits of a negative number unless all of
// them are 0.  A second section after ";" formats negative numbers, its own characters standing
// for the sign ("+0.000;-0.000").
std::string masked_text(double x, std::string_view mask);
// The same text appended to `out`, which keeps its room from one number to the next.
void append_masked_text(std::string& out, double x, std::string_view mask);

// The text of the mask "#.#### " appended to `out`, written without reading the mask: seconds as
// the stroke log shows the time of every event, up to four decimals and a blank (".25 ", "2. ").
void append_seconds_text(std::string& out, double t);

}  // namespace tavelin
