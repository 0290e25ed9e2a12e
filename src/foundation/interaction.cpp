/*
 * Judges typed characters before they reach a numeric box, and wraps the platform's beep, message
 * boxes and tick counter. The filters test a copy of the box's text with its selection removed; a
 * refused key is zeroed through the caller's reference, an accepted one left as it was. The sound
 * option is read from the shared game state at each beep.
 */
#include "foundation/interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/settings_file.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

bool is_digit_key(int key) {
    return key >= '0' && key <= '9';
}

void refuse(int& key) {
    key = 0;
    beep_if_sound();
}

// The box's text less its selection, which the typed character replaces.
std::string text_kept(const ui::text_box& box) {
    std::string kept = box.text;
    // Clamped because erase throws when the start lies past the end; a length running past it is
    // simply cut. "1234" with start 1 and length 2 leaves "14".
    const auto start =
        static_cast<std::size_t>(std::clamp(box.sel_start, 0, static_cast<int>(kept.size())));
    kept.erase(start, static_cast<std::size_t>(std::max(box.sel_length, 0)));
    return kept;
}

// The box's text with the typed character in place of its selection.
std::string text_typed(const ui::text_box& box, int key) {
    std::string typed = text_kept(box);
    const auto at = std::clamp(box.sel_start, 0, static_cast<int>(typed.size()));
    typed.insert(static_cast<std::size_t>(at), 1, static_cast<char>(key));
    return typed;
}

bool box_is_full(const ui::text_box& box, int max_length) {
    return static_cast<int>(text_kept(box).size()) >= max_length;
}

}  // namespace

void beep_if_sound() {
    if (gs.display_settings.sound == 1) platform::platform().beep();
}

void show_warning(const std::string& text) {
    platform::platform().message_box(text, program_title, platform::icon::exclamation,
                                     platform::buttons::ok);
}

void show_information(const std::string& text) {
    platform::platform().message_box(text, program_title, platform::icon::information,
                                     platform::buttons::ok);
}

void filter_integer_key(int& key, const ui::text_box& box, int max_length, int max_value) {
    if (key == key_backspace) return;
    // Tested in this order, the number is worked out only for a digit that fits: "25" with its 5
    // selected and 9 typed compares 29 with max_value.
    if (!is_digit_key(key) || box_is_full(box, max_length) ||
        numeric_value(text_typed(box, key)) > max_value) {
        refuse(key);
    }
}

void filter_decimal_key_limited(int& key, const ui::text_box& box, int max_length) {
    if (key == key_backspace) return;
    // Backspace has passed by now; tested after this, it could not shorten a full box.
    if (box_is_full(box, max_length)) return refuse(key);
    filter_decimal_key(key, box);
}

void filter_decimal_key(int& key, const ui::text_box& box) {
    if (key == key_backspace) return;
    if (key == key_point) {
        if (text_kept(box).find('.') != std::string::npos) refuse(key);
        return;
    }
    if (!is_digit_key(key)) refuse(key);
}

void wait_seconds(double s) {
    auto& services = platform::platform();
    const std::uint32_t start = services.ticks();
    if (s < 0 || s > 10000) return;
    const auto wait_ms = static_cast<std::uint32_t>(std::lrint(1000 * s));
    // Unsigned subtraction keeps the elapsed time right when the 32-bit count wraps: from
    // 4294967290 to 4 is 10.
    while (static_cast<std::uint32_t>(services.ticks() - start) < wait_ms) {
    }
}

void confirm_exit(int& cancel) {
    const auto answer = platform::platform().message_box(
        "Exit TAVELIN?", program_title, platform::icon::question, platform::buttons::yes_no);
    if (answer == platform::answer::yes) {
        // Written before the program is told to end; cancel keeps the caller's value on this path.
        write_settings();
        platform::platform().end_program();
        return;
    }
    cancel = -1;
}

}  // namespace tavelin
