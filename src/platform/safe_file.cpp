#include "platform/safe_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tavelin::platform {

namespace {

// A file of the folder made with O_CREAT | O_EXCL under a random name: its descriptor and name,
// or -1 with errno set.
int new_temporary_file(const std::filesystem::path& folder, const std::string& stem,
                       std::string& name) {
    name = (folder / (stem + ".XXXXXX")).string();
    return mkostemp(name.data(), O_CLOEXEC);
}

// The file is not flushed to the disk before it is renamed: the settings are written as the
// program ends, and while the disk is busy with other writes a flush waits seconds for them.  The
// rename alone keeps the old file whole until the new one replaces it.
bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool replace_file(const std::filesystem::path& path, std::string_view bytes,
                  std::error_code& error) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temporary;
    const int descriptor = new_temporary_file(folder, "." + path.filename().string(), temporary);
    if (descriptor < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    const bool written = write_all(descriptor, bytes);
    const int write_errno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        error.assign(written ? errno : write_errno, std::generic_category());
        ::unlink(temporary.c_str());
        return false;
    }
    // rename replaces a planted link at `path` itself, never the file it points to.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error.assign(errno, std::generic_category());
        ::unlink(temporary.c_str());
        return false;
    }
    error.clear();
    return true;
}

bool folder_accepts_new_files(const std::filesystem::path& folder) {
    std::string probe;
    const int descriptor = new_temporary_file(folder, ".tavelin-write-probe", probe);
    if (descriptor < 0) return false;
    ::close(descriptor);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace tavelin::platform
