/*
 * Checks how the text of a saved file is split by its line ends, first for the limit on line
 * length and then for the cutting into blocks. Both tests run tables of texts that mix CR LF, LF
 * and lone CR, and expect acceptance or a fault with a line number and message. Lines count from 1
 * at the start of the file, so a header read off before find_blocks still counts.
 */
#include "record/saved_file_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/line_reader.h"

namespace tavelin {
namespace {

const std::string limit_line(max_line_bytes, 'x');
const std::string over_limit_line(max_line_bytes + 1, 'x');

// The longest lines are found by the line ends around them, whatever their kind and wherever a
// line end falls against the stretch of text looked at.
TEST(saved_file_layout, lines_over_64_KiB_are_refused_by_their_number) {
    std::string many_lines;
    // Each pass adds exactly one line, which makes the long line after them number 100001. The
    // order of the ends matters: "b\r" is followed by "a", since a "\n" there would join it into
    // one CR LF.
    for (int i = 0; i < 100000; ++i) many_lines += i % 3 == 0 ? "a\r\n" : i % 3 == 1 ? "\n" : "b\r";
    std::string lines_under_the_limit;
    // Two neighbours together pass 64 KiB, so a length not reset at each line end would be
    // refused.
    for (int i = 0; i < 20; ++i) lines_under_the_limit += std::string(40000, 'y') + "\n";
    struct length_case {
        const char* name;
        std::string text;
        std::size_t refused_line;  // 0 when accepted
    };
    // In the last case the CR is the 65536th byte and the LF the 65537th; taken as two line ends,
    // the pair would put the long line at 3 instead of 2.
    const std::vector<length_case> cases{
        {"a line of 64 KiB", limit_line + "\r\n" + limit_line, 0},
        {"lines just under the limit", lines_under_the_limit + limit_line, 0},
        {"a first line one byte over", over_limit_line + "\r\nshort", 1},
        {"a last line without its line end", "a\r\nb\r\n" + over_limit_line, 3},
        {"after lines of every line end", many_lines + over_limit_line + "\n", 100001},
        {"after a line of 64 KiB ended by CR LF", limit_line + "\r\n" + over_limit_line, 2},
        {"between lone CRs", "a\r" + over_limit_line + "\rb", 2},
        {"after a line end at the end of the stretch",
         std::string(max_line_bytes - 1, 'x') + "\r\n" + over_limit_line, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = check_line_lengths(c.text);
        if (c.refused_line == 0) {
            EXPECT_FALSE(fault.has_value()) << fault->description;
            continue;
        }
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->line, c.refused_line);
        EXPECT_NE(fault->description.find("The line is longer than 64 KiB."), std::string::npos)
            << fault->description;
    }
}

const std::string marker = "====================";

// Blocks end at their end markers, after which blank lines of any line end are ignored; a file
// that stops inside a block, or has none, is refused at the line where the block should go on.
TEST(saved_file_layout, blocks_are_found_after_the_header_by_their_end_markers) {
    const std::string text = "header\r\n" + marker + "\r\nPosition 1\nx\r\n" + marker +
                             "  \r\n\r\nPosition 2\r" + marker + "\n \n\r\n\r";
    line_reader lines(text);
    lines.next();
    lines.next();
    std::vector<block_span> blocks;
    ASSERT_FALSE(find_blocks(lines, saved_file_kind::game, blocks).has_value());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].text, "Position 1\nx\r\n" + marker + "  \r\n");
    EXPECT_EQ(blocks[0].lines_before, 2u);
    EXPECT_EQ(blocks[1].text, "\r\nPosition 2\r" + marker + "\n");
    EXPECT_EQ(blocks[1].lines_before, 5u);

    struct refused_case {
        const char* name;
        std::string blocks;
        saved_file_kind kind;
        std::size_t line;
        const char* message;
    };
    const std::vector<refused_case> cases{
        {"a block cut short", "Position 1\r\n" + marker + "\r\nPosition 2\r\nx\r\n\r\n  \r\n",
         saved_file_kind::game, 6, "The file ends inside position 2, before its end marker."},
        {"blank lines alone", "\r\n \n\r", saved_file_kind::game, 2, "The file holds no position."},
        {"two positions", "Position 1\n" + marker + "\nPosition 2\n" + marker + "\n",
         saved_file_kind::position, 4, "A position file holds one position; this one holds more."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "header\r\n" + c.blocks;
        line_reader after_header(file);
        after_header.next();
        const auto fault = find_blocks(after_header, c.kind, blocks);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->line, c.line);
        EXPECT_NE(fault->description.find(c.message), std::string::npos) << fault->description;
    }
}

}  // namespace
}  // namespace tavelin
