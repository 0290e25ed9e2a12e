#pragma once
// Turns the chosen game options into the lawn, the equipment, the course, the balls' names and
// colours, and the main window's captions that depend on them.

namespace tavelin {

// The whole derivation, in its fixed order; ends with the screen-height warning when the deadness
// board cannot be shown.
void apply_game_options();

// The lawn's length and width for the chosen lawn size.
void set_lawn_size();

// The hoops' centres on the lawn of that length and width.
void place_hoops();

// The names and drawing colours of the four balls in a colour set (primary or secondary).
void set_ball_names_and_colours(int colour_set);

}  // namespace tavelin
