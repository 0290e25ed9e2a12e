/*
 * Formats a side's bisques for display.
 */
#include "foundation/bisque_caption.h"

#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

std::string bisque_caption(int side) {
    const auto& options = gs.game_options;
    const auto& bisques = gs.player_entry.bisques;
    // In four-player golf the side's two players sit at side and side + 2, so side 1 shows entries
    // 1 and 3.
    if (options.laws == wcf_golf_laws && options.number_of_players == 4)
        return plain_number_text(bisques[side]) + " + " + plain_number_text(bisques[side + 2]);
    return plain_number_text(bisques[side]);
}

}  // namespace tavelin
