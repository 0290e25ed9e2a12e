#include "main_window/lifecycle.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/texts.h"
#include "laws/deadness.h"
#include "main_window/deadness_board.h"
#include "main_window/file_dialogs.h"
#include "main_window/frame_layout.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/options_menu.h"
#include "main_window/rendered_view_window.h"
#include "main_window/saved_file_opening.h"
#include "main_window/view_scale.h"
#include "main_window/views.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "record/record_position.h"

namespace tavelin {

namespace {

void place_rendered_view_area() {
    auto& w = tvln_f1;
    w.picDisplayArea.top = 50;
    w.picDisplayArea.left = 30;
    w.picDisplayArea.width = w.client_width - w.Frame1.width - 200;
    w.picDisplayArea.height = w.client_height - 100;
}

void tick_options_menu() {
    auto& w = tvln_f1;
    const auto& display = gs.display_settings;
    const std::pair<ui::menu_item*, int> settings[] = {
        {&w.menu_options_perfect_shooting, display.perfect_shooting},
        {&w.menu_options_sound, display.sound},
        {&w.menu_options_reverse_alignment, display.reverse_alignment},
        {&w.menu_options_show_trails, display.show_trails},
        {&w.menu_options_yardage_markers, display.show_yardage_markers},
        {&w.menu_options_yardage_grid, display.show_yardage_grid},
        {&w.menu_options_show_thinking, display.show_thinking},
        {&w.menu_options_print_details, display.print_details},
        {&w.menu_options_save_settings, display.save_settings},
        {&w.menu_options_pauseFB, display.pause_comments_back},
        {&w.menu_options_pausePP, display.pause_comments_play},
        {&w.menu_options_pauseFF, display.pause_comments_forward},
    };
    for (const auto& [item, value] : settings) item->checked = value != 0;
}

// Places a control given in the window's user scale; the control keeps its place in twips.

// Acts on the file the options window or the command line asked for; false when the main
// window is to give way to the options window.
bool open_requested_file() {
    auto& record = gs.game_record;
    const std::string& request = record.start_request;
    record.file_loaded = -1;
    // A dialog cancelled here goes back to the options window, as a refused file does: no game
    // has been tossed for.
    if (request == "Load Game") {
        if (!menu_file_open_game_Click()) record.file_loaded = 0;
    } else if (request == "Load Position") {
        if (!menu_file_open_position_Click()) record.file_loaded = 0;
    } else {
        if (saved_file_kind_of(request)) {
            // The path stays as given; a relative one is taken from the folder the program was
            // started in.
            std::error_code error;
            const auto absolute = std::filesystem::absolute(request, error);
            const std::string path = error ? request : absolute.string();
            if (open_saved_file(path)) remember_file_folder(path);
        } else {
            record.file_loaded = 0;
            show_warning("The command line argument:" + crlf2 + "      '" + request + "'" + crlf2 +
                         "was not recognised as a tavelin *.pos or *.gam file.");
        }
    }
    record.start_request.clear();
    return record.file_loaded != 0;
}

void lay_out_for_current_view() {
    const view_mode view = current_view();
    if (view == view_mode::plan || view == view_mode::rendered)
        side_layout();
    else
        bottom_layout();
}

}  // namespace

void place_in_user_scale(ui::control& control, double left, double top, double width,
                         double height) {
    const auto& w = tvln_f1;
    control.left = (left - w.scale_left) / w.scale_width * w.client_width;
    control.top = (top - w.scale_top) / w.scale_height * w.client_height;
    control.width = width / std::abs(w.scale_width) * w.client_width;
    control.height = height / std::abs(w.scale_height) * w.client_height;
}

void Form_Load() {
    auto& w = tvln_f1;
    // A screen of unknown size leaves the design size.
    const auto screen = platform::platform().screen_size_pixels();
    if (screen.width > 0 && screen.height > 0) {
        w.width = screen.width * ui::twips_per_pixel;
        w.height = screen.height * ui::twips_per_pixel;
    } else {
        w.width = w.client_width;
        w.height = w.client_height;
    }
    // The screen reports the client area below the menu bar once it shows the window.
    w.client_width = w.width;
    w.client_height = w.height;
    gs.directx_options = directx_options{};
    place_rendered_view_area();

    create_deadness_board();
    apply_game_options();
    start_new_game();
    menu_view_plan_Click();

    w.Panel3D10[0].caption = plain_number_text(gs.view_state.view_direction);
    w.Panel3D10[1].caption = plain_number_text(gs.view_state.view_tilt);
    gs.word_tables.motion_status_names = {"At rest", "Airborne", "Sliding", "Rolling",
                                          "User movement"};
    tick_options_menu();
    // The file dialogs start in the Documents folder until a file has been opened or saved.
    w.CMDialog1.initial_folder.clear();
    w.CMDialog2.initial_folder.clear();
    w.setup_ball = 1;
}

void Form_Activate() {
    auto& w = tvln_f1;
    auto& record = gs.game_record;
    if (record.new_game_pending != 0) {
        gs.ball_state.deadness = {};
        apply_game_options();
        start_new_game();
        record.new_game_pending = 0;
    }
    offer_magnifications_for_lawn();

    if (!record.start_request.empty() && !open_requested_file()) {
        ui::hide_form(w);
        ui::show_form(tvln_f4);
        return;
    }

    if (record.position_number == 0) {
        // A magnification chosen before the game (options, settings file) takes effect here.
        menu_options_magnification_Click(gs.display_settings.magnification_index);
        menu_view_plan_Click();
        record_position(1);
    } else {
        redraw_lawn();
    }

    w.plan_view.centre_x = gs.lawn_geometry.lawn_width / 2;
    w.plan_view.centre_y = gs.lawn_geometry.lawn_length / 2;
    for (auto& list : w.List1) {
        list.clear();
        place_in_user_scale(list, 7.5, 36, 26, 7);
    }
}

void Form_Unload(int& cancel) {
    // Automatic play, the computer's stroke or a run through the record stops first (after the
    // stroke or position under way), whatever the answer.
    if (gs.run_control.sequence_running != 0 || tvln_f1.computer_at_play != 0)
        gs.run_control.stop_requested = -1;
    // A game not saved is asked about as New and Open ask, before the question of leaving.
    if (!may_drop_game()) {
        cancel = -1;
        return;
    }
    confirm_exit(cancel);
    // The rendered view keeps its device unless the program is really ending.
    if (cancel == 0) release_rendered_view();
}

void main_window_client_resized(double width, double height) {
    auto& w = tvln_f1;
    if (width <= 0 || height <= 0) return;
    w.client_width = width;
    w.client_height = height;
    if (!w.loaded) return;
    place_rendered_view_area();
    lay_out_for_current_view();
    if (current_view() == view_mode::rendered) {
        redraw_lawn();
        return;
    }
    // The middle of the view stays where it is, and the log, which a framing empties, is kept.
    const std::string log = view().log();
    const auto kept_centre = w.plan_view;
    const auto& v = gs.view_state;
    if (current_view() != view_mode::perspective) {
        w.plan_view.centre_x = (v.view_x_min + v.view_x_max) / 2;
        w.plan_view.centre_y = (v.view_y_min + v.view_y_max) / 2;
    }
    set_view_scale();
    w.plan_view = kept_centre;
    view().log() = log;
}

}  // namespace tavelin
