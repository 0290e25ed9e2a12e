#include "support/game_fixture.h"

#include <unistd.h>

#include <fstream>

#include "main_window/program_state.h"
#include "platform/paths.h"

namespace tavelin::testing {

namespace {

std::filesystem::path make_test_folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (auto& c : name) {
        if (c == '/') c = '_';
    }
    auto path = std::filesystem::temp_directory_path() /
                ("tavelin-tests-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

game_test::game_test() : folder(make_test_folder()) {
    reset_program_state();
    platform::install_platform(fake);
    platform::set_folders({folder, folder});
}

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
