// Feeds arbitrary bytes to the settings reader as the text of tavelin.ini.  Besides not crashing,
// the reader must leave only settings that read back as they were written: writing what was read,
// reading that and writing again gives the same file.  The program is started once; each reading
// starts from the options and settings of the start, which are all the reader touches.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "foundation/settings_file.h"
#include "foundation/text_file.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/unattended_platform.h"

namespace {

using namespace tavelin;

// What a started program's settings are, before any file is read.
struct started_settings {
    options_window window;
    game_options options;
    player_entry players;
    lawn_friction friction;
    display_settings display;
    handicap_tables tables;
};

const started_settings& prepare_once() {
    static testing::unattended_platform services;
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    static const auto started = std::make_unique<started_settings>(
        started_settings{tvln_f4, gs.game_options, gs.player_entry, gs.lawn_friction,
                         gs.display_settings, gs.handicap_tables});
    return *started;
}

// Restoring the window copies the state of its controls but not their handlers, which are the
// same in every copy: copying the eleven handlers of each of the window's ninety controls took
// more time than reading the settings.  The sizes below stop a new member from going unrestored.
void copy_state(ui::control& to, const ui::control& from) {
    static_assert(sizeof(ui::control) == 3 * sizeof(std::string) + 5 * sizeof(double) +
                                             2 * sizeof(long) + 2 * 8 +
                                             11 * sizeof(std::function<void()>));
    to.name = from.name;
    to.visible = from.visible;
    to.enabled = from.enabled;
    to.left = from.left;
    to.top = from.top;
    to.width = from.width;
    to.height = from.height;
    to.tooltip = from.tooltip;
    to.fore_colour = from.fore_colour;
    to.back_colour = from.back_colour;
    to.font_bold = from.font_bold;
    to.font_name = from.font_name;
    to.font_size = from.font_size;
}

template <class Captioned>
void copy_state(Captioned& to, const Captioned& from) {
    static_assert(sizeof(Captioned) == sizeof(ui::control) + sizeof(std::string));
    copy_state(static_cast<ui::control&>(to), from);
    to.caption = from.caption;
}

void copy_state(ui::check_box& to, const ui::check_box& from) {
    static_assert(sizeof(ui::check_box) == sizeof(ui::control) + sizeof(std::string) + 8);
    copy_state(static_cast<ui::control&>(to), from);
    to.caption = from.caption;
    to.value = from.value;
}

void copy_state(ui::option_button& to, const ui::option_button& from) {
    static_assert(sizeof(ui::option_button) == sizeof(ui::control) + sizeof(std::string) + 8);
    copy_state(static_cast<ui::control&>(to), from);
    to.caption = from.caption;
    to.value = from.value;
}

void copy_state(ui::text_box& to, const ui::text_box& from) {
    static_assert(sizeof(ui::text_box) == sizeof(ui::control) + sizeof(std::string) + 16);
    copy_state(static_cast<ui::control&>(to), from);
    to.text = from.text;
    to.max_length = from.max_length;
    to.multi_line = from.multi_line;
    to.locked = from.locked;
    to.sel_start = from.sel_start;
    to.sel_length = from.sel_length;
}

void copy_state(ui::list_box& to, const ui::list_box& from) {
    static_assert(sizeof(ui::list_box) == sizeof(ui::control) + sizeof(std::vector<std::string>) +
                                              8 + sizeof(std::string) + 8);
    copy_state(static_cast<ui::control&>(to), from);
    to.items = from.items;
    to.list_index = from.list_index;
    to.text = from.text;
    to.sorted = from.sorted;
}

void copy_state(ui::picture_box& to, const ui::picture_box& from) {
    static_assert(sizeof(ui::picture_box) == sizeof(ui::control));
    copy_state(static_cast<ui::control&>(to), from);
}

template <class Control, std::size_t N>
void copy_state(std::array<Control, N>& to, const std::array<Control, N>& from) {
    for (std::size_t i = 0; i < N; ++i) copy_state(to[i], from[i]);
}

void restore_window(options_window& to, const options_window& from) {
    static_cast<ui::window_model&>(to) = from;
    for (auto frame : {&options_window::players_frame, &options_window::format_frame,
                       &options_window::rules_frame, &options_window::game_type_frame,
                       &options_window::lawn_size_frame, &options_window::hoop_width_frame,
                       &options_window::laws_frame, &options_window::basis_frame,
                       &options_window::time_limit_frame, &options_window::colours_frame,
                       &options_window::singles_doubles_frame}) {
        copy_state(to.*frame, from.*frame);
    }
    copy_state(to.Text1, from.Text1);
    copy_state(to.Combo1, from.Combo1);
    copy_state(to.Check3D1, from.Check3D1);
    copy_state(to.Panel3D4, from.Panel3D4);
    copy_state(to.Panel3D5, from.Panel3D5);
    copy_state(to.han, from.han);
    copy_state(to.Panel3D2, from.Panel3D2);
    copy_state(to.Rules, from.Rules);
    copy_state(to.Game, from.Game);
    copy_state(to.lawnsizes, from.lawnsizes);
    copy_state(to.Option3D2, from.Option3D2);
    copy_state(to.laws, from.laws);
    copy_state(to.Combo2, from.Combo2);
    copy_state(to.Combo3, from.Combo3);
    copy_state(to.Option3D1, from.Option3D1);
    copy_state(to.Text2, from.Text2);
    copy_state(to.Panel3D1, from.Panel3D1);
    copy_state(to.Primsec, from.Primsec);
    copy_state(to.Singdoub, from.Singdoub);
    copy_state(to.Command3D1, from.Command3D1);
    copy_state(to.SSCommand1, from.SSCommand1);
    copy_state(to.texture_picture, from.texture_picture);
}

// Every member of the window is restored above.
static_assert(sizeof(options_window) ==
              sizeof(ui::window_model) + 11 * sizeof(ui::frame) + 5 * sizeof(ui::text_box) +
                  6 * sizeof(ui::list_box) + 5 * sizeof(ui::check_box) + 7 * sizeof(ui::panel) +
                  4 * sizeof(ui::option_button) + 4 * sizeof(ui::option_button) +
                  11 * sizeof(ui::option_button) + 5 * sizeof(ui::option_button) +
                  7 * sizeof(ui::option_button) + 4 * sizeof(ui::option_button) +
                  2 * sizeof(ui::list_box) + 3 * sizeof(ui::option_button) +
                  2 * sizeof(ui::text_box) + 2 * sizeof(ui::panel) + 6 * sizeof(ui::option_button) +
                  3 * sizeof(ui::command_button) + sizeof(ui::picture_box));

void restore(const started_settings& started) {
    restore_window(tvln_f4, started.window);
    gs.game_options = started.options;
    gs.player_entry = started.players;
    gs.lawn_friction = started.friction;
    gs.display_settings = started.display;
    gs.handicap_tables = started.tables;
}

// Each reading starts from the settings of the start, as a run of the program does.
std::string read_and_write(const started_settings& started, const std::string& text) {
    restore(started);
    read_settings_text(text);
    return settings_text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const started_settings& started = prepare_once();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = read_and_write(started, decode_text(bytes));
    if (read_and_write(started, first) != first) {
        std::fputs("the settings did not read back as they were written\n", stderr);
        std::abort();
    }
    return 0;
}
