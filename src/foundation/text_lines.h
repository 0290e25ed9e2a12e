#pragma once
// The lines of a text, split at CR LF, LF or CR in one pass whatever mix of them it holds.  Each
// line is kept as the offset where it begins, so that a text of many short lines (a file of
// empty lines) takes little more room than the text itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

class text_lines {
  public:
    // The text must outlive the lines, which point into it; it is at most 4 GiB long.
    explicit text_lines(std::string_view text);
    explicit text_lines(std::string&&) = delete;

    // A text has at least one line, empty for an empty text; a final line end ends the last line.
    std::size_t size() const { return starts_.size(); }
    std::string_view operator[](std::size_t index) const;

  private:
    std::string_view text_;
    std::vector<std::uint32_t> starts_;
};

// The first line of a text, without its line end.
std::string_view first_line(std::string_view text);

// The lines of a text as strings of their own.
std::vector<std::string> split_lines(std::string_view text);

}  // namespace tavelin
