// What the main window's own events, its law buttons, its timer and its View menu and zoom
// buttons run.

#include "laws/ball_removal.h"
#include "laws/bisques.h"
#include "laws/claims.h"
#include "laws/turn_start.h"
#include "main_window/aiming.h"
#include "main_window/automatic_play.h"
#include "main_window/computer_driver.h"
#include "main_window/developer_display.h"
#include "main_window/game_timer.h"
#include "main_window/lifecycle.h"
#include "main_window/main_window.h"
#include "main_window/mouse_play.h"
#include "main_window/movement_play.h"
#include "main_window/perspective_controls.h"
#include "main_window/print_menu.h"
#include "main_window/stroke_controls.h"
#include "main_window/view_scale.h"
#include "main_window/views.h"

namespace tavelin {

// Binds handlers and runs none of them. Most are free functions that reach the window through the
// global tvln_f1, so this is meant for that one window; a control left out here or in the three
// connect functions below would have no action from this set-up.
void main_window::connect_handlers() {
    on_load = Form_Load;
    on_activate = Form_Activate;
    on_query_unload = Form_Unload;
    // The widget hands on a person's clicks; simulated clicks call Form_MouseDown itself.
    on_form_mouse_down = person_mouse_down;
    on_form_mouse_move = Form_MouseMove;
    // These three take the window as an argument and attach the handlers for their own groups of
    // controls.
    connect_stroke_controls(*this);
    connect_perspective_controls(*this);
    connect_movement_play(*this);

    menu_file_print_lawn_diagram.on_click = menu_file_print_lawn_diagram_Click;
    menu_file_print.on_click = menu_file_print_Click;
    menu_file_print_setup.on_click = menu_file_print_setup_Click;
    menu_view_plan.on_click = menu_view_plan_Click;
    menu_view_three_quarter.on_click = menu_view_three_quarter_Click;
    menu_view_3D.on_click = menu_view_3D_Click;
    menu_view_directx.on_click = menu_view_directx_Click;
    menu_view_zoom_in.on_click = menu_view_zoom_in_Click;
    menu_view_zoom_out.on_click = menu_view_zoom_out_Click;
    menu_view_set_shot_strength.on_click = menu_view_set_shot_strength_Click;
    menu_view_refresh.on_click = menu_view_refresh_Click;
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives; a captured reference would dangle. The number must match the cases of
    // Command3D4_Click, 0 for full zoom out to 3 for full zoom in.
    for (int i = 0; i < static_cast<int>(Command3D4.size()); ++i)
        Command3D4[static_cast<std::size_t>(i)].on_click = [i] { Command3D4_Click(i); };
    // Balls are numbered from 1, so element 0 is given no handler here and the array index is the
    // ball number itself.
    for (int b = 1; b <= 4; ++b)
        Ball[static_cast<std::size_t>(b)].on_click = [b] { Ball_Click(b); };
    Command3D1.on_click = Command3D1_Click;
    Command3D2.on_click = Command3D2_Click;
    Command3D5.on_click = Command3D5_Click;
    Command3D6.on_click = Command3D6_Click;
    for (int b = 1; b <= 4; ++b)
        Panel3D6[static_cast<std::size_t>(b)].on_click = [b] { Panel3D6_Click(b); };
    for (int i = 0; i < static_cast<int>(List1.size()); ++i) {
        auto& list = List1[static_cast<std::size_t>(i)];
        list.on_click = [i] { List1_Click(i); };
        list.on_double_click = [i] { List1_DblClick(i); };
        // The key is taken by reference, which lets List1_KeyPress change it for the caller.
        list.on_key_press = [i](int& key) { List1_KeyPress(i, key); };
    }
    menu_computer_play_next_stroke.on_click = menu_computer_play_next_stroke_Click;
    menu_computer_resume_auto_playing.on_click = menu_computer_resume_auto_playing_Click;
    Timer1.on_timer = Timer1_Timer;
}

}  // namespace tavelin
