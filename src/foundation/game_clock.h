#pragma once
// The game clock: the tick count at which the clock started, read across the wrap of the 32-bit
// millisecond counter, and stopped for good at the end of the game.

#include <string>

namespace tavelin {

// Seconds since the game clock started; 0 while it is not running (start ticks -1).  Once the
// game is over, the seconds at its end however long ago that was.
double elapsed_game_seconds();

// The clock starts now unless it is running already: once started it only goes forward.
void start_game_clock();

// The game has just ended: its clock stops, and shows the time of the end for good.
void stop_game_clock();

// Shows the game's time in the main window's clock.
void show_game_clock();

// The start ticks of a clock that has been running for the given seconds (whole milliseconds),
// kept inside the counter's range so that the wrap is read like any other.
long game_start_ticks_for(double seconds);

// Seconds as "hh:mm:ss"; the hours go on counting past a day.
std::string clock_text(double seconds);

}  // namespace tavelin
