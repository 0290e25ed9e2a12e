/*
 * Checks how check_file_version() judges a saved file by its first line, and what the user sees
 * and hears when it refuses. Each test writes a file into the fixture's folder or picks a path,
 * calls the function, and then looks at the fake platform, which collects message boxes and counts
 * beeps. An accepted file leaves no trace there, while a refusal shows exactly one message. The
 * fake keeps what it has collected, so tests that make several calls clear it before each one.
 */
#include "record/file_version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "foundation/game_state.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

class file_version : public game_test {};

// The message is null exactly for the accepted lines, so it may be read only after a refusal.
struct version_case {
    const char* first_line;
    bool accepted;
    const char* message;  // with {path} for the file's path
};

// Replaces the first {path} only; a text without one comes back unchanged.
std::string expand(std::string text, const std::string& path) {
    const auto at = text.find("{path}");
    if (at != std::string::npos) text.replace(at, 6, path);
    return text;
}

TEST_F(file_version, first_lines) {
    const char* old_version =
        "File: {path}\r\nis from Version 2.1.1 of TAVELIN which is not compatible with the "
        "current Version 2.1.7\r\n\r\nFile not opened.";
    // The accepted versions run from 2.1.2 to at least 20.0.0, with 2.1.1 and 21.0.0 refused as
    // incompatible. The number must be followed by a blank: "2.1.7 " passes, while "2.1.7" at the
    // end of the line gives error 5. A part of 10000, or one too long for an integer, is reported
    // as not valid, an empty part as a type mismatch, and the words before the number must match
    // in case.
    const version_case cases[] = {
        {"TAVELIN Version 2.1.2 Saved", true, nullptr},
        {"TAVELIN Version 2.1.7 ", true, nullptr},
        {"TAVELIN Version 3.0.0 x", true, nullptr},
        {"TAVELIN Version 20.0.0 x", true, nullptr},
        {"TAVELIN Version 2.1.1 ", false, old_version},
        {"TAVELIN Version 21.0.0 x", false,
         "File: {path}\r\nis from Version 21.0.0 of TAVELIN which is not compatible with the "
         "current Version 2.1.7\r\n\r\nFile not opened."},
        {"TAVELIN Version 2.1.x ", false,
         "File: {path}\r\nThe version number '2.1.x' is not valid.\r\n\r\nFile not opened."},
        {"TAVELIN Version 2.1.10000 ", false,
         "File: {path}\r\nThe version number '2.1.10000' is not valid.\r\n\r\nFile not opened."},
        {"TAVELIN Version 99999999999999999999999.1.1 x", false,
         "File: {path}\r\nThe version number '99999999999999999999999.1.1' is not "
         "valid.\r\n\r\nFile not opened."},
        {"TAVELIN Version 2.1 only", false,
         "File: {path}\r\nThe version number '2.1' is not valid.\r\n\r\nFile not opened."},
        {"Tavelin version 2.1.7 ", false,
         "File: {path}\r\nnot recognised as a TAVELIN file.\r\n\r\nFile not opened."},
        {"TAVELIN Version 2.1.7", false,
         "Error whilst opening file: {path}\r\n\r\nUnexpected error # 5 occurred: Invalid "
         "procedure "
         "call or argument\r\n\r\nFile not opened."},
        {"TAVELIN Version 2..7 ", false,
         "Error whilst opening file: {path}\r\n\r\nUnexpected error # 13 occurred: Type "
         "mismatch\r\n\r\nFile not opened."},
        {"TAVELIN Version 2.1 x.y", false,
         "Error whilst opening file: {path}\r\n\r\nUnexpected error # 5 occurred: Invalid "
         "procedure "
         "call or argument\r\n\r\nFile not opened."},
    };
    // Counts the files, so that each case has its own, from Game1.GAM on.
    int n = 0;
    for (const auto& c : cases) {
        fake.messages.clear();
        fake.beeps = 0;
        const std::string path = write_file("Game" + std::to_string(++n) + ".GAM",
                                            std::string(c.first_line) + "\r\nrest\r\n");
        EXPECT_EQ(check_file_version(path), c.accepted) << c.first_line;
        // Accepted cases must leave the loop here, because expand cannot build a string from their
        // null message.
        if (c.accepted) {
            EXPECT_TRUE(fake.messages.empty()) << c.first_line;
            EXPECT_EQ(fake.beeps, 0);
            continue;
        }
        // An assertion rather than an expectation, since the next lines read messages[0].
        ASSERT_EQ(fake.messages.size(), 1u) << c.first_line;
        EXPECT_EQ(fake.messages[0].text, expand(c.message, path)) << c.first_line;
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
        EXPECT_EQ(fake.beeps, 1);
    }
}

TEST_F(file_version, a_missing_file_names_the_path_as_given) {
    // The blanks and capitals in the name show that the message repeats the path without changing
    // it.
    const std::string path = (folder / "No Such File.POS").string();
    EXPECT_FALSE(check_file_version(path));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Error whilst opening file: " + path +
                                         "\r\n\r\nUnexpected error # 53 occurred: File not "
                                         "found\r\n\r\nFile not opened.");
}

TEST_F(file_version, an_empty_file_cannot_be_read) {
    // The file exists, so the fault is error 62, the end of the input, and not error 53 as for a
    // missing file.
    const std::string path = write_file("empty.pos", "");
    EXPECT_FALSE(check_file_version(path));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("Unexpected error # 62 occurred: Input past end of file"),
              std::string::npos);
}

// Only the first line is read: a device or a FIFO is refused at once, saying so (reading /dev/zero
// never ended, opening a FIFO never returned), and a file of one endless line is read no further
// than a header could reach.
TEST_F(file_version, what_is_not_a_saved_file_is_refused_without_reading_it) {
    const std::string fifo = (folder / "game.gam").string();
    // Nothing writes to this FIFO, so opening it for reading in the ordinary way would block the
    // test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The line begins like a good header but goes on with 20 million sevens, with no blank and no
    // line end.
    const std::string endless =
        write_file("endless.gam", "TAVELIN Version 2.1.7" + std::string(20'000'000, '7'));
    // The last path, the folder joined with an empty name, ends in a separator and names a
    // directory.
    for (const std::string& path : {std::string("/dev/zero"), fifo, (folder / "").string()}) {
        fake.messages.clear();
        EXPECT_FALSE(check_file_version(path)) << path;
        ASSERT_EQ(fake.messages.size(), 1u) << path;
        EXPECT_EQ(fake.messages[0].text, "Error whilst opening file: " + path +
                                             "\r\n\r\nUnexpected error # 75 occurred: Path/File "
                                             "access error\r\nIt is not a regular file.\r\n\r\n"
                                             "File not opened.");
    }
    fake.messages.clear();
    // Only the refusal and a single message are asked for here; the wording is left open.
    EXPECT_FALSE(check_file_version(endless));
    EXPECT_EQ(fake.messages.size(), 1u);
}

TEST_F(file_version, silent_without_sound) {
    // The setting silences the beep alone: the message must still appear.
    gs.display_settings.sound = 0;
    EXPECT_FALSE(check_file_version(write_file("x.pos", "not a header\r\n")));
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_EQ(fake.messages.size(), 1u);
}

}  // namespace
}  // namespace tavelin
