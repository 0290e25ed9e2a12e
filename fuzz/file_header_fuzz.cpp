// Feeds arbitrary bytes to the file header reader.  Besides not crashing, a header the reader
// accepts must be one the game can take: applied and written again, it reads back and writes the
// same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "main_window/program_state.h"
#include "main_window/saved_file_opening.h"
#include "main_window/startup.h"
#include "record/file_header.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

void prepare_once() {
    static testing::unattended_platform services;
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    gs.game_record.file_name = "/fuzz/game.gam";
}

bool read_header(const std::string& text, file_header_values& values) {
    line_reader lines(text);
    return !read_file_header(lines, values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepare_once(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    file_header_values values;
    if (!read_header(decode_text(bytes), values)) return 0;
    apply_file_header(values);
    const std::string written = file_header_text();
    file_header_values again;
    if (!read_header(written, again)) {
        std::fputs("a header that was read did not read back once written\n", stderr);
        std::abort();
    }
    apply_file_header(again);
    if (file_header_text() != written) {
        std::fputs("a header read back did not write the same text\n", stderr);
        std::abort();
    }
    return 0;
}
