#pragma once
// The layouts in which the saved texts write their values, and the strict readers of the values
// they hold.  Every layout writes a value that needs more room than it gives in full.

#include <optional>
#include <string>
#include <string_view>

namespace tavelin {

// Ln and Rn: padded with blanks on the right or on the left to width characters.
std::string left_aligned(std::string_view text, std::size_t width);
std::string right_aligned(std::string_view text, std::size_t width);

// Columns first .. first + width - 1 of a line (counted from 1, in characters), as many of them
// as the line holds, pointing into it.
std::string_view character_columns(std::string_view line, std::size_t first, std::size_t width);
std::string_view character_columns(std::string&&, std::size_t, std::size_t) = delete;

// int: a whole number, "-" before a negative one.
std::string whole_text(long long value);
// sint: a whole number with a leading blank where a negative one has its "-".
std::string signed_whole_text(long long value);

// real: the shortest form with up to 15 significant digits, no zero before the point (".5",
// "-.5", "12.25", "0").
std::string real_text(double value);

// Da.d: at least a integer digits with leading zeros, exactly d decimals, "-" in front of a
// negative value.  A value that rounds to zero is written without the "-".
std::string fixed_text(double value, int integer_digits, int decimals);

// pos: 20 characters for the lawn's coordinates, D2.17 when not negative, "-" with one integer
// digit and 17 decimals otherwise.
std::string coordinate_text(double value);

// A whole number standing alone between blanks: an optional "-" and digits, nothing else.
std::optional<long long> whole_value(std::string_view text);

// A real number standing alone between blanks: optional "-", digits with at most one point, an
// optional exponent; finite.
std::optional<double> real_value(std::string_view text);

// The text without its leading and trailing blanks.
std::string_view trimmed_blanks(std::string_view text);

}  // namespace tavelin
