#include "foundation/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

// The 15 significant digits of a number that is not negative, and how many of them stand before
// the decimal point (none or fewer for a number below 1, more than 15 for a large one).  Kept
// in place, since the stroke log formats the time of every event of every trial stroke.
struct decimal_digits {
    std::array<char, 16> digits{};  // 15, and room for a carry
    int count = 0;
    int point = 1;

    // The digit at place i, counted from the first; the places around the digits hold zeros.
    char at(int i) const { return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0'; }
    bool zero() const {
        return std::all_of(digits.begin(), digits.begin() + count, [](char c) { return c == '0'; });
    }
};

decimal_digits significant_digits(double magnitude) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, 14)
                          .ptr;
    // "d.dddddddddddddde+xx"
    decimal_digits number;
    number.digits[0] = buffer[0];
    std::copy(buffer.begin() + 2, buffer.begin() + 16, number.digits.begin() + 1);
    number.count = 15;
    const char* exponent = buffer.data() + 17;
    if (*exponent == '+') ++exponent;
    int power = 0;
    std::from_chars(exponent, end, power);
    number.point = power + 1;
    return number;
}

// Keeps the first `kept` digits, rounding the rest off half away from zero; a carry out of the
// first digit puts a 1 in front.
void round_digits(decimal_digits& number, int kept) {
    if (kept < 0) {
        number.count = 0;
        return;
    }
    if (kept >= number.count) return;
    auto& digits = number.digits;
    const bool round_up = digits[static_cast<std::size_t>(kept)] >= '5';
    number.count = kept;
    if (!round_up) return;
    int i = kept - 1;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
        digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
        return;
    }
    std::copy_backward(digits.begin(), digits.begin() + kept, digits.begin() + kept + 1);
    digits[0] = '1';
    ++number.count;
    ++number.point;
}

bool is_placeholder(char c) {
    return c == '0' || c == '#';
}

// One section of a display mask: literal text around the number, the digits it shows before and
// after the point ("0" always, "#" only when not a leading or trailing zero) and an exponent.
struct display_mask {
    std::string_view prefix, suffix;
    int integer_places = 0;      // placeholders before the point
    int integer_zeros = 0;       // of them "0": the digits always shown
    bool point = false;          // the mask has a decimal point
    int decimal_places = 0;      // placeholders after the point
    int decimal_zeros = 0;       // of them "0": the decimals always shown
    int exponent_digits = 0;     // 0 for no exponent
    bool exponent_plus = false;  // "E+": the exponent's sign is shown when it is not negative

    explicit display_mask(std::string_view mask) {
        std::size_t i = 0;
        while (i < mask.size() && !is_placeholder(mask[i]) && mask[i] != '.') ++i;
        prefix = mask.substr(0, i);
        for (; i < mask.size() && is_placeholder(mask[i]); ++i) {
            ++integer_places;
            if (mask[i] == '0') ++integer_zeros;
        }
        if (i < mask.size() && mask[i] == '.') {
            point = true;
            for (++i; i < mask.size() && is_placeholder(mask[i]); ++i) {
                ++decimal_places;
                if (mask[i] == '0') ++decimal_zeros;
            }
        }
        if (i + 2 < mask.size() && (mask[i] == 'E' || mask[i] == 'e') &&
            (mask[i + 1] == '+' || mask[i + 1] == '-') && mask[i + 2] == '0') {
            exponent_plus = mask[i + 1] == '+';
            for (i += 2; i < mask.size() && mask[i] == '0'; ++i) ++exponent_digits;
        }
        suffix = mask.substr(i);
    }

    // The decimals shown of those after place `first`: the trailing zeros beyond the decimals
    // always shown are dropped.
    int decimals_shown(const decimal_digits& number, int first) const {
        int shown = decimal_places;
        while (shown > decimal_zeros && number.at(first + shown - 1) == '0') --shown;
        return shown;
    }
};

// The digits at places first .. first + count - 1.
void append_places(std::string& out, const decimal_digits& number, int first, int count) {
    const int end = first + count;
    const int from = std::clamp(first, 0, number.count);
    const int to = std::clamp(end, from, number.count);
    out.append(static_cast<std::size_t>(std::clamp(-first, 0, count)), '0');
    out.append(number.digits.data() + from, static_cast<std::size_t>(to - from));
    out.append(static_cast<std::size_t>(std::max(end - std::max({to, first, 0}), 0)), '0');
}

// The whole digits, at least `minimum` of them with zeros in front; a whole part of 0 is no
// digit, unless the minimum asks for one.
void append_whole_digits(std::string& out, const decimal_digits& number, int minimum) {
    const int whole = number.zero() ? 0 : std::max(number.point, 0);
    out.append(static_cast<std::size_t>(std::max(minimum - whole, 0)), '0');
    append_places(out, number, 0, whole);
}

// Mantissa and exponent: the mask's places before the point hold the leading digits.
void append_exponent_form(std::string& out, decimal_digits number, const display_mask& form) {
    const int leading = std::max(form.integer_places, 1);
    round_digits(number, leading + form.decimal_places);
    const int exponent = number.zero() ? 0 : number.point - leading;
    append_places(out, number, 0, leading);
    if (form.point) {
        out.push_back('.');
        append_places(out, number, leading, form.decimals_shown(number, leading));
    }
    out.push_back('E');
    if (exponent < 0) {
        out.push_back('-');
    } else if (form.exponent_plus) {
        out.push_back('+');
    }
    std::array<char, 8> power{};
    const char* end =
        std::to_chars(power.data(), power.data() + power.size(), std::abs(exponent)).ptr;
    const auto length = static_cast<int>(end - power.data());
    out.append(static_cast<std::size_t>(std::max(form.exponent_digits - length, 0)), '0');
    out.append(power.data(), static_cast<std::size_t>(length));
}

// A number that is not negative rounded to whole units of its `decimals`-th decimal, as if it
// had been taken to 15 significant digits first, when the number alone settles it: scaled to
// those units, a number whose fraction lies well away from a half rounds alike either way.
// That is almost every number shown; nothing for the rest.
std::optional<std::uint64_t> plainly_rounded_units(double magnitude, int decimals) {
    constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (!(decimals >= 0 && decimals <= 9 && magnitude < 1e9)) return std::nullopt;
    const double scaled = magnitude * powers[decimals];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The 15 digits move a number below 1e9 by less than 5e-6 units.
    if (!(scaled < 1e9 && std::abs(fraction - 0.5) > 1e-5)) return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The digits of a number that is not negative rounded to `decimals` decimals, as if it had been
// taken to 15 significant digits first; written out in full only when its units do not settle it.
decimal_digits rounded_digits(double magnitude, int decimals) {
    if (const auto units = plainly_rounded_units(magnitude, decimals)) {
        decimal_digits number;
        if (*units > 0) {
            const char* end = std::to_chars(number.digits.data(),
                                            number.digits.data() + number.digits.size(), *units)
                                  .ptr;
            number.count = static_cast<int>(end - number.digits.data());
        }
        number.point = number.count - decimals;
        return number;
    }
    decimal_digits number = significant_digits(magnitude);
    round_digits(number, number.point + decimals);
    return number;
}

void append_fixed_form(std::string& out, double magnitude, const display_mask& form) {
    const decimal_digits number = rounded_digits(magnitude, form.decimal_places);
    append_whole_digits(out, number, form.integer_zeros);
    if (!form.point) return;
    out.push_back('.');
    append_places(out, number, number.point, form.decimals_shown(number, number.point));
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
    std::string text;
    const std::string mask =
        decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    append_masked_text(text, x, mask);
    return text;
}

std::string masked_text(double x, std::string_view mask) {
    std::string text;
    append_masked_text(text, x, mask);
    return text;
}

void append_seconds_text(std::string& out, double t) {
    constexpr std::string_view mask = "#.#### ";
    const auto units = t >= 0 ? plainly_rounded_units(t, 4) : std::nullopt;
    if (!units) {
        append_masked_text(out, t, mask);
        return;
    }
    std::array<char, 32> text{};
    char* end = text.data();
    if (const std::uint64_t whole = *units / 10000; whole > 0)
        end = std::to_chars(end, text.data() + text.size(), whole).ptr;
    *end++ = '.';
    // The four decimals without their trailing zeros.
    std::uint64_t decimals = *units % 10000;
    int shown = 4;
    for (; shown > 0 && decimals % 10 == 0; --shown) decimals /= 10;
    for (int place = shown - 1; place >= 0; --place) {
        end[place] = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    end += shown;
    *end++ = ' ';
    out.append(text.data(), end);
}

void append_masked_text(std::string& out, double x, std::string_view mask) {
    if (std::isnan(x) || std::isinf(x)) {
        out.append(plain_number_text(x));
        return;
    }
    // A second section, after ";", formats negative numbers, its literals standing for the sign.
    const auto separator = mask.find(';');
    const bool negative_section = x < 0 && separator != std::string_view::npos;
    const display_mask form(negative_section ? mask.substr(separator + 1)
                                             : mask.substr(0, separator));
    out.append(form.prefix);
    const std::size_t sign_at = out.size();
    if (form.exponent_digits > 0) {
        append_exponent_form(out, significant_digits(std::abs(x)), form);
    } else {
        append_fixed_form(out, std::abs(x), form);
    }
    // No "-0.0": a negative number that shows only zeros has no sign.
    const auto shown = std::string_view(out).substr(sign_at);
    if (x < 0 && !negative_section &&
        shown.substr(0, shown.find('E')).find_first_of("123456789") != std::string_view::npos)
        out.insert(sign_at, 1, '-');
    out.append(form.suffix);
}

}  // namespace tavelin
