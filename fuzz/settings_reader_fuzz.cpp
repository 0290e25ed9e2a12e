// Feeds arbitrary bytes to the settings reader as the text of tavelin.ini.  Besides not crashing,
// the reader must leave only settings that read back as they were written: writing what was read,
// reading that and writing again gives the same file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/settings_file.h"
#include "foundation/text_file.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

// A fresh run whose data folder holds no settings file, then the given text read as one.
std::string read_and_write(const std::string& text) {
    reset_program_state();
    start_program({});
    read_settings_text(text);
    return settings_text();
}

void prepare_once() {
    static testing::unattended_platform services;
    testing::prepare_unattended_run(services);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepare_once(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = read_and_write(decode_text(bytes));
    const std::string second = read_and_write(first);
    if (read_and_write(second) != second) {
        std::fputs("the settings did not read back as they were written\n", stderr);
        std::abort();
    }
    return 0;
}
