/*
 * Adds lines to the text of Text2, joined by crlf; append_to_log spares an empty log the leading
 * blank line that log_on_new_line gives it.
 */
#include "main_window/message_log.h"

#include "foundation/texts.h"
#include "main_window/main_window.h"

namespace tavelin {

void append_to_log(const std::string& line) {
    auto& log = tvln_f1.Text2;
    log.set_text(log.text.empty() ? line : log.text + crlf + line);
}

void log_on_new_line(const std::string& line) {
    auto& log = tvln_f1.Text2;
    log.set_text(log.text + crlf + line);
}

}  // namespace tavelin
