#include "foundation/text_lines.h"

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
TEST(text_lines, split_every_mix_of_line_ends_as_a_plain_reading_does) {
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

TEST(text_lines, lines_point_into_the_text) {
    const std::string text = "Position 1\r\nTime\n\rx";
    const text_lines lines(text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].data(), text.data());
    EXPECT_EQ(lines[1], "Time");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "x");
}

}  // namespace
}  // namespace tavelin
