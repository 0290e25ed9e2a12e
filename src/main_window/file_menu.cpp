#include "main_window/file_menu.h"

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "main_window/file_dialogs.h"
#include "main_window/lifecycle.h"
#include "main_window/main_window.h"
#include "main_window/saved_file_opening.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "record/file_header.h"
#include "record/position_room.h"
#include "record/position_text.h"
#include "record/saved_file_layout.h"

namespace tavelin {

namespace {

// Writes the text whole or not at all.  A drive without its medium may be tried again; a missing
// folder and every other failure end the save with one message.
bool write_saved_file(const std::string& text) {
    const std::string& path = gs.game_record.file_name;
    auto& services = platform::platform();
    while (true) {
        file_error error;
        if (write_text_file(path, text, error)) {
            gs.game_record.unsaved_changes = 0;
            return true;
        }
        switch (error.number) {
            case error_disk_not_ready:
                if (services.message_box("Put the removable disk or USB drive in and close the "
                                         "drive door, if it has one.",
                                         program_title, platform::icon::exclamation,
                                         platform::buttons::ok_cancel) == platform::answer::ok)
                    continue;
                return false;
            case error_file_not_found:
            case error_path_not_found:
            case error_device_unavailable:
                show_warning("This drive or path does not exist: " + path);
                return false;
            default:
                show_warning("Unexpected error #" + number_text(error.number) +
                             " occurred: " + error.description);
                return false;
        }
    }
}

// A position without the room to be recorded again would make a file that no opening takes back:
// such a file is not written, and one saved before stays as it was.
bool refuse_over_long_position(saved_file_kind kind) {
    const auto over_long = first_over_long_position(kind);
    if (!over_long) return false;
    const std::string position = over_long->number == 0
                                     ? std::string("The position")
                                     : "Position " + std::to_string(over_long->number);
    show_warning(position + " " + too_long_to_record(over_long->room) +
                 "; a shorter comment would let it be saved." + crlf2 +
                 "The file has not been saved.");
    return true;
}

struct save_as_kind {
    ui::common_dialog& dialog;
    const char* title;
    saved_file_kind kind;
    const char* extension_message;
};

// Asks for the name, refuses another extension, and saves under the new name; the name, the
// caption and the menus change only once the file is written.
void save_as(const save_as_kind& how, bool (*save)()) {
    const auto path = choose_file(how.dialog, how.title, true);
    if (!path) return;
    if (saved_file_kind_of(*path) != how.kind) {
        show_warning(std::string(how.extension_message) + crlf2 + "The file has not been saved.");
        return;
    }
    auto& record = gs.game_record;
    const std::string previous = record.file_name;
    record.file_name = *path;
    if (!save()) {
        record.file_name = previous;
        return;
    }
    remember_file_folder(record.file_name);
    auto& w = tvln_f1;
    show_file_caption(record.file_name);
    w.menu_file_save_position.enabled = how.kind == saved_file_kind::position;
    w.menu_file_save_game.enabled = how.kind == saved_file_kind::game;
}

bool build_and_save_position() {
    build_file_header();
    create_position_record();
    return save_position_file();
}

}  // namespace

bool save_entire_game() {
    if (refuse_over_long_position(saved_file_kind::game)) return false;
    build_file_header();
    return write_saved_file(game_file_text());
}

bool save_position_file() {
    if (refuse_over_long_position(saved_file_kind::position)) return false;
    return write_saved_file(position_file_text());
}

void menu_file_new_Click() {
    if (!may_drop_game()) return;
    gs.game_record.unsaved_changes = 0;
    ui::hide_form(tvln_f1);
    ui::show_form(tvln_f4);
}

void menu_file_save_position_Click() {
    build_and_save_position();
}

void menu_file_save_position_as_Click() {
    save_as({tvln_f1.CMDialog1, "Save Tavelin Position File", saved_file_kind::position,
             "The filename specified did not have a .POS extension."},
            build_and_save_position);
}

void menu_file_save_game_Click() {
    save_entire_game();
}

void menu_file_save_game_as_Click() {
    save_as({tvln_f1.CMDialog2, "Save Tavelin Entire Game File", saved_file_kind::game,
             "The filename specified did not have a .GAM extension."},
            save_entire_game);
}

// As closing the window does: the rendered view's device goes only when the program ends.
void menu_file_exit_Click() {
    int cancel = 0;
    Form_Unload(cancel);
}

void connect_file_menu(main_window& window) {
    // The handlers act on the one main window, whichever copy of the model they were given to.
    window.menu_file_new.on_click = menu_file_new_Click;
    window.menu_file_open_position.on_click = [] { menu_file_open_position_Click(); };
    window.menu_file_open_game.on_click = [] { menu_file_open_game_Click(); };
    window.menu_file_save_position.on_click = menu_file_save_position_Click;
    window.menu_file_save_position_as.on_click = menu_file_save_position_as_Click;
    window.menu_file_save_game.on_click = menu_file_save_game_Click;
    window.menu_file_save_game_as.on_click = menu_file_save_game_as_Click;
    window.menu_file_exit.on_click = menu_file_exit_Click;
}

}  // namespace tavelin
