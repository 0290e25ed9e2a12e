#include "foundation/ini_file.h"

#include <algorithm>
#include <cstdint>

#include "foundation/line_reader.h"
#include "foundation/text_file.h"

namespace tavelin {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
static_assert(ini_section::blanks == " \t");

// A loop of our own: the library's search for a character not among the blanks looks for each
// character of the text among them with a call of its own.
std::string_view trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && is_blank(text[first])) ++first;
    while (end > first && is_blank(text[end - 1])) --end;
    return text.substr(first, end - first);
}

char lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are compared letter by letter in lower case, with no lower-case copy made of either,
// once they differ as they are written: a key is mostly written as the program asks for it.
bool same_name(std::string_view a, std::string_view b) {
    return a == b || std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                [](char x, char y) { return lower_case(x) == lower_case(y); });
}

// A hash that names differing only in case share: FNV-1a of the characters with the bit that
// tells a capital letter from a small one set, which spares a test of each character.
std::uint32_t name_hash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ (static_cast<unsigned char>(c) | 0x20u)) * 16777619u;
    return hash;
}

}  // namespace

ini_section::ini_section(std::string_view text, std::string_view section) {
    bool inside = false;
    // Room for the keys of a settings file.
    entries.reserve(64);
    for (line_reader lines(text); !lines.at_end();) {
        const std::string_view line = trimmed(lines.next());
        if (!line.empty() && line.front() == '[') {
            const auto close = line.find(']');
            inside = close != std::string_view::npos &&
                     same_name(trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        const auto equals = line.find('=');
        if (!inside || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        entries.push_back({name_hash(key), key,
                           first_characters(trimmed(line.substr(equals + 1)), max_value_length)});
    }
    // A table of at least twice as many slots as keys, each key placed at the first free slot
    // from its hash, in the file's order: a key repeated is found first where it is first.
    std::size_t slot_count = 16;
    while (slot_count < 2 * entries.size()) slot_count *= 2;
    slots.assign(slot_count, 0);
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        const entry& added = entries[index];
        std::size_t slot = added.hash & (slot_count - 1);
        while (slots[slot] != 0 && !same_entry(entries[slots[slot] - 1], added.hash, added.key))
            slot = (slot + 1) & (slot_count - 1);
        if (slots[slot] == 0) slots[slot] = index + 1;
    }
}

bool ini_section::same_entry(const entry& e, std::uint32_t hash, std::string_view key) {
    return e.hash == hash && same_name(e.key, key);
}

std::string_view ini_section::value(std::string_view key) const {
    const std::uint32_t hash = name_hash(key);
    for (std::size_t slot = hash & (slots.size() - 1); slots[slot] != 0;
         slot = (slot + 1) & (slots.size() - 1)) {
        const entry& found = entries[slots[slot] - 1];
        if (same_entry(found, hash, key)) return found.value;
    }
    return {};
}

}  // namespace tavelin
