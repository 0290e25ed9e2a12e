#include "support/game_fixture.h"

#include <unistd.h>

#include <fstream>

#include "main_window/program_state.h"
#include "platform/paths.h"

namespace tavelin::testing {

namespace {

// The folder of this test program's run, in the temporary folder; each test has its own inside.
std::filesystem::path run_folder() {
    return std::filesystem::temp_directory_path() / ("tavelin-tests-" + std::to_string(::getpid()));
}

std::filesystem::path make_test_folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (auto& c : name) {
        if (c == '/') c = '_';
    }
    auto path = run_folder() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Once every test has run, nothing of the run is left in the temporary folder; what a test left
// outside its own folder fails the run, and is removed all the same.
class run_folder_check : public ::testing::Environment {
  public:
    void TearDown() override {
        const auto folder = run_folder();
        std::error_code error;
        if (!std::filesystem::exists(folder, error)) return;
        ADD_FAILURE() << "The tests left " << folder << " behind.";
        std::filesystem::remove_all(folder, error);
    }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new run_folder_check);

}  // namespace

game_test::game_test() : folder(make_test_folder()) {
    reset_program_state();
    platform::install_platform(fake);
    platform::set_folders({folder, folder});
}

// Runs whether the test passed or failed. The run's folder goes with its last test's folder;
// while another test's folder is in it, removing it fails and it stays.
game_test::~game_test() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::remove(folder.parent_path(), error);
}

std::string game_test::write_file(const std::string& name, const std::string& content) const {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

}  // namespace tavelin::testing
