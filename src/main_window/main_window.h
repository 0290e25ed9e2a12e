#pragma once
// The main window tvln_f1: the lawn, the frames of play beside or below it, and the menus.
// Arrays keep the window's own indices; an element outside them is an unnamed, unused slot.
// Every control's place is kept in twips, inside its frame or, for a frame, in the window's
// client area.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/shared_records.h"
#include "foundation/view_records.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "tools/movement_editor_frame.h"

namespace tavelin {

// Every control and menu item of the main window, the movement editor's frame among them.  The menu
// tree links the items by pointer, so it is kept by main_window below, which links it again
// whenever the window is copied.
struct main_window_controls : ui::window_model, movement_editor_frame {
    // The instruction, striker and log frame.
    ui::frame Frame1;
    ui::label Label7;    // the one-line instruction for the user
    ui::label Label3;    // the striker's colour
    ui::label Label4;    // the striker's player and handicap
    ui::text_box Text2;  // the log of strokes and messages

    // The score board: side names with their colour discs, points, bisques, clips, turns, clock.
    ui::frame Frame2;
    std::array<ui::panel, 3> Panel3D5;       // side names 1..2
    std::array<ui::shape, 5> Shape1;         // colour discs 1..4 beside the side names
    std::array<ui::panel, 3> Panel3D4;       // points of sides 1..2
    ui::panel Panel3D3;                      // "Bisques left"
    std::array<ui::panel, 3> Panel3D1;       // bisques left of sides 1..2
    std::array<ui::panel, 5> Panel3D6;       // each ball's clip position 1..4
    ui::label Label1;                        // the number of turns
    ui::label Label2;                        // the elapsed game time "hh:mm:ss"
    std::array<ui::command_button, 5> Ball;  // the balls 1..4 that may start the next turn

    // The play controls: strength, jump angle, croquet-stroke kind and ratio, the law buttons,
    // the stop button, the step buttons over the recorded positions, zoom and comment.
    ui::frame Frame3;
    std::array<ui::text_box, 2> Text1;             // strength 0 (yards), jump angle 1 (degrees)
    std::array<ui::gauge, 2> Gauge1;               // strength 0, jump angle 1
    std::array<ui::spin_button, 2> Spin1;          // strength 0, jump angle 1
    std::array<ui::option_button, 5> Option2;      // croquet-stroke kinds 1..4
    ui::panel Panel3D7;                            // "Ratio ="
    ui::text_box Text3;                            // the croquet ratio
    ui::command_button Command3D1;                 // "Take a Bisque"
    ui::command_button Command3D2;                 // the lift or wire claim
    ui::command_button Command3D5;                 // removal of blocking or obstructing balls
    ui::command_button Command3D6;                 // "Interrupt": stops automatic play and runs
    std::array<ui::command_button, 8> Command3D3;  // the eight step buttons 0..7
    std::array<ui::command_button, 4> Command3D4;  // zoom buttons 0..3
    ui::command_button SSCommand6;                 // "Comment"

    // The perspective view's controls: rotation, tilt, look-at point.  Panel3D9(4..5) head the
    // movement editor's lists.
    ui::frame Frame4;
    std::array<ui::panel, 6> Panel3D9;     // headings 0..5
    std::array<ui::panel, 2> Panel3D10;    // rotation 0 and tilt 1 read-outs
    std::array<ui::spin_button, 4> Spin2;  // rotation, tilt, west-east, north-south 0..3
    ui::list_box Combo2;                   // the points to look at

    // The deadness board: a row per ball with a grey marker sliding over each coloured square.
    ui::frame Frame5;
    std::array<ui::panel, 5> Panel3D11;  // row panels 1..4
    std::array<ui::shape, 5> Shape3;     // tracks 1..4
    std::array<ui::shape, 13> Shape2;    // squares 1..12; 0 the hidden template
    std::array<ui::shape, 13> Shape4;    // markers 1..12; 0 the hidden template

    // Setting up a position by hand.
    ui::frame Frame6;
    std::array<ui::option_button, 5> optSetup;     // the ball being set up 1..4
    std::array<ui::panel, 3> SSPanel1;             // column headings 0..2
    std::array<ui::text_box, 5> setupx;            // E-W coordinates 1..4
    std::array<ui::text_box, 5> Setupy;            // N-S coordinates 1..4
    std::array<ui::list_box, 5> Combo1;            // clips 1..4
    ui::list_box Combo3;                           // the ball to play next
    std::array<ui::command_button, 2> SSCommand1;  // OK 0, Cancel 1

    ui::picture_box picDisplayArea;     // where the rendered view draws
    std::array<ui::list_box, 4> List1;  // the computer player's reasoning lists 0..3
    ui::timer Timer1;                   // the one-second tick: panning, clock, golf ball choice
    ui::common_dialog CMDialog1;        // position files
    ui::common_dialog CMDialog2;        // entire game files
    ui::common_dialog CMDialog3;        // the printer

    ui::menu_item menu_file;
    ui::menu_item menu_file_new;
    ui::menu_item menu_file_open_position;
    ui::menu_item menu_file_open_game;
    ui::menu_item menu_file_save_position;
    ui::menu_item menu_file_save_position_as;
    ui::menu_item menu_file_save_game;
    ui::menu_item menu_file_save_game_as;
    ui::menu_item menu_file_print_lawn_diagram;
    ui::menu_item menu_file_print;
    ui::menu_item menu_file_print_setup;
    ui::menu_item menu_file_exit;
    std::array<ui::menu_item, 4> menu_file_separator;  // between the five groups of items

    ui::menu_item menu_view;
    ui::menu_item menu_view_plan;
    ui::menu_item menu_view_three_quarter;
    ui::menu_item menu_view_3D;
    ui::menu_item menu_view_directx;
    ui::menu_item menu_view_zoom_in;
    ui::menu_item menu_view_zoom_out;
    ui::menu_item menu_view_set_shot_strength;
    ui::menu_item menu_view_refresh;

    ui::menu_item menu_options;
    ui::menu_item menu_options_setup;
    ui::menu_item menu_options_user_defined_ball_movements;
    std::array<ui::menu_item, 6> menu_options_magnification;  // x1, x2, x3, x5, x8 as 1..5
    ui::menu_item menu_options_set_lawn_speed;
    ui::menu_item menu_options_specify_speedup_fator;
    ui::menu_item menu_options_edit_report;
    ui::menu_item menu_options_perfect_shooting;
    ui::menu_item menu_options_sound;
    ui::menu_item menu_options_reverse_alignment;
    ui::menu_item menu_options_DirectX;
    ui::menu_item menu_options_show_trails;
    ui::menu_item menu_options_yardage_markers;
    ui::menu_item menu_options_yardage_grid;
    ui::menu_item menu_options_show_thinking;
    ui::menu_item menu_options_pauseFB;
    ui::menu_item menu_options_pausePP;
    ui::menu_item menu_options_pauseFF;
    ui::menu_item menu_options_print_details;
    ui::menu_item menu_options_save_settings;

    ui::menu_item menu_computer;
    ui::menu_item menu_computer_play_next_stroke;
    ui::menu_item menu_computer_resume_auto_playing;

    ui::menu_item menu_details;
    ui::menu_item menu_details_balls_in_contact;
    ui::menu_item menu_details_ball_movements;
    ui::menu_item menu_details_ball_positions;
    ui::menu_item menu_details_separator;
    ui::menu_item menu_details_split_shots;
    ui::menu_item menu_details_shooting_errors;

    ui::menu_item menu_help;
    ui::menu_item menu_help_contents;
    ui::menu_item menu_help_how_to_use_help;
    ui::menu_item menu_help_laws_of_the_game;
    ui::menu_item menu_help_laws_ca;
    ui::menu_item menu_help_laws_usca;
    ui::menu_item menu_help_laws_wcf;
    ui::menu_item menu_help_about_tavelin;
    ui::menu_item menu_help_copyright;
    std::array<ui::menu_item, 2> menu_help_separator;
};

// What the Set Up Position frame found when it opened, for Cancel to put back.
struct setup_backup {
    int saved_striker = 0;
    per_ball<double> saved_x{};
    per_ball<double> saved_y{};
    per_ball<int> saved_hoop{};
    per_ball<int> saved_status{};
    // A golf clip choice shares the points out and moves the turn's starting points too.
    per_side<int> saved_points{};
    per_ball<int> saved_hoop_at_turn_start{};
};

// A number the program wrote into a box rounded to the box's width, and the number itself.
struct written_number {
    std::string shown;
    double exact = 0;
};

// The main window's own working state, shared by the play logic that lives in it.
struct main_window_state {
    long back_colour = rgb(0, 128, 0);  // the lawn's green, which clearing the picture leaves
    ::tavelin::plan_view plan_view;
    double mallet_angle = -1;  // the aim at which a mallet head is drawn, -1 when none
    int computer_at_play = 0;  // -1/0: the computer is clicking on the lawn
    // -1/0: a click on the lawn is being played out (a stroke and the laws after it); a
    // person's click that arrives meanwhile, through a yield point, is refused.
    int lawn_click_running = 0;
    long strokes_played = 0;      // single-ball and croquet strokes played since the program began
    int croquet_stroke_type = 0;  // the croquet-stroke kind chosen last, 1..4; 0 none
    // -1/0: the stroke whose sequence waits for the user to place a replaced ball was a croquet
    // stroke.
    int croquet_sequence_waiting = 0;
    // What the instruction line said when the stroke's replacement began: once the balls are
    // back, the player goes on with it.
    std::string instruction_after_stroke;
    // The computer's strength and ratio, which their boxes show rounded: a stroke played while a
    // box still shows what the computer wrote is played at the computer's exact value.
    written_number strength_written;
    written_number ratio_written;
    int setup_ball = 0;  // the ball chosen in the Set Up Position frame, 1..4
    ::tavelin::setup_backup setup_backup;
    // -1/0: the Set Up Position frame is filling its clip lists, which are then not choices.
    int setup_lists_changing = 0;
    // The client area below the menu bar, in twips; the screen shows the real size.
    double client_width = 12000;
    double client_height = 9000;

    // Mouse events on the lawn, in the window's user scale.
    std::function<void(int button, int shift, double x, double y)> on_form_mouse_down;
    std::function<void(int button, int shift, double x, double y)> on_form_mouse_move;
};

struct main_window : main_window_controls, main_window_state {
    main_window();
    main_window(const main_window& other);
    main_window& operator=(const main_window& other);
    main_window& operator=(main_window&& other) noexcept;

    // The top-level menus in menu-bar order; each holds its items in `children`.
    std::vector<ui::menu_item*> menu_bar;

    // The surface the lawn is drawn on.  The widget that shows the window attaches its own; the
    // attachment survives a reset of the window's state, and a window without one draws nowhere.
    ui::canvas& canvas() { return attached_canvas != nullptr ? *attached_canvas : unseen_canvas; }
    void attach_canvas(ui::canvas* surface);
    // The user scale of the client area, upper-left corner and extents, for the window and its
    // surface alike.
    void set_user_scale(double user_left, double user_top, double user_width, double user_height);

  private:
    void link_menus();
    void lay_out_controls();
    void connect_handlers();

    ui::canvas* attached_canvas = nullptr;
    ui::null_canvas unseen_canvas;
};

extern main_window tvln_f1;

}  // namespace tavelin
