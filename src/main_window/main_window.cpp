#include "main_window/main_window.h"

#include <initializer_list>
#include <string>

#include "foundation/texts.h"
#include "foundation/view_records.h"
#include "main_window/help_menu.h"
#include "main_window/options_menu.h"
#include "main_window/position_setup.h"

namespace tavelin {

main_window tvln_f1;

namespace {

void name_item(ui::menu_item& item, const char* item_name, const char* caption,
               const char* shortcut = "") {
    item.name = item_name;
    item.caption = caption;
    item.shortcut = shortcut;
}

template <std::size_t N>
void make_separators(std::array<ui::menu_item, N>& separators, const char* array_name) {
    ui::name_control_array(separators, array_name);
    for (auto& separator : separators) separator.caption = "-";
}

void hide(std::initializer_list<ui::control*> controls) {
    for (auto* control : controls) control->visible = false;
}

const long red = rgb(255, 0, 0);
const long blue = rgb(0, 0, 255);
const long light_grey = rgb(192, 192, 192);
const long grey = rgb(128, 128, 128);

const char* const strength_tip =
    "Shot strength (distance a single ball shot would travel in yards)";
const char* const jump_angle_tip = "Jump angle above horizontal (degrees)";

// Both file dialogs must open existing files, hide the read-only box, confirm overwriting and
// report a chosen extension that differs from the default.
constexpr long file_dialog_flags = 5126;
// The printer dialog offers no selection, no page numbers and no print-to-file box.
constexpr long printer_dialog_flags = 0x10000C;

void set_file_dialog(ui::common_dialog& dialog, const char* extension, const char* filter) {
    dialog.default_extension = extension;
    dialog.filter = filter;
    dialog.cancel_error = true;
    dialog.flags = file_dialog_flags;
    dialog.filter_index = 1;
}

void set_grid(ui::grid& grid, std::initializer_list<const char*> headings,
              std::initializer_list<double> widths) {
    grid.resize(2, static_cast<int>(headings.size()));
    int c = 0;
    for (const char* heading : headings) grid.cell(0, c++) = heading;
    grid.col_widths.assign(widths);
}

}  // namespace

main_window::main_window() {
    name = "tvln_f1";
    caption = program_title;
    // Only a movement of the mouse over the lawn makes a click possible.
    mouse_pointer = ui::no_drop_pointer;

    Frame1.name = "Frame1";
    Label7.name = "Label7";
    Label3.name = "Label3";
    Label4.name = "Label4";
    Text2.name = "Text2";
    Text2.multi_line = true;
    Text2.font_name = "Small Fonts";
    Text2.font_size = 6.75;

    Frame2.name = "Frame2";
    ui::name_control_array(Panel3D5, "Panel3D5", 1);
    ui::name_control_array(Shape1, "Shape1", 1);
    for (auto& disc : Shape1) disc.form = ui::shape::circle;
    ui::name_control_array(Panel3D4, "Panel3D4", 1);
    Panel3D3.name = "Panel3D3";
    Panel3D3.caption = "Bisques left";
    ui::name_control_array(Panel3D1, "Panel3D1", 1);
    ui::name_control_array(Panel3D6, "Panel3D6", 1);
    Label1.name = "Label1";
    Label2.name = "Label2";
    ui::name_control_array(Ball, "Ball", 1);

    Frame3.name = "Frame3";
    ui::name_control_array(Text1, "Text1");
    ui::name_control_array(Gauge1, "Gauge1");
    ui::name_control_array(Spin1, "Spin1");
    for (auto* strength : std::initializer_list<ui::control*>{&Text1[0], &Gauge1[0], &Spin1[0]})
        strength->tooltip = strength_tip;
    for (auto* jump : std::initializer_list<ui::control*>{&Text1[1], &Gauge1[1], &Spin1[1]})
        jump->tooltip = jump_angle_tip;
    for (auto& box : Text1) box.max_length = 4;
    Gauge1[0].fore_colour = red;
    Gauge1[1].fore_colour = blue;
    Gauge1[1].max = 40;
    for (auto& gauge : Gauge1) gauge.back_colour = light_grey;
    ui::name_control_array(Option2, "Option2", 1);
    Option2[1].caption = "Stop shot";
    Option2[2].caption = "Drive";
    Option2[3].caption = "Half roll";
    Option2[4].caption = "Full roll";
    Panel3D7.name = "Panel3D7";
    Panel3D7.caption = "Ratio =";
    Text3.name = "Text3";
    Command3D1.name = "Command3D1";
    Command3D1.caption = "Take a Bisque";
    Command3D2.name = "Command3D2";
    Command3D5.name = "Command3D5";
    Command3D6.name = "Command3D6";
    Command3D6.caption = "Interrupt";
    Command3D6.left = 360;
    Command3D6.top = 480;
    ui::name_control_array(Command3D3, "Command3D3");
    const std::array<const char*, 8> step_captions{"<<<", "<<", "<", "=", "==", ">", ">>", ">>>"};
    const std::array<const char*, 8> step_tips{"Back to first position",
                                               "Fast backwards",
                                               "Back one",
                                               "Play next",
                                               "Play all",
                                               "Forward one",
                                               "Fast forward",
                                               "Forward to last position"};
    for (std::size_t i = 0; i < Command3D3.size(); ++i) {
        Command3D3[i].caption = step_captions[i];
        Command3D3[i].tooltip = step_tips[i];
        Command3D3[i].visible = false;
    }
    ui::name_control_array(Command3D4, "Command3D4");
    Command3D4[0].caption = "Full zoom out";
    Command3D4[1].caption = "Zoom out";
    Command3D4[2].caption = "Zoom in";
    Command3D4[3].caption = "Full zoom in";
    SSCommand6.name = "SSCommand6";
    SSCommand6.caption = "Comment";
    SSCommand6.tooltip = "Add or edit comments";
    // Only a jump stroke shows the jump angle, only a croquet stroke the kinds and the ratio.
    hide({&Text1[1], &Gauge1[1], &Spin1[1], &Option2[1], &Option2[2], &Option2[3], &Option2[4],
          &Panel3D7, &Text3, &Command3D6});

    Frame4.name = "Frame4";
    Frame4.caption = "3D View Control";
    Frame4.visible = false;
    ui::name_control_array(Panel3D9, "Panel3D9");
    Panel3D9[0].caption = "Rotation: ";
    Panel3D9[1].caption = "Tilt: ";
    Panel3D9[2].caption = "West-East";
    Panel3D9[3].caption = "North-South";
    Panel3D9[4].caption = "Ball: ";
    Panel3D9[5].caption = "Edit mode: ";
    ui::name_control_array(Panel3D10, "Panel3D10");
    ui::name_control_array(Spin2, "Spin2");
    Combo2.name = "Combo2";

    Frame5.name = "Frame5";
    Frame5.caption = "Deadness Board";
    ui::name_control_array(Panel3D11, "Panel3D11", 1);
    ui::name_control_array(Shape3, "Shape3", 1);
    for (auto& track : Shape3) track.fill_colour = light_grey;
    ui::name_control_array(Shape2, "Shape2");
    ui::name_control_array(Shape4, "Shape4");
    for (auto& marker : Shape4) marker.fill_colour = grey;
    Shape2[0].visible = false;
    Shape4[0].visible = false;

    Frame6.name = "Frame6";
    Frame6.caption = "Set Up Position";
    Frame6.visible = false;
    ui::name_control_array(optSetup, "optSetup", 1);
    ui::name_control_array(SSPanel1, "SSPanel1");
    SSPanel1[0].caption = "E - W";
    SSPanel1[1].caption = "N - S";
    SSPanel1[2].caption = "Clip";
    ui::name_control_array(setupx, "setupx", 1);
    ui::name_control_array(Setupy, "Setupy", 1);
    ui::name_control_array(Combo1, "Combo1", 1);
    for (int b = 1; b <= 4; ++b) {
        const double row_top = 400.0 * b + 100;
        optSetup[b].left = 80;
        optSetup[b].top = row_top;
        setupx[b].top = row_top;
        Setupy[b].top = row_top;
        Combo1[b].top = row_top;
        setupx[b].max_length = 6;
        Setupy[b].max_length = 6;
    }
    Combo3.name = "Combo3";
    Combo3.tooltip = "Ball to play next";
    ui::name_control_array(SSCommand1, "SSCommand1");
    SSCommand1[0].caption = "OK";
    SSCommand1[1].caption = "Cancel";

    Frame7.name = "Frame7";
    Frame7.caption = "User Defined Ball Movements and Events";
    Frame7.visible = false;
    Combo4.name = "Combo4";
    Combo4.tooltip = "Ball for which waypoints and events are currently being specified";
    Combo7.name = "Combo7";
    Combo7.tooltip = "Edit mode for ball waypoints";
    for (const char* mode : {"Add", "Move", "Insert", "Delete"}) Combo7.add_item(mode);
    Combo7.list_index = 0;
    Combo7.text = Combo7.items[0];
    Grid1.name = "Grid1";
    set_grid(Grid1, {"Time", "E - W", "N - S", "Speed", "Event (No. in list)"},
             {400, 500, 500, 500, 1800});
    for (int c = 0; c <= 3; ++c) Grid1.col_right_aligned[static_cast<std::size_t>(c)] = true;
    SpinButton2.name = "SpinButton2";
    Combo5.name = "Combo5";
    Combo5.tooltip = "Action which takes place";
    Combo6.name = "Combo6";
    SSCommand3.name = "SSCommand3";
    SSCommand3.caption = "Apply";
    SSCommand3.tooltip = "Applies event";
    SSCommand2.name = "SSCommand2";
    SSCommand2.caption = "Tidy";
    SSCommand2.tooltip = "Improves the paths of the ball to match the events specified";
    SSCommand4.name = "SSCommand4";
    SSCommand4.caption = "Play";
    SSCommand4.tooltip = "Plays the next shot based on the movements and events specified";
    SSCommand5.name = "SSCommand5";
    SSCommand5.caption = "Cancel";
    Grid2.name = "Grid2";
    Grid2.tooltip = "Event list (should be in chronological order)";
    set_grid(Grid2, {"A", "Ev.A", "B", "Ev.B", "Event"}, {600, 400, 600, 400, 1200});
    SpinButton1.name = "SpinButton1";
    SpinButton1.tooltip = "Rearrange order of events in event list";

    // The side frames share one width, which the layouts of the views rely on.
    for (auto* side_frame : {&Frame1, &Frame2, &Frame3, &Frame5}) side_frame->width = 3975;

    picDisplayArea.name = "picDisplayArea";
    picDisplayArea.visible = false;
    ui::name_control_array(List1, "List1");
    for (auto& list : List1) {
        list.visible = false;
        list.font_name = "Courier New";
        list.font_size = 9.75;
    }
    List1[1].sorted = true;
    List1[3].sorted = true;
    Timer1.name = "Timer1";
    Timer1.interval_ms = 1000;
    CMDialog1.name = "CMDialog1";
    set_file_dialog(CMDialog1, "pos", "Position files (*.pos)|*.pos");
    CMDialog2.name = "CMDialog2";
    set_file_dialog(CMDialog2, "gam", "Entire game files (*.gam)|*.gam");
    CMDialog3.name = "CMDialog3";
    CMDialog3.cancel_error = true;
    CMDialog3.copies = 1;
    CMDialog3.flags = printer_dialog_flags;

    name_item(menu_file, "menu_file", "&File");
    name_item(menu_file_new, "menu_file_new", "&New");
    name_item(menu_file_open_position, "menu_file_open_position", "&Open Position...");
    name_item(menu_file_open_game, "menu_file_open_game", "Open Entire Game...");
    name_item(menu_file_save_position, "menu_file_save_position", "&Save Position");
    name_item(menu_file_save_position_as, "menu_file_save_position_as", "Save Position &as...");
    name_item(menu_file_save_game, "menu_file_save_game", "Save &Entire Game");
    name_item(menu_file_save_game_as, "menu_file_save_game_as", "Save Entire &Game as...");
    name_item(menu_file_print_lawn_diagram, "menu_file_print_lawn_diagram", "Print Lawn Diagram");
    name_item(menu_file_print, "menu_file_print", "&Print Position Data", "Ctrl+P");
    name_item(menu_file_print_setup, "menu_file_print_setup", "P&rint Setup...");
    name_item(menu_file_exit, "menu_file_exit", "E&xit");
    make_separators(menu_file_separator, "menu_file_separator");
    // Saving to the same file needs a file of that kind opened or saved first.
    menu_file_save_position.enabled = false;
    menu_file_save_game.enabled = false;

    name_item(menu_view, "menu_view", "&View");
    name_item(menu_view_plan, "menu_view_plan", "&Plan View");
    name_item(menu_view_three_quarter, "menu_view_three_quarter", "&Three Quarter View");
    name_item(menu_view_3D, "menu_view_3D", "&3D View");
    name_item(menu_view_directx, "menu_view_directx", "&DirectX View");
    name_item(menu_view_zoom_in, "menu_view_zoom_in", "&Zoom In", "F4");
    name_item(menu_view_zoom_out, "menu_view_zoom_out", "Zoo&m Out", "F5");
    name_item(menu_view_set_shot_strength, "menu_view_set_shot_strength", "&Set Shot Strength",
              "F3");
    name_item(menu_view_refresh, "menu_view_refresh", "&Refresh", "F2");
    menu_view_plan.checked = true;

    name_item(menu_options, "menu_options", "&Options");
    name_item(menu_options_setup, "menu_options_setup", "Set Up Position", "F6");
    name_item(menu_options_user_defined_ball_movements, "menu_options_user_defined_ball_movements",
              "&User Defined Ball Movements", "F7");
    ui::name_control_array(menu_options_magnification, "menu_options_magnification", 1);
    const std::array<const char*, 6> magnification_captions{"",
                                                            "x1 Magnification",
                                                            "x2 Magnification",
                                                            "x3 Magnification",
                                                            "x5 Magnification",
                                                            "x8 Magnification"};
    for (std::size_t i = 1; i < menu_options_magnification.size(); ++i)
        menu_options_magnification[i].caption = magnification_captions[i];
    menu_options_magnification[4].checked = true;
    name_item(menu_options_set_lawn_speed, "menu_options_set_lawn_speed", "Set Lawn Speed...");
    name_item(menu_options_specify_speedup_fator, "menu_options_specify_speedup_fator",
              "&Specify Speedup Factor...");
    name_item(menu_options_edit_report, "menu_options_edit_report", "Edit Report...");
    name_item(menu_options_perfect_shooting, "menu_options_perfect_shooting", "&Perfect Shooting");
    name_item(menu_options_sound, "menu_options_sound", "&Sound");
    name_item(menu_options_reverse_alignment, "menu_options_reverse_alignment",
              "Reverse &Alignment of Croquet Shots");
    name_item(menu_options_DirectX, "menu_options_DirectX", "DirectX Options ...");
    name_item(menu_options_show_trails, "menu_options_show_trails", "Show &Trails");
    name_item(menu_options_yardage_markers, "menu_options_yardage_markers",
              "Show &Yardage Markers");
    name_item(menu_options_yardage_grid, "menu_options_yardage_grid", "Show &Yardage Grid");
    name_item(menu_options_show_thinking, "menu_options_show_thinking", "Show Thin&king");
    name_item(menu_options_pauseFB, "menu_options_pauseFB", "Pause for Comments in <<");
    name_item(menu_options_pausePP, "menu_options_pausePP", "Pause for Comments in ==");
    name_item(menu_options_pauseFF, "menu_options_pauseFF", "Pause for Comments in >>");
    name_item(menu_options_print_details, "menu_options_print_details",
              "Print all lawn diagram details");
    name_item(menu_options_save_settings, "menu_options_save_settings", "Save Settings on Exit");
    // The ticks of the default settings.
    for (auto* ticked :
         {&menu_options_perfect_shooting, &menu_options_sound, &menu_options_show_trails,
          &menu_options_show_thinking, &menu_options_save_settings})
        ticked->checked = true;

    name_item(menu_computer, "menu_computer", "&Computer");
    name_item(menu_computer_play_next_stroke, "menu_computer_play_next_stroke", "Play next stroke",
              "F8");
    name_item(menu_computer_resume_auto_playing, "menu_computer_resume_auto_playing",
              "Resume auto playing", "F9");

    name_item(menu_details, "menu_details", "&Details");
    name_item(menu_details_balls_in_contact, "menu_details_balls_in_contact",
              "Balls in &Contact...");
    name_item(menu_details_ball_movements, "menu_details_ball_movements", "Ball &Movements...");
    name_item(menu_details_ball_positions, "menu_details_ball_positions", "Ball &Positions...");
    name_item(menu_details_separator, "menu_details_separator", "-");
    name_item(menu_details_split_shots, "menu_details_split_shots", "&Split Shots...");
    name_item(menu_details_shooting_errors, "menu_details_shooting_errors", "Shooting &Errors...");

    name_item(menu_help, "menu_help", "&Help");
    name_item(menu_help_contents, "menu_help_contents", "&Contents", "F1");
    name_item(menu_help_how_to_use_help, "menu_help_how_to_use_help", "&How to Use Help");
    name_item(menu_help_laws_of_the_game, "menu_help_laws_of_the_game", "&Laws of the Game");
    name_item(menu_help_laws_ca, "menu_help_laws_ca", "&Association Croquet");
    name_item(menu_help_laws_usca, "menu_help_laws_usca", "American &Six Wicket Game");
    name_item(menu_help_laws_wcf, "menu_help_laws_wcf", "&WCF Golf Rules");
    name_item(menu_help_about_tavelin, "menu_help_about_tavelin", "&About Tavelin...");
    name_item(menu_help_copyright, "menu_help_copyright", "&Copyright Notice");
    make_separators(menu_help_separator, "menu_help_separator");

    link_menus();
    lay_out_controls();
    connect_handlers();
}

main_window::main_window(const main_window& other)
    : main_window_controls(other), main_window_state(other) {
    link_menus();
}

main_window& main_window::operator=(const main_window& other) {
    main_window_controls::operator=(other);
    main_window_state::operator=(other);
    link_menus();
    return *this;
}

void main_window::attach_canvas(ui::canvas* surface) {
    attached_canvas = surface;
    if (surface == nullptr) return;
    surface->set_back_colour(back_colour);
    if (scale_width != 0) surface->set_user_scale(scale_left, scale_top, scale_width, scale_height);
}

void main_window::set_user_scale(double user_left, double user_top, double user_width,
                                 double user_height) {
    scale_left = user_left;
    scale_top = user_top;
    scale_width = user_width;
    scale_height = user_height;
    canvas().set_user_scale(user_left, user_top, user_width, user_height);
}

void main_window::link_menus() {
    menu_file.children = {&menu_file_new,
                          &menu_file_separator[0],
                          &menu_file_open_position,
                          &menu_file_open_game,
                          &menu_file_separator[1],
                          &menu_file_save_position,
                          &menu_file_save_position_as,
                          &menu_file_save_game,
                          &menu_file_save_game_as,
                          &menu_file_separator[2],
                          &menu_file_print_lawn_diagram,
                          &menu_file_print,
                          &menu_file_print_setup,
                          &menu_file_separator[3],
                          &menu_file_exit};
    menu_view.children = {&menu_view_plan,
                          &menu_view_three_quarter,
                          &menu_view_3D,
                          &menu_view_directx,
                          &menu_view_zoom_in,
                          &menu_view_zoom_out,
                          &menu_view_set_shot_strength,
                          &menu_view_refresh};
    menu_options.children = {&menu_options_setup, &menu_options_user_defined_ball_movements};
    for (std::size_t i = 1; i < menu_options_magnification.size(); ++i)
        menu_options.children.push_back(&menu_options_magnification[i]);
    menu_options.children.insert(
        menu_options.children.end(),
        {&menu_options_set_lawn_speed, &menu_options_specify_speedup_fator,
         &menu_options_edit_report, &menu_options_perfect_shooting, &menu_options_sound,
         &menu_options_reverse_alignment, &menu_options_DirectX, &menu_options_show_trails,
         &menu_options_yardage_markers, &menu_options_yardage_grid, &menu_options_show_thinking,
         &menu_options_pauseFB, &menu_options_pausePP, &menu_options_pauseFF,
         &menu_options_print_details, &menu_options_save_settings});
    menu_computer.children = {&menu_computer_play_next_stroke, &menu_computer_resume_auto_playing};
    menu_details.children = {&menu_details_balls_in_contact, &menu_details_ball_movements,
                             &menu_details_ball_positions,   &menu_details_separator,
                             &menu_details_split_shots,      &menu_details_shooting_errors};
    menu_help_laws_of_the_game.children = {&menu_help_laws_ca, &menu_help_laws_usca,
                                           &menu_help_laws_wcf};
    menu_help.children = {&menu_help_contents,     &menu_help_how_to_use_help,
                          &menu_help_separator[0], &menu_help_laws_of_the_game,
                          &menu_help_separator[1], &menu_help_about_tavelin,
                          &menu_help_copyright};
    menu_bar = {&menu_file, &menu_view, &menu_options, &menu_computer, &menu_details, &menu_help};
    connect_options_menu(*this);
    connect_help_menu(*this);
    connect_position_setup(*this);
}

}  // namespace tavelin
