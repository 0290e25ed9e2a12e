#pragma once
// The deadness board in the main window's Frame5: a row per ball with a grey marker over the
// square of each other ball, slid aside while the row's ball is dead on that ball.

namespace tavelin {

// Lays the board out once, when the window loads.
void create_deadness_board();

// Brings the board up to date with the deadness table; does nothing in a golf game or under the
// Association laws.
void update_deadness_board();

// Ball a's marker over ball b slides off its square, a step at a time.
void slide_dead_on(int a, int b);

// The markers of ball a's row over the balls it is dead on slide back together.
void slide_alive_again(int a);

}  // namespace tavelin
