#pragma once
// The silent context of a trial stroke: a view, a sound and a message port that do nothing, put in
// place of the main window and the platform for the object's lifetime.  A stroke simulated
// inside it changes the shared game state it was given and nothing else: no window is written or
// refreshed, no sound is played, no box is shown (a box takes its first button), and no window
// event is let through.

#include "foundation/game_view.h"
#include "platform/controls.h"
#include "platform/platform.h"

namespace tavelin {

class trial_context {
  public:
    trial_context();
    ~trial_context();
    trial_context(const trial_context&) = delete;
    trial_context& operator=(const trial_context&) = delete;

    // The boxes the trial would have shown; the lines its laws wrote into the log, which has no
    // commentary of the events.
    long messages() const;
    const std::string& log() const;

    class silent_view;

  private:
    // Silent, with the clock of the platform it replaces.
    class silent_services final : public platform::services {
      public:
        explicit silent_services(platform::services& replaced) : replaced_(replaced) {}
        long messages = 0;

        platform::answer message_box(const std::string& text, const std::string& caption,
                                     platform::icon shown_icon,
                                     platform::buttons shown_buttons) override;
        std::string input_box(const std::string& prompt, const std::string& title,
                              const std::string& default_text) override;
        void beep() override {}
        void play_sound(const std::string&) override {}
        std::uint32_t ticks() override { return replaced_.ticks(); }
        platform::date_time now() override { return replaced_.now(); }
        std::string long_date_text(const platform::date_time& when) override {
            return replaced_.long_date_text(when);
        }
        std::string short_date_text(const platform::date_time& when) override {
            return replaced_.short_date_text(when);
        }
        std::string short_time_text(const platform::date_time& when) override {
            return replaced_.short_time_text(when);
        }
        // The generator is not drawn from, so that a trial leaves the program's sequence of
        // numbers as it was.
        double random() override { return 0.5; }
        void seed_random(std::uint32_t) override {}
        void pump_events() override {}
        bool key_down(platform::key) override { return false; }
        void show_window(ui::window_model&, bool) override {}
        void hide_window(ui::window_model&) override {}
        void refresh_window(ui::window_model&) override {}
        // A trial opens no file and touches no clipboard.
        platform::dialog_outcome show_file_dialog(ui::common_dialog&, bool, std::string&) override {
            return platform::dialog_outcome::cancelled;
        }
        void set_clipboard_text(const std::string&) override {}
        platform::pixel_size screen_size_pixels() override {
            return replaced_.screen_size_pixels();
        }
        int screen_colour_bits() override { return replaced_.screen_colour_bits(); }
        void show_help(const std::string&) override {}
        void show_help_on_help() override {}
        bool start_system_information() override { return false; }
        bool another_instance_running() override { return replaced_.another_instance_running(); }
        void end_program() override {}

      private:
        platform::services& replaced_;
    };

    platform::services& replaced_services_;
    silent_services services_;
    view_in_place in_place_;
};

}  // namespace tavelin
