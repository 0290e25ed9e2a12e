#include "support/game_fixture.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "main_window/program_state.h"
#include "platform/paths.h"

namespace tavelin::testing {

namespace {

// The folder of this test program's run in the temporary folder, made at the first test that
// needs one under a name of its own, so that no folder another program left is taken for it;
// each test has its own folder inside.
std::optional<std::filesystem::path>& made_run_folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

const std::filesystem::path& run_folder() {
    auto& folder = made_run_folder();
    if (!folder) {
        std::string name =
            (std::filesystem::temp_directory_path() / "tavelin-tests-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::filesystem::filesystem_error(
                "cannot make the tests' folder", name,
                std::error_code(errno, std::generic_category()));
        }
        folder = name;
    }
    return *folder;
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

// Once every test has run, the run's folder goes; what a test left in it outside its own folder
// fails the run, and is removed all the same.
class run_folder_check : public ::testing::Environment {
  public:
    void TearDown() override {
        const auto& folder = made_run_folder();
        if (!folder) return;
        std::error_code error;
        if (!std::filesystem::is_empty(*folder, error)) {
            ADD_FAILURE() << "The tests left files in " << *folder << ".";
        }
        std::filesystem::remove_all(*folder, error);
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

// Runs whether the test passed or failed.
game_test::~game_test() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

std::string game_test::write_file(const std::string& name, const std::string& content) const {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

}  // namespace tavelin::testing
