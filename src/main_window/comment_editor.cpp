/*
 * Shows a modal editor for the current position's comment and three pause settings, and writes the
 * result back to the game. Activation fills the controls from the shared state gs; nothing typed
 * or ticked reaches gs until OK has passed its checks. OK then stores the comment and settings and
 * raises the taken flag. Only when that flag is up does the Comment button's handler rewrite the
 * position's record slot and log the change.
 */
#include "main_window/comment_editor.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "main_window/main_window.h"
#include "platform/windows.h"
#include "record/comment_section.h"
#include "record/position_labels.h"
#include "record/position_room.h"
#include "record/position_text.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/text_layouts.h"

namespace tavelin {

comment_editor tvln_f14;

namespace {

constexpr const char* design_caption = "Add or Edit Comments";

void comment_Form_Activate() {
    auto& window = tvln_f14;
    const auto& display = gs.display_settings;
    window.SSPanel2.caption = std::to_string(gs.game_record.position_number);
    // Any nonzero setting shows as a tick: a stored -1 becomes 1 here, and OK turns a tick back
    // into -1.
    window.SSCheck1.value = display.pause_comments_back != 0 ? 1 : 0;
    window.SSCheck2.value = display.pause_comments_play != 0 ? 1 : 0;
    window.SSCheck3.value = display.pause_comments_forward != 0 ? 1 : 0;
    window.Text1.text = gs.game_record.comment;
    window.set_focus(window.Text1);
}

// The room the shown position takes with the comment: live, as playing on records it, and in its
// record slot, which takes the comment at once.
std::size_t room_with_comment(const std::string& comment) {
    // position_room() takes no argument, so the candidate comment stands in the live record while
    // it measures, and the old one goes back before the state is copied below.
    auto& record = gs.game_record;
    const std::string before = std::exchange(record.comment, comment);
    std::size_t room = position_room();
    record.comment = before;
    const int n = record.position_number;
    // Slots 1 to record_slot_count - 1 can be rewritten; for any other number only the live room
    // counts.
    if (n >= 1 && n < record_slot_count) {
        // On the heap: the state is large.
        const auto state = std::make_unique<shared_state>(gs);
        const std::string& slot = record_slots()[static_cast<std::size_t>(n)];
        // The larger need decides: with 900 live and 1000 in the slot, the result is 1000.
        // recorded_room gets the copy, so changes to its argument cannot reach gs.
        room = std::max(room, recorded_room(block_with_comment(slot, comment), *state));
    }
    return room;
}

void comment_OK_Click() {
    auto& window = tvln_f14;
    // Both refusals return before the form is hidden or gs is changed, so the typed text stays
    // there to be corrected.
    if (window.Text1.text.find(position_labels::end_marker) != std::string::npos) {
        show_warning("Please avoid the use of '====================' in your comment.");
        return;
    }
    std::string comment(trimmed_blanks(window.Text1.text));
    // The trimmed text is measured, as that is what gets stored; a room of exactly max_char still
    // passes.
    if (const std::size_t room = room_with_comment(comment); room > max_char) {
        show_warning("With this comment the position " + too_long_to_record(room) + "." + crlf2 +
                     "Please shorten the comment.");
        return;
    }
    gs.game_record.comment = std::move(comment);
    window.taken = true;
    auto& display = gs.display_settings;
    auto& w = tvln_f1;
    const std::pair<int*, ui::menu_item*> pauses[] = {
        {&display.pause_comments_back, &w.menu_options_pauseFB},
        {&display.pause_comments_play, &w.menu_options_pausePP},
        {&display.pause_comments_forward, &w.menu_options_pauseFF}};
    const ui::check_box* boxes[] = {&window.SSCheck1, &window.SSCheck2, &window.SSCheck3};
    // The two arrays run in parallel, so their order must match; each tick updates both the
    // setting and its main window menu mark.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool ticked = boxes[i]->value != 0;
        *pauses[i].first = ticked ? -1 : 0;
        pauses[i].second->checked = ticked;
    }
    ui::hide_form(window);
}

// The shown position's record takes the comment; its stroke and the later positions stay.
void record_comment() {
    auto& record = gs.game_record;
    const int n = record.position_number;
    const std::string number = "Position " + number_text(n);
    // A number past the last slot is logged as not recorded, though the live comment has already
    // changed; a number below 1 ends silently.
    if (n >= record_slot_count) {
        append_to_log(number + " not recorded");
        return;
    }
    if (n < 1) return;
    auto& slot = record_slots()[static_cast<std::size_t>(n)];
    // Only the comment is replaced within the slot's existing text, so the slot is not rebuilt
    // from the live state.
    slot = slot_text(block_with_comment(slot, record.comment));
    record.unsaved_changes = -1;
    append_to_log(number + " recorded");
    show_step_buttons(n, record.last_position);
}

}  // namespace

comment_editor::comment_editor() {
    name = "tvln_f14";
    width = 6000;
    height = 4200;
    Frame3D1.name = "Frame3D1";
    Frame3D1.caption = design_caption;
    SSPanel1.name = "SSPanel1";
    SSPanel1.caption = "Position number:";
    SSPanel2.name = "SSPanel2";
    SSCheck1.name = "SSCheck1";
    SSCheck1.caption = "Pause for comments in <<";
    SSCheck2.name = "SSCheck2";
    SSCheck2.caption = "Pause for comments in ==";
    SSCheck3.name = "SSCheck3";
    SSCheck3.caption = "Pause for comments in >>";
    Text1.name = "Text1";
    Text1.multi_line = true;
    Text1.max_length = 200;
    SSCommand3.name = "SSCommand3";
    SSCommand3.caption = "&Delete Comment";
    SSCommand2.name = "SSCommand2";
    SSCommand2.caption = "&Cancel";
    SSCommand1.name = "SSCommand1";
    SSCommand1.caption = "&OK";

    on_load = [] { tvln_f14.caption = program_title + " - " + design_caption; };
    on_activate = comment_Form_Activate;
    SSCommand1.on_click = comment_OK_Click;
    SSCommand2.on_click = [] { ui::hide_form(tvln_f14); };
    // This only empties the box: the stored comment goes when OK takes the empty text, while
    // Cancel keeps it.
    SSCommand3.on_click = [] { tvln_f14.Text1.set_text(""); };
    // Closed by its close box: nothing changes, and the next showing loads it anew.
    on_query_unload = [](int&) {
        show_warning("The comment has not been changed.");
        tvln_f14.loaded = false;
    };
}

void SSCommand6_Click() {
    auto& record = gs.game_record;
    record.comment_edit_in_progress = -1;
    // The editor object outlives each showing, so a flag left from an earlier OK would make a
    // cancelled edit count as taken.
    tvln_f14.taken = false;
    ui::show_form_modal(tvln_f14);
    // Cancelled, or closed by Esc or its close box, the editor leaves the record and the log as
    // they were.
    if (tvln_f14.taken) {
        record_comment();
        if (!record.comment.empty()) append_to_log(crlf + record.comment);
    }
    record.comment_edit_in_progress = 0;
}

}  // namespace tavelin
