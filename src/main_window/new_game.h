#pragma once
// A new game under the options just applied.

namespace tavelin {

// Clears every record of the game, works out the bisques, fills the score board, parks the balls
// off the lawn and enables the ball buttons of the side that plays first.  Runs after
// apply_game_options, whose course and points it uses.
void start_new_game();

}  // namespace tavelin
