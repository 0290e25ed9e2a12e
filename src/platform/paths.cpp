/*
 * Decides where the program's files and the user's data lie, and examines folders before use.
 * choose_folders only works out the pair; set_folders must install it before program_file and
 * data_file build on it, and private_file follows the same choice through data_file.
 * is_plain_folder uses none of that state and asks the system about the folder it is given.
 */
#include "platform/paths.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <system_error>

#include "platform/safe_file.h"

namespace tavelin::platform {

namespace {

// Until set_folders is called, both are the current directory.
folders chosen_folders{".", "."};

// The file systems through which the kernel shows processes, devices, its own state and
// settings, by the magic number that statfs reports for them.
bool is_kernel_file_system(unsigned long magic) {
    constexpr unsigned long configfs_magic = 0x62656570;
    constexpr unsigned long fusectl_magic = 0x65735543;
    constexpr unsigned long mqueue_magic = 0x19800202;
    constexpr unsigned long rpc_pipefs_magic = 0x67596969;
    constexpr unsigned long kernel_file_systems[] = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,        DEVPTS_SUPER_MAGIC,  DEBUGFS_MAGIC,   TRACEFS_MAGIC,
        SECURITYFS_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, PSTOREFS_MAGIC,  BPF_FS_MAGIC,
        EFIVARFS_MAGIC,   SELINUX_MAGIC,      SMACK_MAGIC,         BINFMTFS_MAGIC,  NSFS_MAGIC,
        configfs_magic,   fusectl_magic,      mqueue_magic,        rpc_pipefs_magic};
    for (const unsigned long kernel : kernel_file_systems)
        if (magic == kernel) return true;
    return false;
}

// The device files live in a memory file system of their own mounted on /dev, which statfs
// reports as any other memory file system: a folder is there when it shares that mount's device.
bool is_in_device_file_system(const struct stat& folder) {
    struct stat devices {};
    struct stat root {};
    if (::stat("/dev", &devices) != 0 || ::stat("/", &root) != 0) return false;
    // Where /dev is not a mount of its own it has the root's device number, and without the first
    // test every folder on the root file system would count as a device folder.
    return devices.st_dev != root.st_dev && folder.st_dev == devices.st_dev;
}

}  // namespace

folders choose_folders(const std::filesystem::path& program_folder,
                       const std::filesystem::path& user_data_folder) {
    folders result{program_folder, program_folder};
    // A variable that is set but empty counts as unset; any other value wins even when the program
    // folder accepts new files.
    if (const char* override_folder = std::getenv("TAVELIN_DATA_DIR");
        override_folder != nullptr && *override_folder != '\0') {
        result.data = override_folder;
    } else if (!folder_accepts_new_files(program_folder)) {
        result.data = user_data_folder;
    }
    // A failure here is not reported: the caller gets the chosen path whether or not the folder
    // could be made.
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
    // The mode is given at creation, so the folder is never open to others in between. One that
    // exists already passes this step and is judged below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "The folder " + folder + " cannot be made: " + std::strerror(errno) + ".";
        return std::nullopt;
    }
    struct stat status {};
    // lstat does not follow a symbolic link, so a link of this name fails the directory test even
    // if it leads to a folder.
    if (::lstat(folder.c_str(), &status) != 0) {
        why = "The folder " + folder + " cannot be examined: " + std::strerror(errno) + ".";
        return std::nullopt;
    }
    // The mask 077 picks out the rights of group and others: 0700 leaves 0 and passes, 0750 leaves
    // 050 and is refused.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        why = "The folder " + folder + " is not a private folder of this user.";
        return std::nullopt;
    }
    // Only the path is made here; the file itself is neither created nor examined.
    return folder + "/" + name;
}

bool is_plain_folder(const std::filesystem::path& folder) {
    struct stat status {};
    struct statfs file_system {};
    // stat follows links, as statfs does below, so a link is judged by the folder it leads to.
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    if (::statfs(folder.c_str(), &file_system) != 0) return false;
    return !is_kernel_file_system(static_cast<unsigned long>(file_system.f_type)) &&
           !is_in_device_file_system(status);
}

}  // namespace tavelin::platform
