#include "foundation/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tavelin {

namespace {

// 15 significant digits with the exponent form of the general format ("1e-05"), written with a
// capital E and at least two exponent digits.
std::string general_text(double x) {
    if (x == 0 || std::isnan(x)) return "0";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    if (const auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        std::string exponent = text.substr(e + 2);
        if (exponent.size() < 2) exponent.insert(0, "0");
        text = text.substr(0, e + 2) + exponent;
    }
    return text;
}

}  // namespace

std::string number_text(double x) {
    std::string text = general_text(x);
    if (text[0] == '-') {
        if (text.compare(1, 2, "0.") == 0) text.erase(1, 1);
        return text;
    }
    if (text.compare(0, 2, "0.") == 0) text.erase(0, 1);
    return " " + text;
}

std::string plain_number_text(double x) {
    return general_text(x);
}

double numeric_value(std::string_view text) {
    return leading_number(text).value_or(0);
}

std::optional<double> leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissa_start = i;
    bool any_digit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, any_digit = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, any_digit = true;
    }
    if (!any_digit) return std::nullopt;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponent_digits = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > exponent_digits) end = j;
    }
    std::string number(text.substr(mantissa_start, end - mantissa_start));
    for (auto& c : number) {
        if (c == 'D' || c == 'd') c = 'e';
    }
    if (number[0] == '.') number.insert(0, "0");
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = number.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return text[start] == '-' ? -value : value;
}

long round_half_even(double x) {
    return std::lrint(x);
}

std::string fixed_text(double x, int decimals) {
    if (std::isnan(x) || std::isinf(x)) return plain_number_text(x);
    // The 15 significant digits of |x| and the place of the decimal point among them.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(x),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int point = std::stoi(text.substr(e + 1)) + 1;  // digits before the decimal point

    const int kept = point + decimals;
    if (kept < 0) {
        digits.clear();
    } else if (kept < static_cast<int>(digits.size())) {
        const bool round_up = digits[static_cast<std::size_t>(kept)] >= '5';
        digits.resize(static_cast<std::size_t>(kept));
        if (round_up) {
            int i = kept - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(0, "1");
                ++point;
            }
        }
    }
    // Zeros before the first digit kept and after the last, up to the places wanted.
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    digits.resize(static_cast<std::size_t>(point + decimals), '0');

    std::string shown = digits.substr(0, static_cast<std::size_t>(point));
    if (decimals > 0) shown += "." + digits.substr(static_cast<std::size_t>(point));
    if (x < 0 && shown.find_first_not_of("0.") != std::string::npos) shown.insert(0, "-");
    return shown;
}

}  // namespace tavelin
