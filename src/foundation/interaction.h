#pragma once
// The small interaction services every window shares: the refusal beep, the warning box, the key
// filters of the numeric boxes, the busy wait and the exit confirmation.

#include <string>

#include "platform/controls.h"

namespace tavelin {

inline constexpr int key_backspace = 8;
inline constexpr int key_point = 46;

// The platform's simple beep, only when the Sound option is on.
void beep_if_sound();

// A box with the program's title, the exclamation icon and OK.
void show_warning(const std::string& text);
// A box with the program's title, the information icon and OK.
void show_information(const std::string& text);

// Each filter lets the typed character (key code, set to 0 to swallow it) through or swallows it
// with the refusal beep.  The character replaces the box's selection, so the length and the
// decimal point that count are those of the text outside it.  A digit that would make the
// integer box's number larger than max_value is refused as well.
void filter_integer_key(int& key, const ui::text_box& box, int max_length, int max_value);
void filter_decimal_key_limited(int& key, const ui::text_box& box, int max_length);
void filter_decimal_key(int& key, const ui::text_box& box);

// Returns after s seconds of the tick counter, without letting window events through; a wait
// below 0 or above 10000 seconds returns at once.
void wait_seconds(double s);

// Asks whether to exit.  Yes writes the settings and ends the program; No sets cancel to -1.
void confirm_exit(int& cancel);

}  // namespace tavelin
