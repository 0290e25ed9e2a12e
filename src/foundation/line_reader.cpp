#include "foundation/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tavelin {

line_reader::line_reader(std::string_view text, std::size_t lines_before)
    : text_(text), lines_read_(lines_before), next_cr_(find('\r', 0)), next_lf_(find('\n', 0)) {}

// With memchr, which costs little even in the sanitized fuzzing builds, where a search of our own
// byte by byte costs much.
std::size_t line_reader::find(char c, std::size_t start) const {
    if (start >= text_.size()) return text_.size();
    const void* const found = std::memchr(text_.data() + start, c, text_.size() - start);
    return found != nullptr
               ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
               : text_.size();
}

// The first CR or LF from the next line's start, or the size of the text.
std::size_t line_reader::next_line_break() {
    // An empty line is told without a search: a file of empty lines has millions of them.
    if (next_ < text_.size() && (text_[next_] == '\r' || text_[next_] == '\n')) return next_;
    if (next_cr_ < next_) next_cr_ = find('\r', next_);
    if (next_lf_ < next_) next_lf_ = find('\n', next_);
    return std::min(next_cr_, next_lf_);
}

std::string_view line_reader::next() {
    const std::size_t start = next_;
    const std::size_t end = next_line_break();
    ++lines_read_;
    if (end == text_.size()) {
        next_ = end;
        at_end_ = true;
    } else {
        const bool two = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
        next_ = end + (two ? 2 : 1);
        at_end_ = next_ == text_.size();
    }
    return text_.substr(start, end - start);
}

std::string_view first_line(std::string_view text) {
    return line_reader(text).next();
}

std::string joined_lines(std::string_view text, std::size_t joined_size) {
    std::string joined;
    joined.reserve(std::max(joined_size, text.size()));
    line_reader lines(text);
    joined.append(lines.next());
    // A text of millions of empty lines calls for as little work as may be for each.
    while (!lines.at_end()) {
        joined.push_back('\r');
        joined.push_back('\n');
        const std::string_view line = lines.next();
        if (!line.empty()) joined.append(line);
    }
    return joined;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    line_reader reader(text);
    while (!reader.at_end()) lines.emplace_back(reader.next());
    return lines;
}

}  // namespace tavelin
