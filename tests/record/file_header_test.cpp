/*
 * Checks the text header of a game in both directions: what file_header_text() writes from the
 * global state gs and the options window, and what read_file_header() takes back out of it. The
 * tests set up gs, have the header written, and then either compare single lines or hand the text
 * to read_back. To try other forms or faults, with_line first exchanges one line of a written
 * header. The reader fills a separate file_header_values, so gs stays as the test set it and
 * serves as the source of the expected values.
 */
#include "record/file_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/line_reader.h"
#include "foundation/options_window.h"
#include "foundation/text_file.h"
#include "record/position_fixture.h"

namespace tavelin {
namespace {

class file_header : public testing::position_test {
  protected:
    // The header of the live game read back, or the fault's description.
    static file_header_values read_back(const std::string& text, std::string* fault = nullptr) {
        // The reader takes the header from the front of the text and reports a refusal through its
        // return value, not by an exception.
        line_reader lines(text);
        file_header_values values;
        const auto refused = read_file_header(lines, values);
        // An empty fault stands for acceptance, so callers that expect success assert on it before
        // looking at the values.
        if (fault != nullptr) *fault = refused ? refused->description : "";
        // An accepted header must use up the text to its last line. A refusal stops at the faulty
        // line and is excused from this.
        EXPECT_TRUE(refused || lines.at_end());
        return values;
    }

    // The number counts from 1, as the reader's messages do, so 4 replaces lines[3]. It must name
    // a line that exists, since the index is not checked.
    static std::string with_line(std::string text, int number, const std::string& line) {
        auto lines = split_lines(text);
        lines[static_cast<std::size_t>(number - 1)] = line;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
        return joined;
    }
};

TEST_F(file_header, singles_and_doubles_write_every_line) {
    gs.player_entry.player_names = {"", "Ann", "Bob", "Cy", "Di"};
    // Indexed by ball, with slot 0 unused: balls 1 and 3, Blue and Black, are Ann's, and 2 and 4
    // are Bob's, so one line names a pair of balls.
    gs.ball_state.ball_player = {0, 1, 2, 1, 2};
    for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 0, 0};
    gs.game_options.full_bisque_base[1] = -2.5;
    gs.game_report.report_text = "Windy.\r\nThe lawn ran fast.";
    const auto singles = split_lines(file_header_text());
    EXPECT_EQ(singles.size(), 34u);  // 33 lines, the report taking two
    // The label fills 20 columns and each value 5, padded on the right, so the trailing blanks are
    // part of the format.
    EXPECT_EQ(singles[7], "Full bisque base:   -2.5 0    ");
    EXPECT_EQ(singles[14], "Time Limit: None");
    EXPECT_EQ(singles[16], "Speedup factor:         1");
    EXPECT_EQ(singles[25], "Blue   and Black  Ann             0    0    ");
    EXPECT_EQ(singles[28], "Result of toss:         000");
    EXPECT_EQ(singles.back(), "==========");

    // With four players each ball has a line of its own, two lines more than in singles, and the
    // report shrinks from two lines to one: 34 + 2 - 1 = 35.
    gs.game_options.number_of_players = 4;
    gs.ball_state.ball_player = {0, 1, 2, 3, 4};
    // Hours and minutes come from the options window's boxes, not from gs. The hours are set right
    // in two columns, so 2 is written with a blank before it.
    gs.game_options.time_limit_mode = time_limit;
    tvln_f4.Text2[0].text = "2";
    tvln_f4.Text2[1].text = "30";
    gs.game_report.report_text = "No report.";
    const auto doubles = split_lines(file_header_text());
    EXPECT_EQ(doubles.size(), 35u);
    EXPECT_EQ(doubles[14], "Time Limit:  2 hours 30 minutes");
    EXPECT_EQ(doubles[25], "Blue   Ann             0    0    ");
    EXPECT_EQ(doubles[26], "Black  Cy              0    0    ");
    EXPECT_EQ(doubles[27], "   versus");
    EXPECT_EQ(doubles[29], "Yellow Di              0    0    ");
}

TEST_F(file_header, reads_back_what_it_wrote_with_the_older_forms) {
    gs.player_entry.player_names = {"", "Ann", "Bob", "", ""};
    gs.ball_state.ball_player = {0, 2, 1, 2, 1};
    gs.player_entry.handicaps[1] = {0, -1.5, 3};
    gs.game_options.full_bisque_base[1] = -2.5;
    gs.game_options.rules = super_advanced;
    gs.game_options.hoop_clearance = 2;
    // The line break inside the report has to survive, although it puts the report on two lines of
    // the header.
    gs.game_report = {"Windy.\r\nThe lawn ran fast.", "Home", "Today"};
    gs.toss_result.toss_winner = 2;
    gs.toss_result.toss_choices = {0, 1, 3};
    const std::string text = file_header_text();
    std::string fault;
    auto values = read_back(text, &fault);
    ASSERT_EQ(fault, "");
    EXPECT_EQ(values.full_bisque_base[1], -2.5);
    EXPECT_EQ(values.rules, super_advanced);
    EXPECT_EQ(values.hoop_clearance, 2);
    EXPECT_EQ(values.player_names[1], "Ann");
    EXPECT_EQ(values.handicaps[1][1], -1.5);
    EXPECT_EQ(values.handicaps[1][2], 3);
    EXPECT_EQ(values.red_yellow_side, 1);  // player 1 plays red and yellow
    EXPECT_EQ(values.toss_winner, 2);
    EXPECT_EQ(values.toss_choices[2], 3);
    EXPECT_EQ(values.report.report_text, "Windy.\r\nThe lawn ran fast.");
    EXPECT_EQ(values.report.report_venue, "Home");

    // American captions of the same type of game, the earlier name of the golf basis, a
    // negative golf handicap and an unknown hoop width.
    const std::string game_type = split_lines(text)[3];
    // The first 19 characters of the written line are kept and the rest becomes the American
    // wording, which must still lead to the game type in gs.
    const std::string american = game_type.substr(0, 19) + " Wickets and Stake";
    std::string older = with_line(text, 4, american);
    older = with_line(older, 6, "WCF Golf handicap");
    older = with_line(older, 14, "Snug");
    older = with_line(older, 26, "Red    and Yellow Ann             -1.5 -2   ");
    values = read_back(older, &fault);
    ASSERT_EQ(fault, "");
    EXPECT_EQ(values.game_type, gs.game_options.game_type);
    EXPECT_EQ(values.handicap_basis, golf_basis);
    // The unknown caption is no fault: the header is accepted and the clearance becomes 4.
    EXPECT_EQ(values.hoop_clearance, 4);
    // The -2 in the golf column is read as 0 rather than refused.
    EXPECT_EQ(values.handicaps[1][2], 0);
}

TEST_F(file_header, refuses_what_matches_no_entry_and_names_the_line) {
    const std::string text = file_header_text();
    struct refused {
        int line;
        std::string content;
        std::string why;
    };
    // Each why is a fragment sought in the fault, not the whole text. Columns count from 1: in the
    // toss line the label fills 24 columns, the 0 stands in column 25, and the next digit is
    // missed in column 26.
    const std::vector<refused> cases{
        {4, "Croquet on ice", "The header's type of game line: \"Croquet on ice\" is not a type"},
        {5, "Atlantis", "country line: \"Atlantis\" is not in the list."},
        {8, "Full bisque base:   7.25 0    ", "\"7.25\" is not a handicap of the list"},
        {11, "Marbles", "laws line: \"Marbles\" is not one of the options."},
        {15, "Time Limit: xx hours 10 minutes", "\"xx\" is not a whole number of hours."},
        // The options window's time boxes hold no more.
        {15, "Time Limit: 24 hours 10 minutes", "time limit line: 24 hours are more than 23."},
        {15, "Time Limit:  1 hours 60 minutes", "time limit line: 60 minutes are more than 59."},
        {17, "Sound:                  7", "\"7\" in column 25 is not a digit from 0 to 1"},
        {26, "Blue   and Black  Ann             abc  0    ", "\"abc\" is not a number"},
        {29, "Result of toss:         0", "\"\" in column 26 is not a digit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        std::string fault;
        read_back(with_line(text, c.line, c.content), &fault);
        EXPECT_NE(fault.find(c.why), std::string::npos) << fault;
    }
    std::string fault;
    // Without the end marker the reader runs out of text while still looking for the close of the
    // report.
    read_back(text.substr(0, text.rfind("==========")), &fault);
    EXPECT_NE(fault.find("The header ends before its report or end marker line."),
              std::string::npos)
        << fault;
}

}  // namespace
}  // namespace tavelin
