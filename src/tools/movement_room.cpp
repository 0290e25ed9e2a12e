/*
 * Wraps an edit of the movements in a snapshot and a length check, so that an edit that overfills
 * the position's record can be undone whole. The snapshot covers the shared movement state, the
 * editor window and the strength box.
 */
#include "tools/movement_room.h"

#include <memory>
#include <string>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "record/position_room.h"
#include "record/position_text.h"
#include "record/record_slots.h"
#include "tools/movement_editor_frame.h"

namespace tavelin {

namespace {

void tell_no_room(std::size_t room, const std::string& then) {
    show_warning("With these movements the position " + too_long_to_record(room) + "." + crlf2 +
                 then);
}

}  // namespace

void edit_movements(const std::function<void()>& edit) {
    const std::size_t room_before = position_room();
    const user_movements movements = gs.user_movements;
    // On the heap: every ball's hundred records.
    const auto store = std::make_unique<motion_record_store>(gs.motion_record_store);
    const movement_editor editor = gs.movement_editor;
    const auto frame = std::make_unique<movement_editor_frame>(movement_editor_window());
    const std::string strength = view().strength_box().text;
    edit();
    const std::size_t room = position_room();
    // A position that is already too long may still be shortened: with a limit of 1000, going from
    // 1200 to 1100 is kept, but 1100 to 1150 is undone.
    if (room <= max_char || room <= room_before) return;
    gs.user_movements = movements;
    gs.motion_record_store = *store;
    gs.movement_editor = editor;
    movement_editor_window() = *frame;
    view().strength_box().set_text(strength);
    // The edit may already have drawn the rejected paths.
    view().redraw_lawn();
    tell_no_room(room, "The change has not been made.");
}

bool movements_have_room(const std::string& then) {
    const std::size_t room = position_room();
    if (room <= max_char) return true;
    tell_no_room(room, then);
    return false;
}

}  // namespace tavelin
