#include "record/record_position.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "record/position_text.h"
#include "record/record_slots.h"

namespace tavelin {

void show_step_buttons(int position_number, int last_position) {
    for (int i = 0; i <= 2; ++i) view().step_button(i).visible = position_number > 1;
    for (int i = 3; i <= 7; ++i) view().step_button(i).visible = position_number < last_position;
}

namespace {

// From position 500 on the record is full: the game can no longer be stepped through or saved
// whole.
void refuse_full_record() {
    for (int i = 0; i <= 7; ++i) view().step_button(i).visible = false;
    view().save_game_item().enabled = false;
    view().save_game_as_item().enabled = false;
}

}  // namespace

void record_position(int step) {
    auto& record = gs.game_record;
    if (record.replaying_stroke == 1) return;
    if (step == 1) {
        auto& operation = gs.recorded_operation;
        operation.mouse_button = 9;
        operation.mouse_x = 0;
        operation.mouse_y = 0;
        operation.stroke_direction = 0;
        operation.croqueted_direction = 0;
    }
    const bool editing_comment = record.comment_edit_in_progress != 0;
    record.position_number += step;
    // The first position of a new or opened game is all it holds: nothing to lose yet.
    const bool first_position = step == 1 && record.position_number == 1 && !editing_comment;
    record.unsaved_changes = first_position ? 0 : -1;
    // Recording a position cuts off every later one: play from an earlier position replaces
    // the rest of the game.
    if (!editing_comment) record.last_position = record.position_number;
    create_position_record();
    const std::string number = "Position " + number_text(record.position_number);
    if (record.position_number >= record_slot_count) {
        append_to_log(number + " not recorded");
        refuse_full_record();
        keep_position_beyond_record(record.position_number, slot_text(record.position_text));
    } else {
        record_slots()[static_cast<std::size_t>(record.position_number)] =
            slot_text(record.position_text);
        append_to_log(number + " recorded");
        show_step_buttons(record.position_number, record.last_position);
    }
    if (!editing_comment) record.comment.clear();
}

}  // namespace tavelin
