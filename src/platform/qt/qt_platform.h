#pragma once
// The platform services of the real program, on Qt.

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "platform/platform.h"

class QEventLoop;
class QSoundEffect;
class QWidget;

namespace tavelin::qt {

class help_viewer;
class model_window;

class qt_platform : public QObject, public platform::services {
  public:
    // With check_instance false the single-instance lock is not taken (tests).
    explicit qt_platform(bool check_instance = true);
    ~qt_platform() override;

    platform::answer message_box(const std::string& text, const std::string& caption,
                                 platform::icon shown_icon,
                                 platform::buttons shown_buttons) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& default_text) override;
    void beep() override;
    void play_sound(const std::string& path) override;
    std::uint32_t ticks() override;
    platform::date_time now() override;
    std::string long_date_text(const platform::date_time& when) override;
    std::string short_time_text(const platform::date_time& when) override;
    std::string short_date_text(const platform::date_time& when) override;
    platform::dialog_outcome show_file_dialog(ui::common_dialog& dialog, bool save,
                                              std::string& failure) override;
    void set_clipboard_text(const std::string& text) override;
    double random() override;
    void seed_random(std::uint32_t seed) override;
    void pump_events() override;
    void hold_person_input(const ui::control* let_through) override;
    void release_person_input() override;
    bool key_down(platform::key which) override;
    void show_window(ui::window_model& window, bool modal) override;
    void hide_window(ui::window_model& window) override;
    void refresh_window(ui::window_model& window) override;
    platform::pixel_size screen_size_pixels() override;
    int screen_colour_bits() override;
    void show_help(const std::string& path) override;
    void show_help_on_help() override;
    bool start_system_information() override;
    bool another_instance_running() override;
    void end_program() override;

    // The program has been told to end.
    bool ended() const { return program_ended; }

    // The Qt windows register themselves with the model they mirror.
    void register_window(ui::window_model& model, model_window& widget);
    void unregister_window(ui::window_model& model);
    // Brings every window up to date with its model.
    void sync_all_windows();

    static qt_platform& instance();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    model_window* widget_of(const ui::window_model& model) const;
    // Whether a person's input to the object may pass while it is held.
    bool passes_hold(QObject* watched) const;

    bool check_instance;
    std::unique_ptr<QLockFile> instance_lock;
    QElapsedTimer clock;
    std::mt19937 generator;
    std::map<const ui::window_model*, model_window*> windows;
    std::map<const ui::window_model*, QEventLoop*> modal_loops;
    std::map<std::string, QSoundEffect*> sound_effects;  // one per file, children of this
    std::set<int> pressed_keys;
    int input_holds = 0;
    const ui::control* held_let_through = nullptr;
    std::unique_ptr<help_viewer> help;
    bool program_ended = false;
};

// A text of the game (CR LF line ends) as Qt shows it.
QString display_text(const std::string& text);

}  // namespace tavelin::qt
