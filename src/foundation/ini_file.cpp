#include "foundation/ini_file.h"

#include <algorithm>

#include "foundation/text_file.h"

namespace tavelin {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

ini_section::ini_section(std::string_view text, std::string_view section) {
    bool inside = false;
    for (const std::string& whole_line : split_lines(text)) {
        const std::string_view line = trimmed(whole_line);
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            inside = close != std::string_view::npos &&
                     same_name(trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        const auto equals = line.find('=');
        if (!inside || equals == std::string_view::npos) continue;
        entries.emplace_back(trimmed(line.substr(0, equals)),
                             first_characters(trimmed(line.substr(equals + 1)), max_value_length));
    }
}

std::string ini_section::value(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (same_name(name, key)) return value;
    }
    return {};
}

}  // namespace tavelin
