/*
 * Offers the animation speeds in a list and keeps the chosen one in gs.display_settings. Loading
 * the window fills the list and selects the current factor; OK stores the selection, and Cancel
 * hides the window without storing it.
 */
#include "main_window/speedup_window.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/setting_ranges.h"
#include "platform/windows.h"

namespace tavelin {

speedup_window tvln_f12;

namespace {

std::string speedup_text(int code) {
    if (code == as_fast_as_possible) return "As fast as possible";
    if (code == realistic_true_speed) return "Realistic true speed";
    // Doubles with each code: code 3 gives 1 << 2, so " 4 times realistic true speed". The shift
    // needs a code of at least 1.
    return " " + std::to_string(1 << (code - 1)) + " times realistic true speed";
}

}  // namespace

speedup_window::speedup_window() {
    name = "tvln_f12";
    caption = "Specify the Speedup Factor";
    Frame1.name = "Frame1";
    Frame1.caption = "Speedup Factor";
    Combo1.name = "Combo1";
    SSCommand1.name = "SSCommand1";
    SSCommand1.caption = "&OK";
    SSCommand2.name = "SSCommand2";
    SSCommand2.caption = "&Cancel";

    // The window is only ever hidden, so a later showing finds the list as it was left.
    on_load = [] {
        auto& list = tvln_f12.Combo1;
        for (int code = as_fast_as_possible; code <= highest_speedup_factor; ++code)
            list.add_item(speedup_text(code));
        list.set_list_index(gs.display_settings.speedup_factor);
    };
    SSCommand1.on_click = [] {
        // The row number is stored as the code itself, so the list must hold the codes in order
        // from 0.
        gs.display_settings.speedup_factor = tvln_f12.Combo1.list_index;
        ui::hide_form(tvln_f12);
    };
    SSCommand2.on_click = [] { ui::hide_form(tvln_f12); };
}

}  // namespace tavelin
