/*
 * Opens three existing window objects modally; only the lawn-speed one has follow-up work and gets
 * its menu handler here.
 */
#include "main_window/analysis_windows.h"

#include "foundation/max_hit_distance.h"
#include "main_window/main_window.h"
#include "platform/windows.h"
#include "tools/hitting_probability_window.h"
#include "tools/lawn_speed_window.h"
#include "tools/split_shot_window.h"

namespace tavelin {

void open_split_shot_window() {
    ui::show_form_modal(tvln_f6);
}

void open_hitting_window() {
    ui::show_form_modal(tvln_f9);
}

void menu_options_set_lawn_speed_Click() {
    ui::show_form_modal(tvln_f10);
    // Must come after the modal call, since the friction may change while that window is open.
    update_max_distance_gauge();
}

void connect_analysis_windows(main_window& window) {
    window.menu_options_set_lawn_speed.on_click = menu_options_set_lawn_speed_Click;
}

}  // namespace tavelin
