#pragma once
// The analysis windows the menus open modally: the split-shot calculator tvln_f6 and the
// probability of hitting tvln_f9 (Details menu), and the lawn speed tvln_f10 (Options menu).

namespace tavelin {

struct main_window;

void open_split_shot_window();
void open_hitting_window();
// Shows the lawn-speed window, then takes the longest stroke from the friction it left, changed
// or not.
void menu_options_set_lawn_speed_Click();

// Gives the Options menu's lawn-speed item its handler.
void connect_analysis_windows(main_window& window);

}  // namespace tavelin
