/*
 * Moves through the recorded positions, one at a time or in a run, and replays recorded strokes. A
 * button press resets the run flags, hides the step buttons and hands its index to carry_out,
 * which either changes the position number and reloads, or starts a run that repeats run_body
 * until the end, a stop request or a comment to pause at. The stop request arrives through the
 * events pumped inside the run, so it travels by a flag in gs.run_control. Afterwards the step
 * buttons and stroke controls are shown for wherever the record now stands.
 */
#include "main_window/record_stepping.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_state.h"
#include "foundation/message_log.h"
#include "foundation/texts.h"
#include "main_window/comment_editor.h"
#include "main_window/main_window.h"
#include "main_window/mouse_play.h"
#include "main_window/movement_play.h"
#include "main_window/report_editor.h"
#include "main_window/stroke_controls.h"
#include "main_window/stroke_play.h"
#include "main_window/views.h"
#include "platform/platform.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/saved_file.h"

namespace tavelin {

namespace {

constexpr int key_escape = 27;

// The last position that can be shown: the record keeps positions up to 499.
int last_shown() {
    const int last = gs.game_record.last_position;
    // The smaller of the two limits: with 500 slots, a last position of 620 gives 499, and one of
    // 12 gives 12.
    return last < record_slot_count - 1 ? last : record_slot_count - 1;
}

void load_shown_position() {
    reload_recorded_position(gs.game_record.position_number);
}

void load_and_redraw() {
    load_shown_position();
    redraw_lawn();
}

void clear_log() {
    tvln_f1.Text2.set_text("");
}

// Works from recorded_operation and user_movements, so the callers load the position first.
// Recorded movements take precedence over the mouse press; with no movements and mouse button 9,
// nothing is played.
void play_shown_stroke() {
    auto& record = gs.game_record;
    const auto& operation = gs.recorded_operation;
    // Raised for exactly as long as the stroke is being played, and lowered on both paths.
    record.replaying_stroke = 1;
    if (gs.user_movements.user_movements_exist != 0) {
        play_movements_through_their_events();
    } else if (operation.mouse_button != 9) {
        Form_MouseDown(operation.mouse_button, 0, static_cast<float>(operation.mouse_x),
                       static_cast<float>(operation.mouse_y));
    }
    record.replaying_stroke = 0;
}

// While a run goes on, the window takes nothing but the interrupt (and closing it): the menus
// and the controls that could change the game or the record are disabled, and given back after.
// The ball buttons are shut off through their frame, since every position loaded sets them.
class run_input_gate {
  public:
    run_input_gate() {
        auto& w = tvln_f1;
        for (auto* item : w.menu_bar) keep(*item);
        for (auto* control :
             std::vector<ui::control*>{&w.Frame2, &w.SSCommand6, &w.Frame6, &w.Frame7, &w.Text1[0],
                                       &w.Text1[1], &w.Spin1[0], &w.Spin1[1], &w.Text3}) {
            keep(*control);
        }
        for (int k = 1; k <= 4; ++k) keep(w.Option2[static_cast<std::size_t>(k)]);
    }
    run_input_gate(const run_input_gate&) = delete;
    run_input_gate& operator=(const run_input_gate&) = delete;
    // States are given back in the order they were kept, so a control must be kept only once: a
    // second entry would have stored false and would leave it disabled.
    ~run_input_gate() {
        for (const auto& [control, enabled] : kept_) control->enabled = enabled;
        for (const auto& [item, enabled] : kept_items_) item->enabled = enabled;
    }

  private:
    void keep(ui::control& control) {
        kept_.emplace_back(&control, control.enabled);
        control.enabled = false;
    }
    // The items below a menu too: their shortcuts reach them with the menu closed.
    void keep(ui::menu_item& item) {
        kept_items_.emplace_back(&item, item.enabled);
        item.enabled = false;
        // Goes down through the children, each remembered with its own state, so an item that was
        // already disabled stays so afterwards.
        for (auto* child : item.children) keep(*child);
    }

    std::vector<std::pair<ui::control*, bool>> kept_;
    std::vector<std::pair<ui::menu_item*, bool>> kept_items_;
};

struct run_kind {
    int button;
    int display_settings::*pause;
    const char* exit_message;
    const char* pause_text;
};

const run_kind fast_backwards{step_fast_backwards, &display_settings::pause_comments_back,
                              "Exit fast backward play routine.",
                              "PAUSED TO VIEW COMMENT, HIT << TO RESUME"};
const run_kind play_all{step_play_all, &display_settings::pause_comments_play,
                        "Exit forward play routine.", "PAUSED TO VIEW COMMENT, HIT == TO RESUME"};
const run_kind fast_forward{step_fast_forward, &display_settings::pause_comments_forward,
                            "Exit fast forward play routine.",
                            "PAUSED TO VIEW COMMENT, HIT >> TO RESUME"};

// Takes one step of a run and tells whether to pause there. The caller has already checked that a
// step is left, so the position number is changed without a test.
bool run_body(const run_kind& kind) {
    auto& record = gs.game_record;
    auto& services = platform::platform();
    if (kind.button == step_fast_backwards) {
        --record.position_number;
        load_and_redraw();
        services.pump_events();
    } else if (kind.button == step_play_all) {
        // From position 3 of 5, the first step plays the stroke recorded at 3 and then loads 4;
        // the second plays 4 and loads 5, where the run ends. Loading the next recorded position
        // replaces whatever the replayed stroke left on the lawn.
        load_shown_position();
        play_shown_stroke();
        ++record.position_number;
        load_and_redraw();
        services.pump_events();
    } else {
        ++record.position_number;
        load_and_redraw();
    }
    // Looks at the comment of the position just loaded, and at the setting that belongs to this
    // kind of run.
    const bool paused = !record.comment.empty() && gs.display_settings.*kind.pause != 0;
    // Fast forward settles the pause before it lets events in; the other two kinds have pumped
    // theirs already.
    if (kind.button == step_fast_forward) services.pump_events();
    return paused;
}

// The end is tested as "at or past", so that a record that shrank under the run cannot send it
// beyond its positions.
bool run_at_end(const run_kind& kind) {
    const int n = gs.game_record.position_number;
    return kind.button == step_fast_backwards ? n <= 1 : n >= last_shown();
}

void run(const run_kind& kind) {
    auto& w = tvln_f1;
    auto& run_state = gs.run_control;
    // Leaves before the pointer, the flags or the controls are touched, so there is nothing to put
    // back.
    if (run_at_end(kind)) return;
    w.mouse_pointer = ui::hourglass_pointer;
    run_state.sequence_running = -1;
    button_set();
    bool paused = false;
    {
        // The inner block ends the gate's life before the message box below, so the controls have
        // their former states back by then.
        const run_input_gate gate;
        do {
            paused = run_body(kind);
        } while (!run_at_end(kind) && run_state.stop_requested == 0 && !paused);
    }
    run_state.sequence_running = 0;
    button_set();
    w.mouse_pointer = ui::default_pointer;
    const bool game_over_shown = gs.turn_state.next_shot_state == game_over;
    // A stopped forward run that has reached the end of the game gives no exit message, while a
    // stopped backward run gives it whatever the state shown.
    if (run_state.stop_requested != 0 && (kind.button == step_fast_backwards || !game_over_shown)) {
        platform::platform().message_box(kind.exit_message, program_title,
                                         platform::icon::information, platform::buttons::ok);
    }
    if (paused) append_to_log(crlf + kind.pause_text);
}

void carry_out(int index) {
    auto& record = gs.game_record;
    switch (index) {
        case step_first:
            record.position_number = 1;
            load_and_redraw();
            break;
        case step_back_one:
            clear_log();
            if (record.position_number <= 1) break;
            --record.position_number;
            load_and_redraw();
            break;
        case step_forward_one:
            if (record.position_number >= last_shown()) break;
            ++record.position_number;
            load_and_redraw();
            break;
        case step_last:
            record.position_number = last_shown();
            load_and_redraw();
            break;
        case step_play_next:
            if (record.position_number >= last_shown()) break;
            load_shown_position();
            // Cleared after the load, so the stroke starts with an empty log.
            clear_log();
            play_shown_stroke();
            ++record.position_number;
            load_and_redraw();
            break;
        case step_fast_backwards:
            run(fast_backwards);
            break;
        case step_play_all:
            run(play_all);
            break;
        case step_fast_forward:
            run(fast_forward);
            break;
        default:
            break;
    }
}

}  // namespace

void Command3D3_Click(int index) {
    auto& w = tvln_f1;
    auto& run_state = gs.run_control;
    auto& record = gs.game_record;
    // Without at least one recorded position there is nothing to step through, and the buttons and
    // flags are left alone.
    if (record.last_position < 1 || record.position_number < 1) return;
    run_state.replay_mode = -1;
    // Hidden before any events are pumped, so another step cannot be clicked while this one is
    // under way; show_step_buttons sets them again at the end.
    for (auto& button : w.Command3D3) button.visible = false;
    clear_stroke_records();
    for (auto& texts : gs.motion_record_store.motion_texts) texts.clear();
    // Cleared before carry_out, since a request left from an earlier run would end the new one
    // after a single step.
    run_state.stop_requested = 0;
    run_state.sequence_running = 0;
    clear_log();
    platform::platform().pump_events();
    carry_out(index);
    // The result is ignored: if the file does not exist, the removal simply fails.
    std::remove(temp_record_path().c_str());
    show_step_buttons(record.position_number, last_shown());
    show_next_stroke_controls();
    // Set once more, so the mode ends at -1 whatever the calls above did to it.
    run_state.replay_mode = -1;
    if (gs.user_movements.user_movements_exist != 0) {
        w.set_focus(w.SSCommand4);
    } else {
        w.set_focus(w.Text1[0]);
    }
}

void request_stop() {
    gs.run_control.stop_requested = -1;
}

void connect_record_stepping(main_window& window) {
    // The index is captured by value because the handler outlives the loop; it must match the
    // step_button numbering that carry_out switches on.
    for (int i = 0; i < static_cast<int>(window.Command3D3.size()); ++i)
        window.Command3D3[static_cast<std::size_t>(i)].on_click = [i] { Command3D3_Click(i); };
    window.SSCommand6.on_click = SSCommand6_Click;
    window.menu_options_edit_report.on_click = menu_options_edit_report_Click;
    window.on_key_down = [](int& key_code, int) {
        // Esc counts only during a run; at other times the key is left untouched.
        if (key_code == key_escape && gs.run_control.sequence_running != 0) request_stop();
    };
}

}  // namespace tavelin
