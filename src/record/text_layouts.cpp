/*
 * Writes numbers and texts in the fixed layouts of the saved texts and reads such values back
 * strictly. The layouts with fixed decimals share padded_digits, which sees only a magnitude, so
 * its callers settle the sign afterwards from the digits actually written. The two number readers
 * trim blanks, check the whole spelling and only then convert, giving nullopt for whatever does
 * not fit.
 */
#include "record/text_layouts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "foundation/number_text.h"
#include "foundation/text_file.h"

namespace tavelin {

namespace {

// The digits of a value that is not negative, with exactly `decimals` decimals and at least
// `integer_digits` digits before the point.
std::string padded_digits(double magnitude, int integer_digits, int decimals) {
    // The largest double has 309 digits before the point; with the point and the 17 decimals of
    // coordinate_text that makes 327 characters, which fit.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    std::string digits(buffer.data(), result.ptr);
    std::size_t point = digits.find('.');
    // Without decimals there is no point, and the whole text counts as integer digits. For 3.5
    // with two integer digits and one decimal, point is 1 and one zero goes in front: "03.5".
    if (point == std::string::npos) point = digits.size();
    const auto wanted = static_cast<std::size_t>(integer_digits);
    if (point < wanted) digits.insert(0, wanted - point, '0');
    return digits;
}

// Judges the digits as written, not the value: -0.004 with two decimals leaves "0.00", which must
// not get a "-".
bool rounds_to_zero(const std::string& digits) {
    return digits.find_first_not_of("0.") == std::string::npos;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point and at least one digit, then an optional exponent.
bool is_real_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    bool any_digit = false;
    while (i < text.size() && is_digit(text[i])) ++i, any_digit = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, any_digit = true;
    }
    // ".5" and "5." pass; a lone "." or "-" is refused here.
    if (!any_digit) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        if (i == exponent) return false;
    }
    return i == text.size();
}

}  // namespace

std::string left_aligned(std::string_view text, std::size_t width) {
    std::string padded(text);
    const std::size_t length = character_count(text);
    // The length is in characters, not bytes. The test also keeps the unsigned subtraction from
    // wrapping when the text is longer than the width.
    if (length < width) padded.append(width - length, ' ');
    return padded;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    std::string padded(text);
    const std::size_t length = character_count(text);
    if (length < width) padded.insert(0, width - length, ' ');
    return padded;
}

std::string_view character_columns(std::string_view line, std::size_t first, std::size_t width) {
    // For column 0, first - 1 would wrap. With first 4 and width 3, three characters are skipped
    // and the next three returned.
    if (first == 0) return {};
    const std::size_t skipped = first_characters(line, first - 1).size();
    return first_characters(line.substr(skipped), width);
}

std::string whole_text(long long value) {
    return std::to_string(value);
}

std::string signed_whole_text(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string real_text(double value) {
    std::string text = number_text(value);
    if (text[0] == ' ') text.erase(0, 1);
    return text;
}

std::string fixed_text(double value, int integer_digits, int decimals) {
    const std::string digits = padded_digits(std::fabs(value), integer_digits, decimals);
    return value < 0 && !rounds_to_zero(digits) ? "-" + digits : digits;
}

// Both forms fill 20 characters: 3.5 gives "03." and -3.5 gives "-3.", each with 17 decimals. A
// negative value whose digits are all zero falls through to the form without a sign.
std::string coordinate_text(double value) {
    constexpr int decimals = 17;
    if (value < 0) {
        const std::string digits = padded_digits(-value, 1, decimals);
        if (!rounds_to_zero(digits)) return "-" + digits;
    }
    return padded_digits(std::fabs(value), 2, decimals);
}

std::string_view trimmed_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<long long> whole_value(std::string_view text) {
    text = trimmed_blanks(text);
    const std::size_t digits_start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits_start) return std::nullopt;
    for (std::size_t i = digits_start; i < text.size(); ++i) {
        if (!is_digit(text[i])) return std::nullopt;
    }
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for long long has passed the digit check; from_chars reports it, and the
    // text is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> real_value(std::string_view text) {
    text = trimmed_blanks(text);
    // from_chars alone would also accept "inf" and "nan", and would stop without an error before
    // trailing characters, so the spelling is checked first.
    if (!is_real_number(text)) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tavelin
