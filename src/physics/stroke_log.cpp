/*
 * Builds the text a stroke shows, in the log and in message boxes. The simulation writes an
 * event's time into gs.stroke_context.event_time_text before it handles the event, and
 * log_event_line ends its line with that text, which brings the line break.
 */
#include "physics/stroke_log.h"

#include "foundation/game_view.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"

namespace tavelin {

void format_event_time_text(double t, std::string& text) {
    text.assign(" (");
    append_seconds_text(text, t);
    text.append("secs)\r\n");
}

std::string shooting_error_text(double direction_error, double strength_error) {
    // The strength's sign is told in words, so its size is printed unsigned; zero reads as short.
    return "Directional error: " + masked_text(direction_error, "+0.000;-0.000") + " degrees" +
           crlf + "Strength error: " + masked_text(std::fabs(strength_error), "0.00") + "% " +
           (strength_error > 0 ? "long" : "short") + crlf;
}

void show_stroke_message(const std::string& text, platform::icon shown_icon) {
    platform::platform().message_box(text, program_title, shown_icon, platform::buttons::ok);
}

void log_event_line(std::initializer_list<std::string_view> pieces) {
    auto& shown = view();
    if (!shown.log_is_shown()) return;
    auto& log = shown.log();
    for (const auto piece : pieces) log.append(piece);
    log.append(gs.stroke_context.event_time_text);
}

}  // namespace tavelin
