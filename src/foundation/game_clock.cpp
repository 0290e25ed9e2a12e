/*
 * Derives the time of play from a stored start tick instead of counting, so a clock can be resumed
 * by placing its start in the past. Once the state is game_over, the stored end time is read
 * instead.
 */
#include "foundation/game_clock.h"

#include <cmath>
#include <cstdio>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr long long counter_range = 1LL << 32;

double running_seconds() {
    const long start = gs.run_control.game_start_ticks;
    if (start == -1) return 0;
    long long difference = static_cast<long long>(platform::platform().ticks()) - start;
    // The counter has wrapped since the start: from 4294967000 to 704 is 1000 ms once the range is
    // added.
    if (difference < 0) difference += counter_range;
    return static_cast<double>(difference) / 1000;
}

}  // namespace

double elapsed_game_seconds() {
    if (gs.turn_state.next_shot_state == game_over) return gs.run_control.game_end_seconds;
    return running_seconds();
}

void start_game_clock() {
    auto& start = gs.run_control.game_start_ticks;
    if (start == -1) start = static_cast<long>(platform::platform().ticks());
}

void stop_game_clock() {
    // Read from the ticks directly, since elapsed_game_seconds returns the stored end value once
    // the state is game_over.
    gs.run_control.game_end_seconds = running_seconds();
    show_game_clock();
}

void show_game_clock() {
    view().game_clock().caption = clock_text(elapsed_game_seconds());
}

long game_start_ticks_for(double seconds) {
    const long long elapsed_ms = round_half_even(seconds * 1000);
    long long start =
        (static_cast<long long>(platform::platform().ticks()) - elapsed_ms) % counter_range;
    // The remainder of a negative number is negative; adding the range also keeps the result from
    // being mistaken for -1, not running.
    if (start < 0) start += counter_range;
    return static_cast<long>(start);
}

std::string clock_text(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

}  // namespace tavelin
