#pragma once
// Where the program's files live.  Files that are only read (sounds, help) come from the
// program's own folder; files the program writes (settings, the temporary record, texture
// images) go to the data folder: beside the program when that folder is writable, else the
// user's data folder.  TAVELIN_DATA_DIR overrides the data folder (tests use it).

#include <filesystem>
#include <optional>
#include <string>

namespace tavelin::platform {

struct folders {
    std::filesystem::path program;
    std::filesystem::path data;
};

// Works the folders out from the program's folder and the user's data folder.
folders choose_folders(const std::filesystem::path& program_folder,
                       const std::filesystem::path& user_data_folder);
void set_folders(const folders& chosen);
const folders& current_folders();

// The full path of a file read from beside the program.
std::string program_file(const std::string& name);
// The full path of a file the program writes.
std::string data_file(const std::string& name);

// The full path of a file in the program's private folder inside the data folder, which only the
// user may enter: made with mode 0700 when missing.  Nothing when that folder cannot be made, or
// is a symbolic link, not a folder, another user's or open to others; why then says which.
std::optional<std::string> private_file(const std::string& name, std::string& why);

// Whether the folder is a plain folder on a disk, where a file dialog may start: an existing
// folder outside the kernel's process, system and device file systems, whose entries are no
// files to save or open, and some of which block whoever reads them.
bool is_plain_folder(const std::filesystem::path& folder);

}  // namespace tavelin::platform
