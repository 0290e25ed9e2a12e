// Feeds arbitrary bytes to the version check of a file named on the command line.  Besides not
// crashing, the check may accept only a file whose first line is a TAVELIN header (after a UTF-8
// byte-order mark, which the program reads past).

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/paths.h"
#include "record/file_version.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

const std::string& file_path() {
    static const std::string path = [] {
        static testing::unattended_platform services;
        testing::prepare_unattended_run(services);
        std::atexit([] { std::remove(platform::data_file("version.gam").c_str()); });
        return platform::data_file("version.gam");
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = file_path();
    // A new file for each input: the file system flushes a file cut short and written anew to the
    // disk when it is closed, which took more time than the check.
    std::remove(path.c_str());
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0 || ::write(file, data, size) != static_cast<ssize_t>(size)) std::abort();
    ::close(file);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    if (check_file_version(path) && bytes.rfind("TAVELIN Version ", 0) != 0) {
        std::fputs("a file without a TAVELIN header was accepted\n", stderr);
        std::abort();
    }
    return 0;
}
