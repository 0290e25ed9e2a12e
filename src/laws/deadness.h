#pragma once
// Deadness between the balls under the American laws, and the board that shows it.

namespace tavelin {

// Brings the deadness board Frame5 of the main window up to date with the deadness table.
void update_deadness_board();

// Ball a has roqueted ball b and is dead on it until it scores its next wicket.
void mark_dead_on(int a, int b);

// Ball a has scored (or gone through a hoop as a rover) and is alive again on every ball that
// has made its first point.
void clear_deadness(int a);

}  // namespace tavelin
