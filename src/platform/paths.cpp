#include "platform/paths.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tavelin::platform {

namespace {

folders chosen_folders{".", "."};

bool folder_is_writable(const std::filesystem::path& folder) {
    std::error_code error;
    const auto probe = folder / ".tavelin-write-probe";
    {
        std::ofstream out(probe);
        if (!out) return false;
    }
    std::filesystem::remove(probe, error);
    return true;
}

}  // namespace

folders choose_folders(const std::filesystem::path& program_folder,
                       const std::filesystem::path& user_data_folder) {
    folders result{program_folder, program_folder};
    if (const char* override_folder = std::getenv("TAVELIN_DATA_DIR");
        override_folder != nullptr && *override_folder != '\0') {
        result.data = override_folder;
    } else if (!folder_is_writable(program_folder)) {
        result.data = user_data_folder;
    }
    std::error_code error;
    std::filesystem::create_directories(result.data, error);
    return result;
}

void set_folders(const folders& chosen) {
    chosen_folders = chosen;
}

const folders& current_folders() {
    return chosen_folders;
}

std::string program_file(const std::string& name) {
    return (chosen_folders.program / name).string();
}

std::string data_file(const std::string& name) {
    return (chosen_folders.data / name).string();
}

}  // namespace tavelin::platform
