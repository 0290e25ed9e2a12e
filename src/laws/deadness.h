#pragma once
// Deadness between the balls under the American laws, shown on the deadness board.

namespace tavelin {

// The marker of the ordered pair (a, b) of different balls, 1..12: (a - 1) * 3 + the place of b
// in the cyclic order of balls after a; 0 for a ball and itself.
int deadness_marker_index(int a, int b);

// Ball a has roqueted ball b and is dead on it until it scores its next wicket; its marker slides
// off the square.
void mark_dead_on(int a, int b);

// Ball a has scored (or gone through a hoop as a rover) and is alive again on every ball that
// has made its first point; the row's markers slide back.
void clear_deadness(int a);

// Whether ball a, hitting ball b with no roquet made in the stroke, commits a fault under USCA
// Law 32: a is dead on b (unless neither has scored the first wicket), or a is a rover and b
// the ball it roqueted last.  A ball that has not scored the first wicket may hit any ball it
// is not dead on: it roquets none, but that is no fault.
bool hit_is_fault(int a, int b);

}  // namespace tavelin
