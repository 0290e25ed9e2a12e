/*
 * Plays the platform's part in tests without showing anything. Calls that ask the user something
 * are recorded first and then answered from the front of a queue, with a fixed fallback once it is
 * empty. Modal windows are handed to a script found by window name, which runs to its end inside
 * show_window, so the game's code continues as after a real modal window.
 */
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace tavelin::testing {

platform::answer fake_platform::message_box(const std::string& text, const std::string& caption,
                                            platform::icon shown_icon,
                                            platform::buttons shown_buttons) {
    messages.push_back({text, caption, shown_icon, shown_buttons});
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (shown_buttons) {
        case platform::buttons::ok:
        case platform::buttons::ok_cancel:
            return platform::answer::ok;
        case platform::buttons::abort_retry_ignore:
            return platform::answer::abort;
        case platform::buttons::yes_no_cancel:
        case platform::buttons::yes_no:
            return platform::answer::yes;
        case platform::buttons::retry_cancel:
            return platform::answer::retry;
    }
    return platform::answer::ok;
}

std::string fake_platform::input_box(const std::string& prompt, const std::string&,
                                     const std::string&) {
    input_prompts.push_back(prompt);
    if (input_texts.empty()) return {};
    std::string text = input_texts.front();
    input_texts.pop_front();
    return text;
}

std::uint32_t fake_platform::ticks() {
    // Returns the time before the step: from 0 with a step of 1, readings give 0, 1, 2.
    const std::uint32_t now_ms = clock_ms;
    clock_ms += tick_step;
    return now_ms;
}

std::string fake_platform::long_date_text(const platform::date_time& when) {
    return std::to_string(when.day) + "/" + std::to_string(when.month) + "/" +
           std::to_string(when.year);
}

std::string fake_platform::short_time_text(const platform::date_time& when) {
    // Only the minutes are padded, so five past nine is "9:05".
    return std::to_string(when.hour) + ":" + (when.minute < 10 ? "0" : "") +
           std::to_string(when.minute);
}

std::string fake_platform::short_date_text(const platform::date_time& when) {
    return std::to_string(when.day) + "." + std::to_string(when.month) + "." +
           std::to_string(when.year);
}

platform::dialog_outcome fake_platform::show_file_dialog(ui::common_dialog& dialog, bool,
                                                         std::string& failure) {
    dialog_titles.push_back(dialog.dialog_title);
    if (dialog_replies.empty()) return platform::dialog_outcome::cancelled;
    const dialog_reply reply = dialog_replies.front();
    dialog_replies.pop_front();
    failure = reply.failure;
    // Any other outcome leaves the dialog's file name as it was; the failure text has already been
    // passed on.
    if (reply.outcome != platform::dialog_outcome::accepted) return reply.outcome;
    dialog.file_name = reply.path;
    const auto slash = reply.path.rfind('/');
    const std::string name = slash == std::string::npos ? reply.path : reply.path.substr(slash + 1);
    // Only the part after the last slash is searched, so a dot in a folder's name does not count:
    // "a.b/game" with the default extension "txt" becomes "a.b/game.txt", while "game.old" is
    // kept.
    if (name.find('.') == std::string::npos) dialog.file_name += "." + dialog.default_extension;
    return platform::dialog_outcome::accepted;
}

double fake_platform::random() {
    // Queued numbers do not advance the generator, so the sequence that follows them depends on
    // its seed alone.
    if (!random_numbers.empty()) {
        const double number = random_numbers.front();
        random_numbers.pop_front();
        return number;
    }
    return std::uniform_real_distribution<double>(0, 1)(generator);
}

void fake_platform::show_window(ui::window_model& window, bool modal) {
    shown_windows.push_back(window.name);
    if (!modal) return;
    const auto script = modal_scripts.find(window.name);
    // The failure is recorded without stopping the test, and the window is hidden so that the
    // caller finds it closed.
    if (script == modal_scripts.end()) {
        ADD_FAILURE() << "modal window " << window.name << " shown with no script";
        window.visible = false;
        return;
    }
    script->second(window);
    // The script has to close the window itself, usually by clicking one of its buttons; hiding it
    // here only lets the test go on.
    if (window.visible) {
        ADD_FAILURE() << "the script left modal window " << window.name << " open";
        window.visible = false;
    }
}

std::vector<std::string> fake_platform::message_texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages) texts.push_back(message.text);
    return texts;
}

}  // namespace tavelin::testing
