#include "foundation/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelin {
namespace {

// The lines as a plain reading sees them: a line ends at CR LF, at an LF or at a CR alone.
std::vector<std::string> lines_read_plainly(const std::string& text) {
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            lines.back() += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (i + 1 < text.size()) lines.emplace_back();
    }
    return lines;
}

// Every text of up to eight letters, CRs and LFs: each mix of the three line ends, at the start,
// doubled, and at the end.
TEST(line_reader, splits_every_mix_of_line_ends_as_a_plain_reading_does) {
    const char alphabet[] = {'a', '\r', '\n'};
    std::string text;
    for (std::size_t length = 0; length <= 8; ++length) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i) count *= 3;
        for (std::size_t code = 0; code < count; ++code) {
            text.clear();
            for (std::size_t i = 0, rest = code; i < length; ++i, rest /= 3)
                text += alphabet[rest % 3];
            const auto expected = lines_read_plainly(text);
            ASSERT_EQ(split_lines(text), expected) << ::testing::PrintToString(text);
            ASSERT_EQ(first_line(text), expected.front()) << ::testing::PrintToString(text);
        }
    }
}

// A part of a larger text numbers its lines as the larger text does, and tells where each line
// starts, past a line end of one or two characters.
TEST(line_reader, reads_forwards_through_a_part_of_a_text) {
    const std::string text = "Position 1\r\nTime\n\rx";
    line_reader lines(text, 7);
    EXPECT_EQ(lines.lines_read(), 7u);
    const std::string_view first = lines.next();
    EXPECT_EQ(first, "Position 1");
    EXPECT_EQ(first.data(), text.data());
    EXPECT_EQ(lines.offset(), 12u);
    EXPECT_EQ(lines.next(), "Time");
    EXPECT_EQ(lines.offset(), 17u);
    EXPECT_EQ(lines.next(), "");
    EXPECT_FALSE(lines.at_end());
    EXPECT_EQ(lines.lines_read(), 10u);
    EXPECT_EQ(lines.next(), "x");
    EXPECT_TRUE(lines.at_end());
    EXPECT_EQ(lines.lines_read(), 11u);
    EXPECT_EQ(lines.offset(), text.size());
}

}  // namespace
}  // namespace tavelin
