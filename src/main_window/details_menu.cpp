/*
 * Answers the Details menu, partly with messages built from the game state and partly by opening
 * analysis windows. The contact text depends on the laws in force, and its builders only read the
 * state. The two windows about the last stroke share one gate, which shows a message instead when
 * no sampled stroke exists. The handlers work on the program's global windows and state, so the
 * window passed when connecting merely receives the callbacks.
 */
#include "main_window/details_menu.h"

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "main_window/analysis_windows.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "platform/windows.h"
#include "tools/movement_window.h"
#include "tools/time_step_window.h"

namespace tavelin {

namespace {

const std::string& colour(int b) {
    return gs.ball_state.ball_colour_names[b];
}

std::string association_contacts() {
    // Each pair is listed once with the lower ball first, so only those entries of the contact
    // matrix are read.
    constexpr int pairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    std::string text;
    for (const auto& [a, b] : pairs) {
        if (gs.ball_state.contact_matrix[a][b] != 0)
            text += colour(a) + " in contact with " + colour(b) + crlf;
    }
    const auto& turn = gs.turn_state;
    // Both names are looked up before the state is known, so both ball numbers must be valid
    // indexes even in states that mention neither.
    const std::string& striker = colour(turn.striker);
    const std::string& croqueted = colour(turn.croqueted_ball);
    switch (turn.next_shot_state) {
        case place_for_croquet:
            text += striker + " to be positioned next to " + croqueted + crlf;
            break;
        case croquet_stroke:
            text += striker + " about to croquet " + croqueted + crlf;
            break;
        case place_group_3:
            text += striker + " about to play a three ball group.";
            break;
        case place_group_4:
            text += striker + " about to play a four ball group.";
            break;
        default:
            break;
    }
    // A stroke that is due counts as text too, so the fallback appears only when there is neither
    // a contact nor a pending placement, croquet or group.
    return text.empty() ? "No balls in contact." : text;
}

std::string deadness_summary() {
    std::string text = "Last deadness summary" + crlf;
    for (int b = 1; b <= 4; ++b)
        text += std::to_string(gs.ball_state.last_roqueted[b]) + " " + colour(b) + crlf;
    return text;
}

// The windows of the last stroke need a stroke that was sampled.
void show_stroke_details(ui::window_model& window, const char* missing) {
    // A time step of zero stands for no sampled stroke; the window is then never opened.
    if (gs.trajectory_sample.trace_time_step != 0) {
        ui::show_form_modal(window);
        return;
    }
    show_information(missing);
    redraw_lawn();
}

}  // namespace

std::string contact_summary() {
    // Laws without a case of their own get the contact list, so a newly added set of laws would be
    // treated that way until it has a case.
    switch (gs.game_options.laws) {
        case usca_laws:
            return deadness_summary();
        case wcf_golf_laws:
            return "Balls are never in contact under the WCF Golf Rules.";
        default:
            return association_contacts();
    }
}

void menu_details_balls_in_contact_Click() {
    show_information(contact_summary());
}

void menu_details_ball_movements_Click() {
    show_stroke_details(tvln_f2,
                        "No details available on the ball movements during the last shot.");
}

void menu_details_ball_positions_Click() {
    show_stroke_details(
        tvln_f3,
        "No details available on the ball positions at each time step during the last "
        "shot.");
}

void menu_details_split_shots_Click() {
    open_split_shot_window();
}

void menu_details_shooting_errors_Click() {
    open_hitting_window();
}

void connect_details_menu(main_window& window) {
    window.menu_details_balls_in_contact.on_click = menu_details_balls_in_contact_Click;
    window.menu_details_ball_movements.on_click = menu_details_ball_movements_Click;
    window.menu_details_ball_positions.on_click = menu_details_ball_positions_Click;
    window.menu_details_split_shots.on_click = menu_details_split_shots_Click;
    window.menu_details_shooting_errors.on_click = menu_details_shooting_errors_Click;
}

}  // namespace tavelin
