/*
 * Tries the choice of a data folder, the replacing of a file and the test for plain folders on the
 * real file system. Each test gets a fresh folder under /tmp and runs with TAVELIN_DATA_DIR taken
 * out of the environment, so a value set by whoever runs the tests cannot reach the code.
 * Afterwards the variable is put back and the folder removed with all that the test left in it.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/safe_file.h"

namespace tavelin::platform {
namespace {

namespace fs = std::filesystem;

class paths : public ::testing::Test {
  protected:
    paths() {
        // mkdtemp writes the unique name over the six X's, so this must be a writable array.
        char name[] = "/tmp/tavelin-paths-XXXXXX";
        folder = mkdtemp(name);
        // Copied before unsetenv, which may invalidate the pointer; it stays empty if the variable
        // was not set, so the destructor does not create one.
        if (const char* data = std::getenv("TAVELIN_DATA_DIR")) saved_data_folder = data;
        unsetenv("TAVELIN_DATA_DIR");
    }
    ~paths() override {
        if (saved_data_folder) setenv("TAVELIN_DATA_DIR", saved_data_folder->c_str(), 1);
        fs::remove_all(folder);
    }

    std::string read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    std::optional<std::string> saved_data_folder;
};

// Another user who can create files beside the program plants a link at the probe's old fixed
// name: the probe neither follows it nor removes it.
TEST_F(paths, the_write_probe_never_opens_a_planted_link) {
    const fs::path program = folder / "program";
    fs::create_directory(program);
    std::ofstream(folder / "victim") << "the player's own file";
    fs::create_symlink(folder / "victim", program / ".tavelin-write-probe");
    const folders chosen = choose_folders(program, folder / "user");
    EXPECT_EQ(chosen.data, program);
    EXPECT_EQ(read(folder / "victim"), "the player's own file");
    EXPECT_TRUE(fs::is_symlink(program / ".tavelin-write-probe"));
    // The one entry is the planted link, so the probe left no file of its own behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 1);
}

TEST_F(paths, a_replaced_file_is_whole_or_untouched) {
    const fs::path target = folder / "settings";
    std::error_code error;
    ASSERT_TRUE(replace_file(target, "new text", error)) << error.message();
    EXPECT_EQ(read(target), "new text");
    // A folder that is not there: the failure is reported and nothing is made.
    EXPECT_FALSE(replace_file(folder / "missing" / "settings", "text", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(folder_accepts_new_files(folder / "missing"));
    EXPECT_TRUE(folder_accepts_new_files(folder));
    // Only settings is there: neither the replacement nor the probe left another file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(paths, only_plain_folders_on_a_disk_are_plain_folders) {
    std::ofstream(folder / "file") << "x";
    // The kernel makes up the contents of /proc, /sys and /dev/pts; they are directories, but not
    // on a disk.
    const std::pair<fs::path, bool> cases[] = {
        {folder, true},
        {"/", true},
        {folder / "missing", false},
        {folder / "file", false},
        {"/proc", false},
        {"/proc/self/fd", false},
        {"/sys", false},
        {"/sys/kernel", false},
        {"/dev", false},
        {"/dev/pts", false},
    };
    for (const auto& [path, plain] : cases) EXPECT_EQ(is_plain_folder(path), plain) << path;
}

}  // namespace
}  // namespace tavelin::platform
