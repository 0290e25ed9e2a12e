#pragma once
// The platform of runs with nobody at the screen: the fuzzing and benchmark programs.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "support/program_faults.h"

namespace tavelin::testing {

// A run with nobody at the screen: every box takes its first button, windows are only marked.
class unattended_platform : public platform::services {
  public:
    long messages = 0;           // how many boxes were shown
    long critical_messages = 0;  // how many of them with the critical icon
    std::string last_critical_text;
    long unexpected_errors = 0;  // how many of them of an unexpected error
    std::string last_unexpected_error_text;
    long simulation_boxes = 0;  // how many of them the stroke simulation's about itself
    std::string last_simulation_box_text;

    platform::answer message_box(const std::string& text, const std::string&,
                                 platform::icon shown_icon, platform::buttons) override {
        ++messages;
        if (shown_icon == platform::icon::critical) {
            ++critical_messages;
            last_critical_text = text;
        }
        if (is_unexpected_error_box(text)) {
            ++unexpected_errors;
            last_unexpected_error_text = text;
        }
        if (is_simulation_box(text)) {
            ++simulation_boxes;
            last_simulation_box_text = text;
        }
        return platform::answer::ok;
    }
    std::string input_box(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    void beep() override {}
    void play_sound(const std::string&) override {}
    // The clock moves on at every reading, so that busy waits end, unless it is stopped.
    std::uint32_t ticks() override { return clock_stopped ? clock : clock += tick_step; }
    platform::date_time now() override { return {}; }
    std::string long_date_text(const platform::date_time&) override { return {}; }
    std::string short_time_text(const platform::date_time&) override { return {}; }
    std::string short_date_text(const platform::date_time&) override { return {}; }
    platform::dialog_outcome show_file_dialog(ui::common_dialog&, bool, std::string&) override {
        return platform::dialog_outcome::cancelled;
    }
    void set_clipboard_text(const std::string&) override {}
    double random() override { return 0.5; }
    void seed_random(std::uint32_t) override {}
    void pump_events() override {}
    bool key_down(platform::key) override { return false; }
    void show_window(ui::window_model&, bool) override {}
    void hide_window(ui::window_model& window) override { window.visible = false; }
    void refresh_window(ui::window_model&) override {}
    platform::pixel_size screen_size_pixels() override { return {1280, 1024}; }
    int screen_colour_bits() override { return 24; }
    void show_help(const std::string&) override {}
    void show_help_on_help() override {}
    bool start_system_information() override { return false; }
    bool another_instance_running() override { return false; }
    void end_program() override {}

    // A stopped clock lets a game's clock read the same twice, as a round trip compares it.
    bool clock_stopped = false;
    // The milliseconds by which the clock moves on at each reading.
    std::uint32_t tick_step = 1;

  private:
    std::uint32_t clock = 0;
};

// The same with the random numbers of a seeded generator, for whole games of the computer
// against itself.
class seeded_unattended_platform : public unattended_platform {
  public:
    double random() override { return std::uniform_real_distribution<double>(0, 1)(generator); }
    void seed_random(std::uint32_t seed) override { generator.seed(seed); }

  private:
    std::mt19937 generator{1};
};

// Installs the platform and points the data folder at an empty folder of the run's own, so that
// only the run's own input is read.  The folder is made at the first call; later calls (one per
// benchmark) use it again.
inline void prepare_unattended_run(platform::services& services) {
    static char data_folder[] = "/tmp/tavelin-unattended-XXXXXX";
    static const bool made = [] {
        if (mkdtemp(data_folder) == nullptr) std::abort();
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(data_folder, error);
        });
        return true;
    }();
    (void)made;
    platform::install_platform(services);
    platform::set_folders({data_folder, data_folder});
}

}  // namespace tavelin::testing
