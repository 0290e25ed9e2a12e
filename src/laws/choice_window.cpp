/*
 * Puts a question with a short list of options in one shared modal window and returns the code of
 * the option picked. ask_choice fills in the texts and codes, shows the window and reads the
 * result from gs.option_chooser once it closes. On activation the window places itself, clears the
 * old choice and, if the computer plays the ball concerned, picks and confirms an option itself.
 * Clicking a panel only selects it; the OK button closes the window. As window and chooser record
 * are shared, each question overwrites the one before.
 */
#include "laws/choice_window.h"

#include <algorithm>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

choice_window tvln_f8;

namespace {

constexpr double window_width = 5100;
constexpr double option_spacing = 350;

void use_dialog_font(ui::control& control) {
    control.font_name = "MS Sans Serif";
    control.font_size = 8.25;
    control.font_bold = true;
}

// Repaints every panel so that at most one stands out; 0 matches no panel and clears the
// highlight.
void highlight_option(int chosen) {
    auto& panels = tvln_f8.Panel3D1;
    for (int i = 1; i <= chooser_panel_count; ++i) {
        auto& panel = panels[static_cast<std::size_t>(i)];
        panel.back_colour = i == chosen ? chosen_option_back : ui::default_colour;
        panel.fore_colour = i == chosen ? chosen_option_fore : ui::default_colour;
    }
}

// The handlers stay inside this file: the main window's claim button has the same name.
void Panel3D1_Click(int i) {
    auto& w = tvln_f8;
    gs.option_chooser.chooser_choice = i;
    highlight_option(i);
    w.Command3D2.enabled = true;
}

void Command3D2_Click() {
    // Hiding the form ends the modal wait in ask_choice; chooser_choice stays set for it to read.
    if (gs.option_chooser.chooser_choice > 0) ui::hide_form(tvln_f8);
}

// The option panels are made from the hidden template when the window loads.
void create_option_panels() {
    auto& w = tvln_f8;
    const auto& model = w.Panel3D1[0];
    for (int i = 1; i <= chooser_panel_count; ++i) {
        auto& panel = w.Panel3D1[static_cast<std::size_t>(i)];
        // ask_choice writes the captions before the window is shown and so before it loads.
        // Copying the template would wipe them, hence the caption is saved and put back.
        const std::string kept = panel.caption;
        panel = model;
        panel.name = "Panel3D1(" + std::to_string(i) + ")";
        panel.caption = kept;
        // Panel 1 starts at 650 and panel 2 at 1000. The panels stay hidden until clear_choice
        // shows as many as there are options.
        panel.top = option_spacing * i + 300;
        panel.visible = false;
        panel.on_click = [i] { Panel3D1_Click(i); };
    }
}

void place_window() {
    auto& w = tvln_f8;
    const auto& chooser = gs.option_chooser;
    const auto screen = platform::platform().screen_size_pixels();
    const double screen_width = screen.width * ui::twips_per_pixel;
    const double screen_height = screen.height * ui::twips_per_pixel;
    // The height grows with the list: three options give 350 * 3 + 1150 = 2200 twips.
    w.height = option_spacing * chooser.chooser_option_count + 1150;
    w.left = (screen_width - w.width) / 2;
    const double room = screen_height - w.height;
    // The window is centred unless the east line is nearest. Then the second nearest line decides:
    // north puts the window low on the screen, south puts it high. With any other second line, top
    // keeps its former value.
    if (chooser.nearest_line != east_line) {
        w.top = room / 2;
    } else if (chooser.second_nearest_line == north_line) {
        w.top = room * 7 / 8;
    } else if (chooser.second_nearest_line == south_line) {
        w.top = room / 8;
    }
}

void clear_choice() {
    auto& w = tvln_f8;
    gs.option_chooser.chooser_choice = 0;
    w.Command3D2.enabled = false;
    highlight_option(0);
    for (int i = 1; i <= chooser_panel_count; ++i)
        w.Panel3D1[static_cast<std::size_t>(i)].visible =
            i <= gs.option_chooser.chooser_option_count;
}

// The computer picks an option at random, lets the window show it, and confirms it.
void choose_for_the_computer() {
    const int n = gs.option_chooser.chooser_option_count;
    // Scales the random number to a panel number: with n = 3, a value of 0.5 gives 2.5, cut to 2.
    // The clamp guards the ends of the range and needs n to be at least 1, which Form_Activate
    // checks first.
    const int k = std::clamp(static_cast<int>(platform::platform().random() * n + 1), 1, n);
    Panel3D1_Click(k);
    show_the_computers_answer(tvln_f8);
    Command3D2_Click();
}

void Form_Activate() {
    auto& w = tvln_f8;
    w.mouse_pointer = ui::hourglass_pointer;
    place_window();
    // Must run before the computer chooses, because it resets chooser_choice and would wipe the
    // pick.
    clear_choice();
    if (computer_decides() && gs.option_chooser.chooser_option_count > 0) choose_for_the_computer();
    w.mouse_pointer = ui::default_pointer;
}

// Closing by the frame needs a choice; the window is then unloaded and loads again next time.
void Form_QueryUnload(int& cancel) {
    if (gs.option_chooser.chooser_choice > 0) {
        // Marks the window as unloaded so that the next showing runs create_option_panels again.
        tvln_f8.loaded = false;
        return;
    }
    beep_if_sound();
    show_warning("Please select one of the options.");
    // A nonzero cancel keeps the window open.
    cancel = -1;
}

}  // namespace

choice_window::choice_window() {
    name = "tvln_f8";
    caption = "Replacement of Yard-Line Balls";
    width = window_width;
    Panel3D2.name = "Panel3D2";
    Panel3D2.left = 120;
    Panel3D2.top = 90;
    Panel3D2.width = 3800;
    Panel3D2.height = 450;
    ui::name_control_array(Panel3D1, "Panel3D1");
    auto& model = Panel3D1[0];
    model.left = 120;
    model.top = 300;
    model.width = 4695;
    model.height = 255;
    model.visible = false;
    Command3D2.name = "Command3D2";
    Command3D2.caption = "OK";
    Command3D2.left = 4035;
    Command3D2.top = 90;
    Command3D2.width = 780;
    Command3D2.height = 450;
    Command3D2.on_click = Command3D2_Click;
    // The template gets its font here, before loading, so the panels copied from it have the same
    // one.
    for (auto* control : std::initializer_list<ui::control*>{&Panel3D2, &model, &Command3D2})
        use_dialog_font(*control);

    on_load = create_option_panels;
    on_activate = Form_Activate;
    on_query_unload = Form_QueryUnload;
}

// Shows the highlighted answer, lets pending events run so that it can be painted, and holds it
// for two seconds before the caller goes on.
void show_the_computers_answer(ui::window_model& window) {
    auto& services = platform::platform();
    services.show_window(window, false);
    services.pump_events();
    wait_seconds(2);
}

bool computer_decides() {
    const auto& turn = gs.turn_state;
    // Between turns there is no striker, so the ball that played last decides whose choice it is.
    const int ball = turn.striker != 0 ? turn.striker : turn.previous_striker;
    if (ball < 1 || ball > 4) return false;
    const int player = gs.ball_state.ball_player[ball];
    return player >= 1 && player <= 4 && gs.player_entry.player_auto[player] != 0;
}

int ask_choice(const std::string& caption, const std::string& question,
               const std::vector<chooser_option>& options) {
    auto& w = tvln_f8;
    auto& chooser = gs.option_chooser;
    // Options beyond the number of panels are dropped without notice.
    const int n = std::min(static_cast<int>(options.size()), chooser_panel_count);
    chooser.chooser_option_count = n;
    chooser.chooser_choice = 0;
    if (n == 0) return 0;
    // A caption set here stays on the window for later questions that bring none of their own.
    if (!caption.empty()) w.caption = caption;
    w.Panel3D2.caption = question;
    for (int i = 1; i <= n; ++i) {
        const auto& option = options[static_cast<std::size_t>(i - 1)];
        w.Panel3D1[static_cast<std::size_t>(i)].caption = option.text;
        chooser.chooser_items[static_cast<std::size_t>(i)] = option.code;
    }
    // A window closed by the platform without a choice (the program ending) gives none.
    ui::show_form_modal(w);
    const int choice = chooser.chooser_choice;
    if (choice < 1 || choice > n) return 0;
    // Turns the panel number into the caller's code: if the options carry codes 2, 4 and 0,
    // picking panel 2 returns 4. A caller that uses 0 as a code cannot tell it from no choice.
    return chooser.chooser_items[static_cast<std::size_t>(choice)];
}

// Numbers the options from 1, so the result is the position in the list, or 0 when nothing was
// chosen.
int choose_option(const std::string& question, const std::vector<std::string>& options) {
    std::vector<chooser_option> numbered;
    for (std::size_t i = 0; i < options.size(); ++i)
        numbered.push_back({options[i], static_cast<int>(i) + 1});
    return ask_choice("", question, numbered);
}

}  // namespace tavelin
