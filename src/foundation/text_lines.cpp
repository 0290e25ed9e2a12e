#include "foundation/text_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace tavelin {

namespace {

bool is_line_break(char c) {
    return c == '\r' || c == '\n';
}

// Finds the next CR or LF of a text moving forwards through it.  Each of the two is searched for
// with memchr, which costs little even in the sanitized fuzzing builds, and searched for again
// only once the reading has passed the one found: so a text with no LF at all, or no CR, is
// scanned once for each rather than once for every line.
class line_break_finder {
  public:
    explicit line_break_finder(std::string_view text)
        : text_(text), next_cr_(find('\r', 0)), next_lf_(find('\n', 0)) {}

    // The first CR or LF at or after start, or the size of the text.
    std::size_t next(std::size_t start) {
        if (next_cr_ < start) next_cr_ = find('\r', start);
        if (next_lf_ < start) next_lf_ = find('\n', start);
        return std::min(next_cr_, next_lf_);
    }

  private:
    std::size_t find(char c, std::size_t start) const {
        const void* const found = std::memchr(text_.data() + start, c, text_.size() - start);
        return found != nullptr
                   ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                   : text_.size();
    }

    std::string_view text_;
    std::size_t next_cr_;
    std::size_t next_lf_;
};

// The number of CRs and LFs of a text, counted eight bytes at a time: a search of our own byte by
// byte costs much in the sanitized fuzzing builds.
std::size_t line_break_count(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7FULL;
    // The high bit of each byte of the word that is zero, and of no other.
    const auto zero_bytes = [](std::uint64_t word) {
        return ~(((word & low_bits) + low_bits) | word | low_bits);
    };
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        count += static_cast<std::size_t>(std::popcount(zero_bytes(word ^ ('\r' * ones))) +
                                          std::popcount(zero_bytes(word ^ ('\n' * ones))));
    }
    for (; i < text.size(); ++i) count += is_line_break(text[i]) ? 1 : 0;
    return count;
}

// Where the line that ends at `end` resumes: past its CR, LF or CR LF.
std::size_t after_line_end(std::string_view text, std::size_t end) {
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

}  // namespace

text_lines::text_lines(std::string_view text) : text_(text) {
    if (text.size() > UINT32_MAX) throw std::length_error("a text of more than 4 GiB");
    // Room for a line at every CR and LF, counted far quicker than the offsets would grow.
    starts_.reserve(1 + line_break_count(text));
    line_break_finder breaks(text);
    std::size_t start = 0;
    do {
        starts_.push_back(static_cast<std::uint32_t>(start));
        const std::size_t end = breaks.next(start);
        if (end == text.size()) break;
        start = after_line_end(text, end);
    } while (start < text.size());
}

std::string_view text_lines::operator[](std::size_t index) const {
    const std::size_t start = starts_[index];
    std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_.size();
    // A line holds no CR or LF: those before the next line's start are this one's line end.
    if (end > start && is_line_break(text_[end - 1])) {
        --end;
        if (text_[end] == '\n' && end > start && text_[end - 1] == '\r') --end;
    }
    return text_.substr(start, end - start);
}

std::string_view first_line(std::string_view text) {
    return text.substr(0, line_break_finder(text).next(0));
}

std::vector<std::string> split_lines(std::string_view text) {
    const text_lines lines(text);
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) result.emplace_back(lines[i]);
    return result;
}

}  // namespace tavelin
