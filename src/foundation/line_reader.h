#pragma once
// The lines of a text, read forwards and split at CR LF, LF or CR in one pass whatever mix of
// them it holds.  Nothing is kept of the lines passed, so that a text of millions of short lines
// (a file of empty lines) takes no room beyond the text itself.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

class line_reader {
  public:
    // The text must outlive the reader, whose lines point into it.  When the text is a part of a
    // larger one, lines_before counts the lines of the larger text before it, so that the lines
    // are numbered as in the larger text.
    explicit line_reader(std::string_view text, std::size_t lines_before = 0);
    explicit line_reader(std::string&&, std::size_t = 0) = delete;

    // A text has at least one line, empty for an empty text; a final line end ends the last line.
    bool at_end() const { return at_end_; }

    // The next line, without its line end; an empty one at the end.
    std::string_view next();

    // The number of the line read last, counted from 1 (0 before the first).
    std::size_t lines_read() const { return lines_read_; }

    // Where the next line starts in the text; the text's size at the end.
    std::size_t offset() const { return next_; }

    std::string_view text() const { return text_; }

  private:
    std::size_t find(char c, std::size_t start) const;
    std::size_t next_line_break();

    std::string_view text_;
    std::size_t next_ = 0;
    std::size_t lines_read_;
    bool at_end_ = false;
    // The first CR and the first LF at or after where each was last searched from, or the
    // text's size: each is searched for again only once the reading has passed it, so that a
    // text with no LF at all, or no CR, is scanned once for each rather than once for every line.
    std::size_t next_cr_;
    std::size_t next_lf_;
};

// The first line of a text, without its line end.
std::string_view first_line(std::string_view text);

// The lines of a text joined by CR LF.  The size the joined text will have, when the caller has
// counted it, spares growing it as it is made.
std::string joined_lines(std::string_view text, std::size_t joined_size = 0);

// The lines of a text as strings of their own.
std::vector<std::string> split_lines(std::string_view text);

}  // namespace tavelin
