#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>

#include "foundation/file_descriptor.h"
#include "foundation/text_file.h"

namespace tavelin {

namespace {

// A save's temporary file is named ".NAME.tavelin." and six letters or digits, NAME being the
// target's name: a name no other program gives its files, so that a leftover is known as ours.
constexpr std::string_view temporary_marker = ".tavelin.";
constexpr std::size_t temporary_letters = 6;
constexpr char temporary_alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool is_temporary_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool is_temporary_name(std::string_view name) {
    if (name.size() < 2 + temporary_marker.size() + temporary_letters || name[0] != '.')
        return false;
    const std::string_view letters = name.substr(name.size() - temporary_letters);
    const std::string_view marker = name.substr(
        name.size() - temporary_letters - temporary_marker.size(), temporary_marker.size());
    for (const char c : letters) {
        if (!is_temporary_letter(c)) return false;
    }
    return marker == temporary_marker;
}

// Removes what saves into the folder left when they ended before renaming their temporary file.
// A save holds a lock on its temporary file for as long as it lasts, so a file of the pattern
// that takes the lock belongs to a save that is over: another program saving into the same
// folder keeps its own.
void remove_leftovers(const std::string& folder) {
    DIR* const entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    const int folder_descriptor = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        if (!is_temporary_name(entry->d_name)) continue;
        const file_descriptor file(
            ::openat(folder_descriptor, entry->d_name,
                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // The name may have been given to another file since it was opened.
        struct stat named {};
        if (::fstatat(folder_descriptor, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(folder_descriptor, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

// The superuser may write every file, but a file that grants no one the right to write it is one
// that its user made read-only, and a save keeps it too.
bool user_may_write(const std::string& path, const struct stat& status) {
    if (::geteuid() == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_piece(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = writer_calls().write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool write_all(int file, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view text : pieces) {
        if (!write_piece(file, text)) return false;
    }
    return true;
}

int open_unnamed(const char* folder, mode_t mode) {
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// Names an unnamed file: through its descriptor where the user may, else through /proc.
int link_unnamed(int descriptor, const char* to) {
    if (::linkat(descriptor, "", AT_FDCWD, to, AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return -1;
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}

enum class outcome { written, failed, unsupported };

// One save of a text to its target.
class saving {
  public:
    saving(const std::string& path, std::initializer_list<std::string_view> text, bool durable,
           mode_t mode, file_error& error)
        : path_(path), text_(text), durable_(durable), mode_(mode), error_(error) {
        const std::filesystem::path target(path);
        folder_ = target.parent_path().empty() ? "." : target.parent_path().string();
        temporary_start_ = (target.parent_path() / ("." + target.filename().string())).string() +
                           std::string(temporary_marker);
    }

    // Through an unnamed file, which a save that ends early leaves nowhere: named only once it is
    // whole and on the disk, as the target when there is none, else as a temporary file renamed
    // over the target at once.
    outcome through_unnamed_file(bool replacing) {
        file_descriptor file(writer_calls().make_unnamed(folder_.c_str(), mode_));
        if (file.get() < 0) {
            // Kernels and file systems without unnamed files.
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
                return outcome::unsupported;
            return fail(errno);
        }
        const file_descriptor kept = write_and_close(file);
        if (kept.get() < 0) return outcome::failed;
        if (!replacing) {
            if (writer_calls().link(kept.get(), path_.c_str()) == 0) return outcome::written;
            if (errno != EEXIST) return link_failed(errno);
        }
        while (true) {
            temporary_ = temporary_start_ + random_letters();
            if (writer_calls().link(kept.get(), temporary_.c_str()) == 0) break;
            const int error_number = errno;
            temporary_.clear();
            if (error_number != EEXIST) return link_failed(error_number);
        }
        return rename_over_target();
    }

    // Through a temporary file named from the start.
    outcome through_named_file() {
        std::string name = temporary_start_ + std::string(temporary_letters, 'X');
        file_descriptor file(writer_calls().make_temporary(name.data()));
        if (file.get() < 0) return fail(errno);
        temporary_ = name;
        const file_descriptor kept = write_and_close(file);
        if (kept.get() < 0) return outcome::failed;
        return rename_over_target();
    }

    const std::string& folder() const { return folder_; }

  private:
    // Locks the file for as long as the save lasts, writes it and closes it, reporting the
    // failure that a late write-back may show only then; what is handed back keeps the file and
    // its lock open.
    file_descriptor write_and_close(file_descriptor& file) {
        ::flock(file.get(), LOCK_EX);
        file_descriptor kept(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
        if (kept.get() < 0 || ::fchmod(file.get(), mode_) != 0 || !write_all(file.get(), text_) ||
            (durable_ && writer_calls().flush(file.get()) != 0) ||
            writer_calls().close(file.release()) != 0) {
            fail(errno);
            return file_descriptor();
        }
        return kept;
    }

    outcome rename_over_target() {
        if (writer_calls().rename(temporary_.c_str(), path_.c_str()) != 0) return fail(errno);
        return outcome::written;
    }

    // Without /proc a user who may not link a descriptor cannot name the file.
    outcome link_failed(int error_number) {
        if (error_number == ENOENT) return outcome::unsupported;
        return fail(error_number);
    }

    outcome fail(int error_number) {
        error_ = file_error_from_errno(error_number);
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
        temporary_.clear();
        return outcome::failed;
    }

    static std::string random_letters() {
        thread_local std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof temporary_alphabet - 2);
        std::string letters;
        for (std::size_t i = 0; i < temporary_letters; ++i)
            letters += temporary_alphabet[pick(generator)];
        return letters;
    }

    const std::string& path_;
    std::initializer_list<std::string_view> text_;
    bool durable_;
    mode_t mode_;
    file_error& error_;
    std::string folder_;
    std::string temporary_start_;
    std::string temporary_;  // the temporary file's name while it has one
};

}  // namespace

file_writer_calls& writer_calls() {
    static file_writer_calls calls{open_unnamed, ::mkstemp,    ::write, ::fsync,
                                   ::close,      link_unnamed, ::rename};
    return calls;
}

bool write_text_file(const std::string& path, std::string_view text, file_error& error,
                     bool durable) {
    return write_text_file(path, {text}, error, durable);
}

bool write_text_file(const std::string& path, std::initializer_list<std::string_view> pieces,
                     file_error& error, bool durable) {
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (replacing && !user_may_write(path, existing)) {
        error = make_file_error(error_permission_denied);
        return false;
    }
    const mode_t mode = replacing ? existing.st_mode & 07777 : new_file_mode();
    saving save(path, pieces, durable, mode, error);
    remove_leftovers(save.folder());
    outcome done = save.through_unnamed_file(replacing);
    if (done == outcome::unsupported) done = save.through_named_file();
    return done == outcome::written;
}

}  // namespace tavelin
