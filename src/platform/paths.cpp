#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <system_error>

#include "platform/safe_file.h"

namespace tavelin::platform {

namespace {

folders chosen_folders{".", "."};

}  // namespace

folders choose_folders(const std::filesystem::path& program_folder,
                       const std::filesystem::path& user_data_folder) {
    folders result{program_folder, program_folder};
    if (const char* override_folder = std::getenv("TAVELIN_DATA_DIR");
        override_folder != nullptr && *override_folder != '\0') {
        result.data = override_folder;
    } else if (!folder_accepts_new_files(program_folder)) {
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

std::optional<std::string> private_file(const std::string& name, std::string& why) {
    const std::string folder = data_file("private");
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "The folder " + folder + " cannot be made: " + std::strerror(errno) + ".";
        return std::nullopt;
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        why = "The folder " + folder + " cannot be examined: " + std::strerror(errno) + ".";
        return std::nullopt;
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        why = "The folder " + folder + " is not a private folder of this user.";
        return std::nullopt;
    }
    return folder + "/" + name;
}

}  // namespace tavelin::platform
