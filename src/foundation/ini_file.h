#pragma once
// Reading keys from one section of an initialisation file, as the platform's reader of such files
// does: section and key names compared without regard to case, blanks around keys and values
// dropped, the first of repeated keys taken, values cut to the reader's buffer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

class ini_section {
  public:
    // The keys of the named section of a file's text, which the section points into: the text
    // must outlive it.
    ini_section(std::string_view text, std::string_view section);
    ini_section(std::string&&, std::string_view) = delete;

    // The value of a key, pointing into the text; empty when the key is missing (or its value
    // is).
    std::string_view value(std::string_view key) const;

    // The blanks dropped around keys and values.
    static constexpr std::string_view blanks = " \t";

    // The longest value the reader returns.
    static constexpr std::size_t max_value_length = 254;

  private:
    struct entry {
        std::uint32_t hash;  // the same for names that differ only in case
        std::string_view key;
        std::string_view value;
    };
    static bool same_entry(const entry& e, std::uint32_t hash, std::string_view key);

    // The keys in the file's order, and a table of hashes that finds each: 1 + the index of a
    // key's entry, 0 in a free slot.
    std::vector<entry> entries;
    std::vector<std::uint32_t> slots;
};

}  // namespace tavelin
