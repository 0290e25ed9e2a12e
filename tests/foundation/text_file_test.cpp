/*
 * Checks how a text file is saved when system calls fail or the program dies, and at the end how
 * text is read and its characters counted. The fixture makes game.gam with a known text and mode.
 * The table behind writer_calls() is shared state that a test overwrites and the destructor puts
 * back. Trouble comes from stubs that set errno, from a child that kills itself after a counted
 * call, and from a real limit on file size; the tests then look at the text of the file and at the
 * names in its folder.
 */
#include "foundation/text_file.h"
#include "foundation/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_fixture.h"

namespace tavelin {
namespace {

class text_file : public testing::game_test {
  protected:
    // The calls are copied before a test can replace them. The mode is set explicitly so that a
    // later check can tell whether a save kept it.
    text_file() : saved_calls(writer_calls()) {
        old_path = write_file("game.gam", old_text);
        ::chmod(old_path.c_str(), 0640);
    }
    // Also runs when an ASSERT leaves a test early, so stubs do not reach the next test in this
    // process.
    ~text_file() override { writer_calls() = saved_calls; }

    // A file that cannot be opened reads as an empty string, which equals neither old_text nor
    // new_text.
    std::string read_back() const {
        std::ifstream in(old_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Dot files are listed too, so a hidden temporary file shows up. The order is unspecified, and
    // a caller expecting several names must sort them.
    std::vector<std::string> folder_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const std::string old_text = "the old game\r\n";
    // Longer than the 100 bytes write_part lets through, the 4096 of the file size limit and the
    // 8000 of one counted write, so each of them cuts the save short.
    const std::string new_text = std::string(20000, 'n');
    std::string old_path;
    file_writer_calls saved_calls;
};

// Unlike EOPNOTSUPP below, this error is expected to end the save and not to send it on to a named
// file.
int fail_to_make_unnamed(const char*, mode_t) {
    errno = EACCES;
    return -1;
}
// A file system without unnamed files, where the writer names its temporary file.
int unnamed_unsupported(const char*, mode_t) {
    errno = EOPNOTSUPP;
    return -1;
}
int fail_to_make(char*) {
    errno = EACCES;
    return -1;
}
ssize_t fail_to_write(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
// Writes a little and then finds the disk full.
ssize_t write_part(int descriptor, const void* bytes, std::size_t count) {
    // Keeps its value between saves. The first call turns it true and writes 100 bytes at most;
    // the second turns it false and fails. A save that stops there leaves it ready for the next
    // one to begin with a part again.
    static bool written = false;
    written = !written;
    if (!written) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(descriptor, bytes, count < 100 ? count : 100);
}
int fail_to_flush(int) {
    errno = EIO;
    return -1;
}
int fail_to_close(int descriptor) {
    ::close(descriptor);
    // Set after the real close, which may change errno itself. The descriptor is truly closed so
    // that the stub leaks none.
    errno = EDQUOT;
    return -1;
}
int fail_to_link(int, const char*) {
    errno = EMLINK;
    return -1;
}
int fail_to_rename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

// The routes to the final name: an unnamed file that link gives a name, or a temporary file named
// from the start. The value both is no route; it marks a failure to be tried on each.
enum class way { unnamed, named, both };

TEST_F(text_file, every_failing_step_keeps_the_old_file_and_leaves_nothing) {
    struct failure {
        const char* step;
        void (*inject)(file_writer_calls&);
        int error_number;
        way taken;
    };
    // Five entries run on both routes, two on the unnamed one alone and one on the named one
    // alone, which makes 7 + 6 = 13 failing saves.
    const std::vector<failure> failures{
        {"open", [](file_writer_calls& c) { c.make_unnamed = fail_to_make_unnamed; },
         error_permission_denied, way::unnamed},
        {"open", [](file_writer_calls& c) { c.make_temporary = fail_to_make; },
         error_permission_denied, way::named},
        {"write", [](file_writer_calls& c) { c.write = fail_to_write; }, error_disk_full,
         way::both},
        {"write after a part", [](file_writer_calls& c) { c.write = write_part; }, error_disk_full,
         way::both},
        {"flush", [](file_writer_calls& c) { c.flush = fail_to_flush; }, error_path_file_access,
         way::both},
        {"close", [](file_writer_calls& c) { c.close = fail_to_close; }, error_disk_full,
         way::both},
        {"link", [](file_writer_calls& c) { c.link = fail_to_link; }, error_path_file_access,
         way::unnamed},
        {"rename", [](file_writer_calls& c) { c.rename = fail_to_rename; }, error_path_file_access,
         way::both},
    };
    for (const way taken : {way::unnamed, way::named}) {
        for (const auto& f : failures) {
            if (f.taken != way::both && f.taken != taken) continue;
            SCOPED_TRACE(std::string(f.step) + (taken == way::named ? " of a named file" : ""));
            // Drops the stub of the entry before, so that one step fails at a time. It has to come
            // first, since it would wipe out the changes made below.
            writer_calls() = saved_calls;
            if (taken == way::named) writer_calls().make_unnamed = unnamed_unsupported;
            f.inject(writer_calls());
            file_error error;
            EXPECT_FALSE(write_text_file(old_path, new_text, error));
            EXPECT_EQ(error.number, f.error_number);
            EXPECT_EQ(read_back(), old_text);
            EXPECT_EQ(folder_names(), std::vector<std::string>{"game.gam"});
        }
        // With no failure injected the same route must succeed, which shows that the refusals
        // above came from the stubs.
        writer_calls() = saved_calls;
        if (taken == way::named) writer_calls().make_unnamed = unnamed_unsupported;
        file_error error;
        ASSERT_TRUE(write_text_file(old_path, new_text, error));
        EXPECT_EQ(read_back(), new_text);
        struct stat status {};
        ASSERT_EQ(::stat(old_path.c_str(), &status), 0);
        // The mask cuts off the file type bits that st_mode also holds.
        EXPECT_EQ(status.st_mode & 0777, 0640u);
        // The failures of the second route compare with old_text again.
        ASSERT_TRUE(write_text_file(old_path, old_text, error));
    }
}

// The save in a child process, killed after its n-th system call: the real calls, each counted.
file_writer_calls real_calls;
// At 1 the next counted call is the last. At 0, its value in the parent, the count drops to -1 and
// nothing is killed.
int calls_before_the_kill = 0;
template <class Result>
Result counted(Result result) {
    // The argument was evaluated before this function was entered, so the real call has already
    // taken effect. SIGKILL cannot be caught, so no cleaning up by the writer follows.
    if (--calls_before_the_kill == 0) ::kill(::getpid(), SIGKILL);
    return result;
}
// The entries are matched to the fields of the table by position, so a change in the order of the
// fields has to be followed here.
file_writer_calls counted_calls() {
    return {
        [](const char* folder, mode_t mode) {
            return counted(real_calls.make_unnamed(folder, mode));
        },
        [](char* name) { return counted(real_calls.make_temporary(name)); },
        // A few bytes at a time, so that a kill finds the file part written.
        [](int descriptor, const void* bytes, std::size_t count) {
            // The 20000 bytes of new_text thus take at least three writes, such as 8000, 8000 and
            // 4000.
            return counted(real_calls.write(descriptor, bytes, std::min<std::size_t>(count, 8000)));
        },
        [](int descriptor) { return counted(real_calls.flush(descriptor)); },
        [](int descriptor) { return counted(real_calls.close(descriptor)); },
        [](int descriptor, const char* to) { return counted(real_calls.link(descriptor, to)); },
        [](const char* from, const char* to) { return counted(real_calls.rename(from, to)); },
    };
}

TEST_F(text_file, a_save_killed_at_any_moment_leaves_the_old_file_or_the_new_and_nothing_else) {
    for (const way taken : {way::unnamed, way::named}) {
        for (const bool replacing : {true, false}) {
            int stages_leaving_a_file = 0;
            bool finished = false;
            // Each round lets the child get one call further. The loop ends when the count exceeds
            // the calls a save makes and the child exits by itself.
            for (int calls = 1; !finished; ++calls) {
                SCOPED_TRACE((taken == way::named ? "named, " : "unnamed, ") +
                             std::string(replacing ? "replacing" : "new") + ", killed after call " +
                             std::to_string(calls));
                // The child before may have got past the rename, so the starting state is made
                // anew. Removing a file that is not there is no error.
                if (replacing) {
                    write_file("game.gam", old_text);
                } else {
                    std::filesystem::remove(old_path);
                }
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                // What the child changes, the table and the count included, stays in its own
                // memory, so the parent keeps the real calls. Leaving by _exit skips destructors
                // and the reporting of the test framework.
                if (child == 0) {
                    real_calls = saved_calls;
                    // The refused attempt goes through counted() as well, so it is a point to be
                    // killed at too.
                    if (taken == way::named) real_calls.make_unnamed = unnamed_unsupported;
                    writer_calls() = counted_calls();
                    calls_before_the_kill = calls;
                    file_error error;
                    ::_exit(write_text_file(old_path, new_text, error) ? 0 : 1);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                // False for a child that the signal ended.
                finished = WIFEXITED(status);
                if (finished) {
                    EXPECT_EQ(WEXITSTATUS(status), 0);
                }
                const std::vector<std::string> old_names =
                    replacing ? std::vector<std::string>{"game.gam"} : std::vector<std::string>{};
                const std::vector<std::string> new_names{"game.gam"};
                const auto names = folder_names();
                // When replacing, both lists are the same. For a new file the folder may be empty
                // or hold the target.
                const bool only_the_target = names == old_names || names == new_names;
                if (std::filesystem::exists(old_path)) {
                    const std::string text = read_back();
                    // A part of a text matches neither side. With nothing to replace, only the
                    // whole new text will do.
                    EXPECT_TRUE(text == new_text || (replacing && text == old_text));
                }
                // A file named by a save that died is gone once the next save into the folder
                // is done.
                if (!only_the_target) {
                    ++stages_leaving_a_file;
                    file_error error;
                    ASSERT_TRUE(write_text_file((folder / "next.gam").string(), "next", error));
                    // It is in neither list of names, so it has to go before they are compared.
                    std::filesystem::remove(folder / "next.gam");
                    EXPECT_TRUE(folder_names() == old_names || folder_names() == new_names)
                        << ::testing::PrintToString(folder_names());
                }
            }
            // An unnamed file is seen only between being named and being renamed over the
            // target, and never when there is no target to replace.
            if (taken == way::unnamed) {
                EXPECT_EQ(stages_leaving_a_file, replacing ? 1 : 0);
            }
        }
    }
}

TEST_F(text_file, a_save_removes_what_saves_that_died_left_and_only_that) {
    const std::string left = write_file(".game.gam.tavelin.a1B2c3", "part of a game");
    const std::string being_written = write_file(".other.gam.tavelin.Zz9Yy8", "part of another");
    // Held by a save of another program that is still writing it.
    const int held = ::open(being_written.c_str(), O_RDONLY);
    // Such a lock belongs to the opened file, not to the process, so another open of the same file
    // meets it even here. It must be held until the save is over.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Near misses: the first ends in three characters where a temporary name has six, the second
    // lacks the leading dot.
    for (const char* name : {".game.gam.tavelin.abc", "game.gam.tavelin.abcdef", "notes.txt"})
        write_file(name, "the user's");
    file_error error;
    ASSERT_TRUE(write_text_file(old_path, new_text, error));
    ::close(held);
    auto names = folder_names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{".game.gam.tavelin.abc", ".other.gam.tavelin.Zz9Yy8",
                                        "game.gam", "game.gam.tavelin.abcdef", "notes.txt"}));
}

TEST_F(text_file, a_file_made_read_only_is_refused_and_kept) {
    // Even the superuser, who may write any file, keeps one that grants no one the right.
    ::chmod(old_path.c_str(), 0444);
    file_error error;
    // Renaming over a file needs no right to write that file, so the rename alone would not
    // refuse.
    EXPECT_FALSE(write_text_file(old_path, new_text, error));
    EXPECT_EQ(error.number, error_permission_denied);
    EXPECT_EQ(error.description, "Permission denied");
    EXPECT_EQ(read_back(), old_text);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"game.gam"});
}

TEST_F(text_file, a_full_disk_keeps_the_old_file) {
    // The limit on the size of a file stands for a full disk, in a child of its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the limit raises this signal, which by default ends the process. When it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        file_error error;
        const bool written = write_text_file(old_path, new_text, error);
        ::_exit(written ? 0 : error.number);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The child exits with the error number, or with 0 if the save went through, which would fail
    // here.
    EXPECT_EQ(WEXITSTATUS(status), error_disk_full);
    EXPECT_EQ(read_back(), old_text);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"game.gam"});
}

TEST_F(text_file, reading_drops_a_byte_order_mark_and_decodes_windows_text) {
    EXPECT_EQ(decode_text("\xEF\xBB\xBFPosition 1"), "Position 1");
    // E9 at the end of the text is not valid UTF-8. As Windows text it is U+00E9, which UTF-8
    // writes as C3 A9.
    EXPECT_EQ(decode_text("Jos\xE9"), "Jos\xC3\xA9");
    EXPECT_EQ(split_lines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

// Characters are counted and cut as a reading byte by byte does, whether the ASCII runs that are
// passed over eight bytes at a time end inside a word of eight, at its end or nowhere.
TEST(text_characters, are_counted_and_cut_as_byte_by_byte) {
    // True for a byte that is not a continuation byte: 0x82 & 0xC0 is 0x80, so it continues, while
    // 0xE2 & 0xC0 is 0xC0, so it starts a character.
    const auto starts = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    const auto plain_count = [&](std::string_view text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), starts));
    };
    // Stops at the start of the character after the last one wanted: for "Jos\xC3\xA9 Mart" a
    // count of 3 stops at byte 3 and a count of 4 at byte 5. Stray continuation bytes at the front
    // are kept even for a count of 0.
    const auto plain_first = [&](std::string_view text, std::size_t count) {
        std::size_t end = 0;
        for (std::size_t taken = 0; end < text.size(); ++end) {
            if (starts(text[end]) && taken++ == count) break;
        }
        return text.substr(0, end);
    };
    const std::string ascii = "Hoop width: Standard";
    const std::vector<std::string> texts{
        "",
        ascii,
        "Jos\xC3\xA9 Mart\xC3\xADnez, twelve yards",
        ascii.substr(0, 7) + "\xE2\x82\xAC" + ascii,  // a character of three bytes at byte 7
        ascii.substr(0, 8) + "\xE2\x82\xAC" + ascii,  // and at byte 8
        "\x80\x80" + ascii + "\xBF",                  // stray continuation bytes
        ascii + "\xF0\x9F\x8F\x91",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(character_count(text), plain_count(text));
        // No text has more characters than bytes, so the last rounds ask for more than there are
        // and must get the whole text.
        for (std::size_t count = 0; count <= text.size() + 1; ++count)
            EXPECT_EQ(first_characters(text, count), plain_first(text, count)) << count;
    }
}

}  // namespace
}  // namespace tavelin
