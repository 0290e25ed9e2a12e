/*
 * Captions the main window's two side panels from the player names: with four players, side 1 is
 * players 1 and 3 and side 2 is players 2 and 4; otherwise each panel shows one name.
 */
#include "main_window/score_board.h"

#include "foundation/game_state.h"
#include "main_window/main_window.h"

namespace tavelin {

void show_side_names() {
    const auto& names = gs.player_entry.player_names;
    auto& panels = tvln_f1.Panel3D5;
    if (gs.game_options.number_of_players == 4) {
        panels[1].caption = names[1] + "/" + names[3];
        panels[2].caption = names[2] + "/" + names[4];
    } else {
        panels[1].caption = names[1];
        panels[2].caption = names[2];
    }
}

}  // namespace tavelin
