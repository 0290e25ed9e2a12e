/*
 * Compares two display-settings names, refusing an empty developer name because two empty names
 * would match.
 */
#include "foundation/developer_switch.h"

#include "foundation/game_state.h"

namespace tavelin {

bool developer_display_on() {
    const auto& settings = gs.display_settings;
    return !settings.developer_name.empty() && settings.developer_name == settings.owner_name;
}

}  // namespace tavelin
