#pragma once
// The one narrow way by which the game core reaches the user and the machine.  The Qt program
// installs its implementation at start; tests install a scripted fake.

#include <cstdint>
#include <string>
#include <vector>

namespace tavelin::ui {
struct window_model;
struct common_dialog;
struct control;
}  // namespace tavelin::ui

namespace tavelin::platform {

enum class icon { none, critical, question, exclamation, information };

enum class buttons { ok, ok_cancel, abort_retry_ignore, yes_no_cancel, yes_no, retry_cancel };

// The answers keep the classic message-box numbering, which some texts of the program show.
enum class answer { ok = 1, cancel = 2, abort = 3, retry = 4, ignore = 5, yes = 6, no = 7 };

struct date_time {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// A size on the screen in logical pixels.
struct pixel_size {
    int width = 0, height = 0;
};

// How a common dialog (a file dialog, the printer's) ended.
enum class dialog_outcome { accepted, cancelled, failed };

// Keys whose state the core polls (the timer's panning, the rendered view's camera).
enum class key { shift, control, alt, left, right, up, down };

class services {
  public:
    virtual ~services() = default;

    // A modal message box; texts use CR LF between lines.
    virtual answer message_box(const std::string& text, const std::string& caption, icon shown_icon,
                               buttons shown_buttons) = 0;
    // A modal input box; an empty text when cancelled.
    virtual std::string input_box(const std::string& prompt, const std::string& title,
                                  const std::string& default_text) = 0;
    virtual void beep() = 0;
    // Starts a sound file playing and returns at once; a missing file or device is silent.
    virtual void play_sound(const std::string& path) = 0;

    // Milliseconds since an arbitrary start, wrapping at 2^32.
    virtual std::uint32_t ticks() = 0;
    virtual date_time now() = 0;
    // The system's long date ("Tuesday, 15 December 2026") and short time ("12:47") forms.
    virtual std::string long_date_text(const date_time& when) = 0;
    virtual std::string short_time_text(const date_time& when) = 0;
    // The system's short date form ("15/12/2026").
    virtual std::string short_date_text(const date_time& when) = 0;

    // The program's one uniform generator: a number in [0, 1).
    virtual double random() = 0;
    virtual void seed_random(std::uint32_t seed) = 0;

    // Lets pending window events through once (the fixed yield points of long work).
    virtual void pump_events() = 0;
    virtual bool key_down(key which) = 0;
    // While the computer plays, a person's mouse presses and keys reach only the control let
    // through and the boxes shown meanwhile; closing a window is not held back.  Holds nest.
    virtual void hold_person_input(const ui::control* let_through) { (void)let_through; }
    virtual void release_person_input() {}

    // Windows: a modeless window is shown and the call returns; a modal one returns when its
    // model is hidden again (the scripted fake acts on the model instead of waiting).
    virtual void show_window(ui::window_model& window, bool modal) = 0;
    virtual void hide_window(ui::window_model& window) = 0;
    // The window's picture or controls changed: bring the screen up to date now.
    virtual void refresh_window(ui::window_model& window) = 0;

    // A modal file dialog as the model configures it (title, filter, default extension added to
    // a name typed without one, starting folder): with `save` it asks for a name to write and
    // confirms replacing an existing file, otherwise it asks for an existing file to open.  The
    // chosen path goes to the model's file_name; a failure's description to `failure`.
    virtual dialog_outcome show_file_dialog(ui::common_dialog& dialog, bool save,
                                            std::string& failure) = 0;
    // Replaces the text on the clipboard.
    virtual void set_clipboard_text(const std::string& text) = 0;

    // The size of the screen the program's windows appear on.
    virtual pixel_size screen_size_pixels() = 0;
    // Bits per pixel of the screen's drawing surface.
    virtual int screen_colour_bits() = 0;

    // Opens a help file of the program in the help viewer, at its contents.
    virtual void show_help(const std::string& path) = 0;
    // The help viewer's own page on how to use it.
    virtual void show_help_on_help() = 0;
    // Starts the desktop's system-information tool; false when there is none.
    virtual bool start_system_information() = 0;

    // Another instance of the program is running.
    virtual bool another_instance_running() = 0;
    // Ends the program at once; no closing handler of any window runs.
    virtual void end_program() = 0;
};

services& platform();
// The program and the tests install their implementation before anything else runs.
void install_platform(services& implementation);

}  // namespace tavelin::platform
