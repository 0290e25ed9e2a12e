#pragma once
// A scripted stand-in for the platform: it records what the game showed and answers from queues.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/platform.h"

namespace tavelin::testing {

// How the user answers a file dialog.
struct dialog_reply {
    platform::dialog_outcome outcome = platform::dialog_outcome::accepted;
    std::string path;     // as typed or chosen; the dialog adds the default extension
    std::string failure;  // the description of a failed dialog
};

struct shown_message {
    std::string text;
    std::string caption;
    platform::icon shown_icon;
    platform::buttons shown_buttons;
};

class fake_platform : public platform::services {
  public:
    // What the game did.
    std::vector<shown_message> messages;
    std::vector<std::string> input_prompts;
    int beeps = 0;
    std::vector<std::string> sounds;
    int pumps = 0;
    std::vector<std::string> shown_windows;  // names, in order of showing
    std::vector<std::string> refreshed_windows;
    std::vector<std::uint32_t> refresh_ticks;  // the clock at each refresh
    bool program_ended = false;

    // How it answers.  An empty answer queue gives the first button of the box.
    std::deque<platform::answer> answers;
    std::deque<std::string> input_texts;
    std::deque<double> random_numbers;  // then a seeded generator
    bool other_instance = false;
    platform::pixel_size screen{1280, 1024};
    int colour_bits = 24;
    bool system_information_available = false;
    std::vector<std::string> help_shown;  // paths, or "help on help"
    // File dialogs: the answers in order (none left: cancelled), and the titles shown.
    std::deque<dialog_reply> dialog_replies;
    std::vector<std::string> dialog_titles;
    std::string clipboard;
    int system_information_starts = 0;
    std::set<platform::key> keys_down;
    // Runs at every yield, as the window events a yield lets through would.
    std::function<void()> on_pump;
    // Acts for the user in a modal window, by the window's name; the window must end hidden.
    std::map<std::string, std::function<void(ui::window_model&)>> modal_scripts;

    // The tick counter: advances by tick_step at every reading, so busy waits end.
    std::uint32_t clock_ms = 0;
    std::uint32_t tick_step = 1;
    platform::date_time clock_time{2026, 12, 15, 12, 47, 0};

    platform::answer message_box(const std::string& text, const std::string& caption,
                                 platform::icon shown_icon,
                                 platform::buttons shown_buttons) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& default_text) override;
    void beep() override { ++beeps; }
    void play_sound(const std::string& path) override { sounds.push_back(path); }
    std::uint32_t ticks() override;
    platform::date_time now() override { return clock_time; }
    std::string long_date_text(const platform::date_time& when) override;
    std::string short_time_text(const platform::date_time& when) override;
    std::string short_date_text(const platform::date_time& when) override;
    platform::dialog_outcome show_file_dialog(ui::common_dialog& dialog, bool save,
                                              std::string& failure) override;
    void set_clipboard_text(const std::string& text) override { clipboard = text; }
    double random() override;
    void seed_random(std::uint32_t seed) override { generator.seed(seed); }
    void pump_events() override {
        ++pumps;
        if (on_pump) on_pump();
    }
    bool key_down(platform::key which) override { return keys_down.count(which) > 0; }
    // How many holds on a person's input are in place, and the control the last let through.
    int input_holds = 0;
    const ui::control* input_let_through = nullptr;
    void hold_person_input(const ui::control* let_through) override {
        ++input_holds;
        input_let_through = let_through;
    }
    void release_person_input() override { --input_holds; }
    void show_window(ui::window_model& window, bool modal) override;
    void hide_window(ui::window_model& window) override { window.visible = false; }
    void refresh_window(ui::window_model& window) override {
        refreshed_windows.push_back(window.name);
        refresh_ticks.push_back(clock_ms);
    }
    platform::pixel_size screen_size_pixels() override { return screen; }
    int screen_colour_bits() override { return colour_bits; }
    void show_help(const std::string& path) override { help_shown.push_back(path); }
    void show_help_on_help() override { help_shown.push_back("help on help"); }
    bool start_system_information() override {
        ++system_information_starts;
        return system_information_available;
    }
    bool another_instance_running() override { return other_instance; }
    void end_program() override { program_ended = true; }

    // The texts of every message shown, in order.
    std::vector<std::string> message_texts() const;

  private:
    std::mt19937 generator{12345};
};

}  // namespace tavelin::testing
