#include "foundation/ini_file.h"

#include <algorithm>

#include "foundation/line_reader.h"
#include "foundation/text_file.h"

namespace tavelin {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(ini_section::blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(ini_section::blanks) - first + 1);
}

// Names are compared in lower case, made once per name.
std::string lower_case(std::string_view name) {
    std::string lower(name);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

ini_section::ini_section(std::string_view text, std::string_view section) {
    bool inside = false;
    for (line_reader lines(text); !lines.at_end();) {
        const std::string_view line = trimmed(lines.next());
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            inside = close != std::string_view::npos &&
                     lower_case(trimmed(line.substr(1, close - 1))) == lower_case(section);
            continue;
        }
        const auto equals = line.find('=');
        if (!inside || equals == std::string_view::npos) continue;
        entries.emplace_back(lower_case(trimmed(line.substr(0, equals))),
                             first_characters(trimmed(line.substr(equals + 1)), max_value_length));
    }
}

std::string ini_section::value(std::string_view key) const {
    const std::string name = lower_case(key);
    for (const auto& entry : entries) {
        if (entry.first == name) return entry.second;
    }
    return {};
}

}  // namespace tavelin
