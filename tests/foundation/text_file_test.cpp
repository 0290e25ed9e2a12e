#include "foundation/text_file.h"
#include "foundation/text_lines.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace tavelin {
namespace {

class text_file : public testing::game_test {
  protected:
    text_file() : saved_calls(writer_calls()) {
        old_path = write_file("game.gam", old_text);
        ::chmod(old_path.c_str(), 0640);
    }
    ~text_file() override { writer_calls() = saved_calls; }

    std::string read_back() const {
        std::ifstream in(old_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> folder_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const std::string old_text = "the old game\r\n";
    const std::string new_text = std::string(20000, 'n');
    std::string old_path;
    file_writer_calls saved_calls;
};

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
    errno = EDQUOT;
    return -1;
}
int fail_to_rename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

TEST_F(text_file, every_failing_step_keeps_the_old_file_and_leaves_nothing) {
    struct failure {
        const char* step;
        void (*inject)(file_writer_calls&);
        int error_number;
    };
    const std::vector<failure> failures{
        {"open", [](file_writer_calls& c) { c.make_temporary = fail_to_make; },
         error_permission_denied},
        {"write", [](file_writer_calls& c) { c.write = fail_to_write; }, error_disk_full},
        {"write after a part", [](file_writer_calls& c) { c.write = write_part; }, error_disk_full},
        {"flush", [](file_writer_calls& c) { c.flush = fail_to_flush; }, error_path_file_access},
        {"close", [](file_writer_calls& c) { c.close = fail_to_close; }, error_disk_full},
        {"rename", [](file_writer_calls& c) { c.rename = fail_to_rename; }, error_path_file_access},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.step);
        writer_calls() = saved_calls;
        f.inject(writer_calls());
        file_error error;
        EXPECT_FALSE(write_text_file(old_path, new_text, error));
        EXPECT_EQ(error.number, f.error_number);
        EXPECT_EQ(read_back(), old_text);
        EXPECT_EQ(folder_names(), std::vector<std::string>{"game.gam"});
    }
    writer_calls() = saved_calls;
    file_error error;
    ASSERT_TRUE(write_text_file(old_path, new_text, error));
    EXPECT_EQ(read_back(), new_text);
    struct stat status {};
    ASSERT_EQ(::stat(old_path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(text_file, a_full_disk_keeps_the_old_file) {
    // The limit on the size of a file stands for a full disk, in a child of its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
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
    EXPECT_EQ(WEXITSTATUS(status), error_disk_full);
    EXPECT_EQ(read_back(), old_text);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"game.gam"});
}

TEST_F(text_file, reading_drops_a_byte_order_mark_and_decodes_windows_text) {
    EXPECT_EQ(decode_text("\xEF\xBB\xBFPosition 1"), "Position 1");
    EXPECT_EQ(decode_text("Jos\xE9"), "Jos\xC3\xA9");
    EXPECT_EQ(split_lines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace tavelin
