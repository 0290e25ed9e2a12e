/*
 * Checks with real processes that programs sharing a data folder keep their record files apart and
 * clear them away. Children are forked from the test and write into the same folder as the parent;
 * pipes, signals and waitpid then fix the moment at which each one ends. What is left is judged by
 * the files in the private folder and by what reads back.
 */
#include "record/temp_record_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "main_window/main_window.h"
#include "position_fixture.h"
#include "record/position_text.h"
#include "record/saved_file.h"

namespace tavelin {
namespace {

class temp_record_file : public testing::position_test {
  protected:
    // Records a position whose instruction line names the writer, then reads it back: the
    // number of readings that gave another writer's position.
    static int foreign_readings(const std::string& writer, int count) {
        int foreign = 0;
        for (int i = 0; i < count; ++i) {
            tvln_f1.Label7.caption = writer;
            file_error error;
            // A failed write returns the full count, so it cannot pass for a run without foreign
            // readings.
            if (!write_temp_record_file({}, position_block_text(), error)) return count;
            // Cleared so that the caption can only match again if the reading restores it; a
            // failed reading counts as foreign too.
            tvln_f1.Label7.caption.clear();
            if (!read_saved_file(temp_record_path()) || tvln_f1.Label7.caption != writer) ++foreign;
        }
        return foreign;
    }

    // A child process that takes its record file and then waits for its pipe to close, or (with
    // end set) ends as the program does; it dies with its files left when killed.
    static pid_t child_holding_a_record(int (&pipe_ends)[2], bool end = false) {
        if (::pipe(pipe_ends) != 0) return -1;
        const pid_t child = ::fork();
        if (child != 0) {
            ::close(pipe_ends[0]);
            // The parent keeps the write end, and closing it ends the child's wait. The child
            // closes its own copy, or its read would never meet the end of the pipe.
            return child;
        }
        ::close(pipe_ends[1]);
        file_error error;
        write_temp_record_file({}, "Position 1", error);
        // Unlike _exit, this runs the exit handlers and static destructors.
        if (end) std::exit(0);
        char byte = 0;
        while (::read(pipe_ends[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }

    std::size_t files_in_private_folder() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder / "private"))
            ++count;
        return count;
    }
};

TEST_F(temp_record_file, two_programs_sharing_a_data_folder_never_read_each_others_record) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves here with its count as exit status, so that it does not run the rest of the
    // test a second time.
    if (child == 0) ::_exit(foreign_readings("the child", 300));
    EXPECT_EQ(foreign_readings("the parent", 300), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(temp_record_file, a_program_removes_its_record_when_it_ends_and_a_start_what_died_left) {
    file_error error;
    ASSERT_TRUE(write_temp_record_file({}, "Position 1", error));
    // Counted with the parent's record in place: a child that removed the parent's files as well
    // as its own would bring the count below this.
    const std::size_t own = files_in_private_folder();

    int ended[2];
    const pid_t ending = child_holding_a_record(ended, true);
    ASSERT_GT(ending, 0);
    ::waitpid(ending, nullptr, 0);
    ::close(ended[1]);
    EXPECT_EQ(files_in_private_folder(), own);

    int running[2];
    const pid_t live = child_holding_a_record(running);
    int dead_pipe[2];
    const pid_t dead = child_holding_a_record(dead_pipe);
    ASSERT_GT(live, 0);
    ASSERT_GT(dead, 0);
    // The name carries the process id: process 4321 has tavelin.4321.tmp.
    const std::string live_record =
        (folder / "private" / ("tavelin." + std::to_string(live) + ".tmp")).string();
    const std::string dead_record =
        (folder / "private" / ("tavelin." + std::to_string(dead) + ".tmp")).string();
    // The kill must come after both records exist. Waiting for the killed child then leaves no
    // zombie under its id, and frees the copy of running's write end it inherited, which would
    // keep the live child waiting.
    while (!std::filesystem::exists(live_record) || !std::filesystem::exists(dead_record))
        ::usleep(1000);
    ::kill(dead, SIGKILL);
    ::waitpid(dead, nullptr, 0);
    ::close(dead_pipe[1]);

    start_program({});
    EXPECT_TRUE(std::filesystem::exists(live_record));
    EXPECT_FALSE(std::filesystem::exists(dead_record));
    EXPECT_TRUE(std::filesystem::exists(temp_record_path()));
    EXPECT_EQ(files_in_private_folder(), own + 2);
    ::close(running[1]);
    ::waitpid(live, nullptr, 0);
}

}  // namespace
}  // namespace tavelin
