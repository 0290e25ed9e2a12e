#include "physics/stroke_log.h"

#include "foundation/game_view.h"

#include <cmath>
#include <cstdio>

#include "foundation/game_state.h"
#include "foundation/texts.h"

namespace tavelin {

void format_event_time_text(double t, std::string& text) {
    const long long ten_thousandths = std::llround(t * 10000);
    long long whole = ten_thousandths / 10000;
    int fraction = static_cast<int>(ten_thousandths % 10000);
    char digits[32];
    char* end = digits + sizeof digits;
    char* first = end;
    for (; whole > 0; whole /= 10) *--first = static_cast<char>('0' + whole % 10);
    text.assign(" (");
    text.append(first, static_cast<std::size_t>(end - first));
    text.push_back('.');
    for (int place = 1000; place > 0 && fraction > 0; place /= 10) {
        text.push_back(static_cast<char>('0' + fraction / place));
        fraction %= place;
    }
    text.append(" secs)\r\n");
}

std::string shooting_error_text(double direction_error, double strength_error) {
    char direction[32];
    char strength[32];
    // A zero error reads "+0.000" whatever the sign of the zero.
    std::snprintf(direction, sizeof direction, "%+.3f",
                  direction_error == 0 ? 0.0 : direction_error);
    std::snprintf(strength, sizeof strength, "%.2f", std::fabs(strength_error));
    return "Directional error: " + std::string(direction) + " degrees" + crlf +
           "Strength error: " + strength + "% " + (strength_error > 0 ? "long" : "short") + crlf;
}

void show_stroke_message(const std::string& text, platform::icon shown_icon) {
    platform::platform().message_box(text, program_title, shown_icon, platform::buttons::ok);
}

void log_event_line(std::initializer_list<std::string_view> pieces) {
    auto& log = view().log();
    for (const auto piece : pieces) log.append(piece);
    log.append(gs.stroke_context.event_time_text);
}

}  // namespace tavelin
