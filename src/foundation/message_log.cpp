/*
 * Grows the game view's log string in place; the two functions differ only when the log is empty.
 */
#include "foundation/message_log.h"

#include "foundation/game_view.h"
#include "foundation/texts.h"

namespace tavelin {

void append_to_log(const std::string& line) {
    auto& log = view().log();
    if (!log.empty()) log += crlf;
    log += line;
}

void log_on_new_line(const std::string& line) {
    view().log().append(crlf).append(line);
}

}  // namespace tavelin
