#pragma once
// Reading keys from one section of an initialisation file, as the platform's reader of such files
// does: section and key names compared without regard to case, blanks around keys and values
// dropped, the first of repeated keys taken, values cut to the reader's buffer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavelin {

class ini_section {
  public:
    // The keys of the named section of a file's text.
    ini_section(std::string_view text, std::string_view section);

    // The value of a key; empty when the key is missing (or its value is).
    std::string value(std::string_view key) const;

    // The blanks dropped around keys and values.
    static constexpr std::string_view blanks = " \t";

    // The longest value the reader returns.
    static constexpr std::size_t max_value_length = 254;

  private:
    std::vector<std::pair<std::string, std::string>> entries;
};

}  // namespace tavelin
