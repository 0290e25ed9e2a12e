#pragma once
// The choice window tvln_f8: the one question window of the laws, a question and up to four
// options of which the players must choose exactly one.  For a side the computer plays, the
// window chooses at random by itself, shows the choice for two seconds and closes.

#include <array>
#include <string>
#include <vector>

#include "foundation/view_records.h"
#include "platform/controls.h"

namespace tavelin {

inline constexpr int chooser_panel_count = 4;
// The option panel of the choice made stands out in white on dark blue.
inline constexpr long chosen_option_back = rgb(0, 0, 128);
inline constexpr long chosen_option_fore = rgb(255, 255, 255);

struct choice_window : ui::window_model {
    choice_window();

    ui::panel Panel3D2;                 // the question
    std::array<ui::panel, 5> Panel3D1;  // the options 1..4; 0 the hidden template
    ui::command_button Command3D2;      // "OK"
    std::array<bool, 5> highlighted{};  // the option panel that shows the choice
};

extern choice_window tvln_f8;

// One option of a question: its text (callers begin it with a blank) and the caller's code.
struct chooser_option {
    std::string text;
    int code = 0;
};

// Asks the players the question in the choice window, shown modally; an empty caption leaves the
// caption of the last question.  Gives the code of the option chosen, or 0 when there was no
// option to choose, in which case no window is shown.  Only the first four options can be shown.
int ask_choice(const std::string& caption, const std::string& question,
               const std::vector<chooser_option>& options);

// The same question with options numbered 1..n: gives the number chosen, 0 when none.
int choose_option(const std::string& question, const std::vector<std::string>& options);

// The player who decides the laws' questions now, the striker's player or between turns the
// previous striker's, is played by the computer.
bool computer_decides();

// Shows a question window with the computer's answer in it for two seconds, one pass of pending
// window events first letting it be drawn; the caller then confirms the answer.
void show_the_computers_answer(ui::window_model& window);

}  // namespace tavelin
