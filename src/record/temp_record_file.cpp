#include "record/temp_record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/paths.h"

namespace tavelin {

namespace {

constexpr std::string_view record_start = "tavelin.";
constexpr std::string_view record_ending = ".tmp";
constexpr std::string_view lock_ending = ".lock";

std::string private_folder() {
    return platform::data_file("private");
}

// The name of a program's files without their ending: "tavelin.PID", or "tavelin.PID-N" when a
// program of another process namespace sharing the folder holds that.
std::string stem_of(pid_t pid, int n) {
    return std::string(record_start) + std::to_string(pid) + (n > 0 ? "-" + std::to_string(n) : "");
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What this program holds: its lock, and the names of its files in the folder it took them in.
class record_owner {
  public:
    ~record_owner() { release(); }

    bool holds(const std::string& folder) const {
        return pid_ == ::getpid() && folder_ == folder && lock_ >= 0;
    }

    std::string record_path(const std::string& folder) const {
        return folder + "/" +
               (pid_ == ::getpid() && folder_ == folder ? stem_ : stem_of(::getpid(), 0)) +
               std::string(record_ending);
    }

    void take(const std::string& folder) {
        release();
        pid_ = ::getpid();
        folder_ = folder;
        stem_ = stem_of(pid_, 0);
        // A name another program holds goes on to the next; one removed while it was being
        // taken is taken again.
        for (int n = 0, tries = 0; n < 100 && tries < 200; ++tries) {
            const std::string stem = stem_of(pid_, n);
            const std::string lock_path = folder + "/" + stem + std::string(lock_ending);
            const int lock =
                ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            // Without a lock the record still has its name, which only a later start could take
            // for a leftover.
            if (lock < 0) return;
            struct stat locked {};
            struct stat named {};
            if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
                ::close(lock);
                ++n;
                continue;
            }
            // A start clearing away a leftover of the same name may have removed it meanwhile.
            if (::fstat(lock, &locked) != 0 || ::stat(lock_path.c_str(), &named) != 0 ||
                !same_file(locked, named)) {
                ::close(lock);
                continue;
            }
            lock_ = lock;
            stem_ = stem;
            return;
        }
    }

  private:
    // Removes the files and lets the lock go; a child process made by fork lets go only of its
    // copy of its parent's lock.
    void release() {
        if (lock_ >= 0 && pid_ == ::getpid()) {
            ::unlink((folder_ + "/" + stem_ + std::string(record_ending)).c_str());
            ::unlink((folder_ + "/" + stem_ + std::string(lock_ending)).c_str());
        }
        if (lock_ >= 0) ::close(lock_);
        lock_ = -1;
    }

    pid_t pid_ = 0;
    int lock_ = -1;
    std::string folder_;
    std::string stem_;
};

record_owner& owner() {
    static record_owner held;
    return held;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The stem of a lock file's name of our pattern, or nothing.
std::string_view stem_of_lock_name(std::string_view name) {
    if (name.size() <= record_start.size() + lock_ending.size() ||
        name.substr(0, record_start.size()) != record_start ||
        name.substr(name.size() - lock_ending.size()) != lock_ending) {
        return {};
    }
    const std::string_view stem = name.substr(0, name.size() - lock_ending.size());
    const std::string_view number = stem.substr(record_start.size());
    if (!is_digit(number.front()) || !is_digit(number.back())) return {};
    for (const char c : number) {
        if (!is_digit(c) && c != '-') return {};
    }
    return stem;
}

}  // namespace

std::string temp_record_path() {
    return owner().record_path(private_folder());
}

std::string claim_temp_record_file() {
    const std::string folder = private_folder();
    if (!owner().holds(folder)) owner().take(folder);
    return owner().record_path(folder);
}

void remove_records_of_ended_programs() {
    const std::string folder = private_folder();
    DIR* const entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    const int folder_descriptor = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view stem = stem_of_lock_name(entry->d_name);
        if (stem.empty()) continue;
        const int lock = ::openat(folder_descriptor, entry->d_name,
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (lock < 0) continue;
        struct stat locked {};
        struct stat named {};
        // A running program holds its lock.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0 && ::fstat(lock, &locked) == 0 &&
            S_ISREG(locked.st_mode) && locked.st_uid == ::geteuid() &&
            ::fstatat(folder_descriptor, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            same_file(locked, named)) {
            ::unlinkat(folder_descriptor, (std::string(stem) + std::string(record_ending)).c_str(),
                       0);
            ::unlinkat(folder_descriptor, entry->d_name, 0);
        }
        ::close(lock);
    }
    ::closedir(entries);
}

}  // namespace tavelin
