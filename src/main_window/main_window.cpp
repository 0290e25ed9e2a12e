/*
 * Builds the main window from two constant tables and keeps its menu tree valid when the window is
 * copied or assigned. The constructor walks the table of controls to give names, captions and
 * tips, walks the menu table for texts and tick marks, sets the starting properties by hand, and
 * then links the menus, lays out the controls and connects the handlers. The menu tree holds raw
 * pointers into the window that owns it, so copying and assignment copy the two base parts and
 * then link again from the same table. The drawing surface belongs to neither base part: attaching
 * one replays the stored colour and scale to it, and assignment leaves it in place.
 */
#include "main_window/main_window.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/texts.h"
#include "foundation/view_records.h"
#include "main_window/analysis_windows.h"
#include "main_window/details_menu.h"
#include "main_window/file_menu.h"
#include "main_window/help_menu.h"
#include "main_window/options_menu.h"
#include "main_window/position_setup.h"
#include "main_window/record_stepping.h"
#include "main_window/rendered_view_window.h"

namespace tavelin {

// The constructor runs during static initialisation, although the tables it walks stand further
// down. They are constexpr and so already hold their values by then, which a table filled at run
// time would not.
main_window tvln_f1;

namespace {

using controls = main_window_controls;

// A row of the table of controls: how to reach the control (or a control array) and what it is
// called, says and tells the pointer.  An array's elements are named "name(i)" from its first
// used index; an element's row gives only its caption or tip.
struct control_row;
using control_slot = void (*)(controls&, const control_row&);
// Rows for controls of many different types share one table because the type is hidden behind a
// plain function pointer. The row is passed back to its own function, which decides which of the
// texts it uses.
struct control_row {
    // One of the instances of single, array or element below, with the member fixed as a template
    // argument. A captureless pointer like this lets the whole table be constexpr.
    control_slot apply;
    const char* name = "";
    // Null leaves the control's present caption alone, whereas an empty string would overwrite it
    // with nothing. The tip follows the same rule.
    const char* caption = nullptr;
    const char* tooltip = nullptr;
};

// Writes just the texts that the row supplies, so a later row can add a tip without disturbing a
// caption set earlier. It is the shared last step of single and element.
template <class Control>
void describe(Control& control, const control_row& row) {
    // The test is made at compile time for each control type, so types without a caption member
    // can use the same function. A caption given in the row of such a control is dropped without
    // any message.
    if constexpr (requires { control.caption; }) {
        if (row.caption != nullptr) control.caption = row.caption;
    }
    if (row.tooltip != nullptr) control.tooltip = row.tooltip;
}

// The member pointer is a template argument, which gives each control its own function with the
// exact type known. It also accepts members inherited from the movement editor's frame, such as
// Grid1.
template <auto member>
void single(controls& w, const control_row& row) {
    auto& control = w.*member;
    control.name = row.name;
    describe(control, row);
}

// Only the name is taken from an array's row, so a caption or tip written there has no effect and
// needs an element row. The argument first must match the index base in the header: 1 for Option2,
// whose slot 0 is unused, and 0 for Text1.
template <auto member, std::size_t first = 0>
void array(controls& w, const control_row& row) {
    ui::name_control_array(w.*member, row.name, first);
}

// The name in the row is not read here, which is why these rows carry an empty one. The index is
// the array's real index, not a count from the first used element: element<&c::Option2, 1> is the
// "Stop shot" button.
template <auto member, std::size_t index>
void element(controls& w, const control_row& row) {
    describe((w.*member)[index], row);
}

// Shared by the text box, the gauge and the spin button that set the same quantity, so the three
// cannot drift apart in wording. The same holds for the jump angle.
constexpr const char* strength_tip =
    "Shot strength (distance a single ball shot would travel in yards)";
constexpr const char* jump_angle_tip = "Jump angle above horizontal (degrees)";

using c = controls;
// The fields are positional, so a row with a tip but no caption needs a null in the third place,
// as the rows for Combo3 and Grid2 show. A control added to the window without a row here gets no
// name from this table.
constexpr control_row control_table[] = {
    // The instruction, striker and log frame.
    {single<&c::Frame1>, "Frame1"},
    {single<&c::Label7>, "Label7"},
    {single<&c::Label3>, "Label3"},
    {single<&c::Label4>, "Label4"},
    {single<&c::Text2>, "Text2"},
    // The score board.
    {single<&c::Frame2>, "Frame2"},
    {array<&c::Panel3D5, 1>, "Panel3D5"},
    {array<&c::Shape1, 1>, "Shape1"},
    {array<&c::Panel3D4, 1>, "Panel3D4"},
    {single<&c::Panel3D3>, "Panel3D3", "Bisques left"},
    {array<&c::Panel3D1, 1>, "Panel3D1"},
    {array<&c::Panel3D6, 1>, "Panel3D6"},
    {single<&c::Label1>, "Label1"},
    {single<&c::Label2>, "Label2"},
    {array<&c::Ball, 1>, "Ball"},
    // The play controls.
    {single<&c::Frame3>, "Frame3"},
    {array<&c::Text1>, "Text1"},
    {array<&c::Gauge1>, "Gauge1"},
    {array<&c::Spin1>, "Spin1"},
    {element<&c::Text1, 0>, "", nullptr, strength_tip},
    {element<&c::Gauge1, 0>, "", nullptr, strength_tip},
    {element<&c::Spin1, 0>, "", nullptr, strength_tip},
    {element<&c::Text1, 1>, "", nullptr, jump_angle_tip},
    {element<&c::Gauge1, 1>, "", nullptr, jump_angle_tip},
    {element<&c::Spin1, 1>, "", nullptr, jump_angle_tip},
    {array<&c::Option2, 1>, "Option2"},
    {element<&c::Option2, 1>, "", "Stop shot"},
    {element<&c::Option2, 2>, "", "Drive"},
    {element<&c::Option2, 3>, "", "Half roll"},
    {element<&c::Option2, 4>, "", "Full roll"},
    {single<&c::Panel3D7>, "Panel3D7", "Ratio ="},
    {single<&c::Text3>, "Text3"},
    {single<&c::Command3D1>, "Command3D1", "Take a Bisque"},
    {single<&c::Command3D2>, "Command3D2"},
    {single<&c::Command3D5>, "Command3D5"},
    {single<&c::Command3D6>, "Command3D6", "Interrupt"},
    {array<&c::Command3D3>, "Command3D3"},
    {element<&c::Command3D3, 0>, "", "<<<", "Back to first position"},
    {element<&c::Command3D3, 1>, "", "<<", "Fast backwards"},
    {element<&c::Command3D3, 2>, "", "<", "Back one"},
    {element<&c::Command3D3, 3>, "", "=", "Play next"},
    {element<&c::Command3D3, 4>, "", "==", "Play all"},
    {element<&c::Command3D3, 5>, "", ">", "Forward one"},
    {element<&c::Command3D3, 6>, "", ">>", "Fast forward"},
    {element<&c::Command3D3, 7>, "", ">>>", "Forward to last position"},
    {array<&c::Command3D4>, "Command3D4"},
    {element<&c::Command3D4, 0>, "", "Full zoom out"},
    {element<&c::Command3D4, 1>, "", "Zoom out"},
    {element<&c::Command3D4, 2>, "", "Zoom in"},
    {element<&c::Command3D4, 3>, "", "Full zoom in"},
    {single<&c::SSCommand6>, "SSCommand6", "Comment", "Add or edit comments"},
    // The perspective view's controls.
    {single<&c::Frame4>, "Frame4", "3D View Control"},
    {array<&c::Panel3D9>, "Panel3D9"},
    {element<&c::Panel3D9, 0>, "", "Rotation: "},
    {element<&c::Panel3D9, 1>, "", "Tilt: "},
    {element<&c::Panel3D9, 2>, "", "West-East"},
    {element<&c::Panel3D9, 3>, "", "North-South"},
    {element<&c::Panel3D9, 4>, "", "Ball: "},
    {element<&c::Panel3D9, 5>, "", "Edit mode: "},
    {array<&c::Panel3D10>, "Panel3D10"},
    {array<&c::Spin2>, "Spin2"},
    {single<&c::Combo2>, "Combo2"},
    // The deadness board.
    {single<&c::Frame5>, "Frame5", "Deadness Board"},
    {array<&c::Panel3D11, 1>, "Panel3D11"},
    {array<&c::Shape3, 1>, "Shape3"},
    {array<&c::Shape2>, "Shape2"},
    {array<&c::Shape4>, "Shape4"},
    // Setting up a position by hand.
    {single<&c::Frame6>, "Frame6", "Set Up Position"},
    {array<&c::optSetup, 1>, "optSetup"},
    {array<&c::SSPanel1>, "SSPanel1"},
    {element<&c::SSPanel1, 0>, "", "E - W"},
    {element<&c::SSPanel1, 1>, "", "N - S"},
    {element<&c::SSPanel1, 2>, "", "Clip"},
    {array<&c::setupx, 1>, "setupx"},
    {array<&c::Setupy, 1>, "Setupy"},
    {array<&c::Combo1, 1>, "Combo1"},
    {single<&c::Combo3>, "Combo3", nullptr, "Ball to play next"},
    {array<&c::SSCommand1>, "SSCommand1"},
    {element<&c::SSCommand1, 0>, "", "OK"},
    {element<&c::SSCommand1, 1>, "", "Cancel"},
    // The editor of user-defined ball movements and events.
    {single<&c::Frame7>, "Frame7", "User Defined Ball Movements and Events"},
    {single<&c::Combo4>, "Combo4", nullptr,
     "Ball for which waypoints and events are currently being specified"},
    {single<&c::Combo7>, "Combo7", nullptr, "Edit mode for ball waypoints"},
    {single<&c::Grid1>, "Grid1"},
    {single<&c::SpinButton2>, "SpinButton2"},
    {single<&c::Combo5>, "Combo5", nullptr, "Action which takes place"},
    {single<&c::Combo6>, "Combo6"},
    {single<&c::SSCommand3>, "SSCommand3", "Apply", "Applies event"},
    {single<&c::SSCommand2>, "SSCommand2", "Tidy",
     "Improves the paths of the ball to match the events specified"},
    {single<&c::SSCommand4>, "SSCommand4", "Play",
     "Plays the next shot based on the movements and events specified"},
    {single<&c::SSCommand5>, "SSCommand5", "Cancel"},
    {single<&c::Grid2>, "Grid2", nullptr, "Event list (should be in chronological order)"},
    {single<&c::SpinButton1>, "SpinButton1", nullptr, "Rearrange order of events in event list"},
    // The rendered view's surface, the reasoning lists, the timer and the dialogs.
    {single<&c::picDisplayArea>, "picDisplayArea"},
    {array<&c::List1>, "List1"},
    {single<&c::Timer1>, "Timer1"},
    {single<&c::CMDialog1>, "CMDialog1"},
    {single<&c::CMDialog2>, "CMDialog2"},
    {single<&c::CMDialog3>, "CMDialog3"},
};

// A row of the table of menu items, in menu order: its depth (0 the menu bar, 1 a menu's item,
// 2 a submenu's item) places it under the last row above it one level up.
using menu_slot = ui::menu_item& (*)(controls&);
// The three states exclude one another: none is unticked and enabled, ticked is ticked and
// enabled, greyed is unticked and disabled. An item that starts both ticked and disabled cannot be
// expressed.
enum class tick { none, ticked, greyed };
// The same rows serve two passes: the constructor reads the texts and the state, while link_menus
// reads only the depth and the item. Relinking therefore leaves ticks and greying that changed at
// run time as they are.
struct menu_row {
    int depth;
    // A function from a window to its item, not a pointer to an item, so that one table can serve
    // any window, including copies.
    menu_slot item;
    const char* name;
    const char* caption;
    const char* shortcut = "";
    tick state = tick::none;
};

// Chosen when a row gives the member alone. The overload below needs an index as well, so the
// number of template arguments settles which one a row means.
template <auto member>
ui::menu_item& item(controls& w) {
    return w.*member;
}

// For items held in arrays, such as the separators and the magnifications. The index is the array
// slot and not the value in the caption: magnification slot 4 is x5.
template <auto member, std::size_t index>
ui::menu_item& item(controls& w) {
    return (w.*member)[index];
}

// Row order carries meaning, because a parent is found from the rows above it. A row must not be
// more than one level deeper than the row before it, and depth 2 is the deepest that link_menus
// has room for. Moving a row can therefore move it to another menu.
constexpr menu_row menu_table[] = {
    {0, item<&c::menu_file>, "menu_file", "&File"},
    {1, item<&c::menu_file_new>, "menu_file_new", "&New"},
    {1, item<&c::menu_file_separator, 0>, "menu_file_separator(0)", "-"},
    {1, item<&c::menu_file_open_position>, "menu_file_open_position", "&Open Position..."},
    {1, item<&c::menu_file_open_game>, "menu_file_open_game", "Open Entire Game..."},
    {1, item<&c::menu_file_separator, 1>, "menu_file_separator(1)", "-"},
    // Saving to the same file needs a file of that kind opened or saved first.
    {1, item<&c::menu_file_save_position>, "menu_file_save_position", "&Save Position", "",
     tick::greyed},
    {1, item<&c::menu_file_save_position_as>, "menu_file_save_position_as", "Save Position &as..."},
    {1, item<&c::menu_file_save_game>, "menu_file_save_game", "Save &Entire Game", "",
     tick::greyed},
    {1, item<&c::menu_file_save_game_as>, "menu_file_save_game_as", "Save Entire &Game as..."},
    {1, item<&c::menu_file_separator, 2>, "menu_file_separator(2)", "-"},
    {1, item<&c::menu_file_print_lawn_diagram>, "menu_file_print_lawn_diagram",
     "Print Lawn Diagram"},
    {1, item<&c::menu_file_print>, "menu_file_print", "&Print Position Data", "Ctrl+P"},
    {1, item<&c::menu_file_print_setup>, "menu_file_print_setup", "P&rint Setup..."},
    {1, item<&c::menu_file_separator, 3>, "menu_file_separator(3)", "-"},
    {1, item<&c::menu_file_exit>, "menu_file_exit", "E&xit"},

    {0, item<&c::menu_view>, "menu_view", "&View"},
    {1, item<&c::menu_view_plan>, "menu_view_plan", "&Plan View", "", tick::ticked},
    {1, item<&c::menu_view_three_quarter>, "menu_view_three_quarter", "&Three Quarter View"},
    {1, item<&c::menu_view_3D>, "menu_view_3D", "&3D View"},
    {1, item<&c::menu_view_directx>, "menu_view_directx", "&OpenGL View"},
    {1, item<&c::menu_view_zoom_in>, "menu_view_zoom_in", "&Zoom In", "F4"},
    {1, item<&c::menu_view_zoom_out>, "menu_view_zoom_out", "Zoo&m Out", "F5"},
    {1, item<&c::menu_view_set_shot_strength>, "menu_view_set_shot_strength", "&Set Shot Strength",
     "F3"},
    {1, item<&c::menu_view_refresh>, "menu_view_refresh", "&Refresh", "F2"},

    {0, item<&c::menu_options>, "menu_options", "&Options"},
    {1, item<&c::menu_options_setup>, "menu_options_setup", "Set Up Position", "F6"},
    {1, item<&c::menu_options_user_defined_ball_movements>,
     "menu_options_user_defined_ball_movements", "&User Defined Ball Movements", "F7"},
    {1, item<&c::menu_options_magnification, 1>, "menu_options_magnification(1)",
     "x1 Magnification"},
    {1, item<&c::menu_options_magnification, 2>, "menu_options_magnification(2)",
     "x2 Magnification"},
    {1, item<&c::menu_options_magnification, 3>, "menu_options_magnification(3)",
     "x3 Magnification"},
    {1, item<&c::menu_options_magnification, 4>, "menu_options_magnification(4)",
     "x5 Magnification", "", tick::ticked},
    {1, item<&c::menu_options_magnification, 5>, "menu_options_magnification(5)",
     "x8 Magnification"},
    {1, item<&c::menu_options_set_lawn_speed>, "menu_options_set_lawn_speed", "Set Lawn Speed..."},
    {1, item<&c::menu_options_specify_speedup_fator>, "menu_options_specify_speedup_fator",
     "&Specify Speedup Factor..."},
    {1, item<&c::menu_options_edit_report>, "menu_options_edit_report", "Edit Report..."},
    // The ticks are those of the default settings.
    {1, item<&c::menu_options_perfect_shooting>, "menu_options_perfect_shooting",
     "&Perfect Shooting", "", tick::ticked},
    {1, item<&c::menu_options_sound>, "menu_options_sound", "&Sound", "", tick::ticked},
    {1, item<&c::menu_options_reverse_alignment>, "menu_options_reverse_alignment",
     "Reverse &Alignment of Croquet Shots"},
    {1, item<&c::menu_options_DirectX>, "menu_options_DirectX", "OpenGL Options ..."},
    {1, item<&c::menu_options_show_trails>, "menu_options_show_trails", "Show &Trails", "",
     tick::ticked},
    {1, item<&c::menu_options_yardage_markers>, "menu_options_yardage_markers",
     "Show &Yardage Markers"},
    {1, item<&c::menu_options_yardage_grid>, "menu_options_yardage_grid", "Show &Yardage Grid"},
    {1, item<&c::menu_options_show_thinking>, "menu_options_show_thinking", "Show Thin&king", "",
     tick::ticked},
    {1, item<&c::menu_options_pauseFB>, "menu_options_pauseFB", "Pause for Comments in <<"},
    {1, item<&c::menu_options_pausePP>, "menu_options_pausePP", "Pause for Comments in =="},
    {1, item<&c::menu_options_pauseFF>, "menu_options_pauseFF", "Pause for Comments in >>"},
    {1, item<&c::menu_options_print_details>, "menu_options_print_details",
     "Print all lawn diagram details"},
    {1, item<&c::menu_options_save_settings>, "menu_options_save_settings", "Save Settings on Exit",
     "", tick::ticked},

    {0, item<&c::menu_computer>, "menu_computer", "&Computer"},
    {1, item<&c::menu_computer_play_next_stroke>, "menu_computer_play_next_stroke",
     "Play next stroke", "F8"},
    {1, item<&c::menu_computer_resume_auto_playing>, "menu_computer_resume_auto_playing",
     "Resume auto playing", "F9"},

    {0, item<&c::menu_details>, "menu_details", "&Details"},
    {1, item<&c::menu_details_balls_in_contact>, "menu_details_balls_in_contact",
     "Balls in &Contact..."},
    {1, item<&c::menu_details_ball_movements>, "menu_details_ball_movements", "Ball &Movements..."},
    {1, item<&c::menu_details_ball_positions>, "menu_details_ball_positions", "Ball &Positions..."},
    {1, item<&c::menu_details_separator>, "menu_details_separator", "-"},
    {1, item<&c::menu_details_split_shots>, "menu_details_split_shots", "&Split Shots..."},
    {1, item<&c::menu_details_shooting_errors>, "menu_details_shooting_errors",
     "Shooting &Errors..."},

    {0, item<&c::menu_help>, "menu_help", "&Help"},
    {1, item<&c::menu_help_contents>, "menu_help_contents", "&Contents", "F1"},
    {1, item<&c::menu_help_how_to_use_help>, "menu_help_how_to_use_help", "&How to Use Help"},
    {1, item<&c::menu_help_separator, 0>, "menu_help_separator(0)", "-"},
    {1, item<&c::menu_help_laws_of_the_game>, "menu_help_laws_of_the_game", "&Laws of the Game"},
    {2, item<&c::menu_help_laws_ca>, "menu_help_laws_ca", "&Association Croquet"},
    {2, item<&c::menu_help_laws_usca>, "menu_help_laws_usca", "American &Six Wicket Game"},
    {2, item<&c::menu_help_laws_wcf>, "menu_help_laws_wcf", "&WCF Golf Rules"},
    {1, item<&c::menu_help_separator, 1>, "menu_help_separator(1)", "-"},
    {1, item<&c::menu_help_about_tavelin>, "menu_help_about_tavelin", "&About Tavelin..."},
    {1, item<&c::menu_help_copyright>, "menu_help_copyright", "&Copyright Notice"},
};

// Takes pointers to the common base because the controls passed together have different types, and
// an initializer_list cannot hold references.
void hide(std::initializer_list<ui::control*> hidden) {
    for (auto* control : hidden) control->visible = false;
}

const long red = rgb(255, 0, 0);
const long blue = rgb(0, 0, 255);
const long light_grey = rgb(192, 192, 192);
const long grey = rgb(128, 128, 128);

// Both file dialogs must open existing files, hide the read-only box, confirm overwriting and
// report a chosen extension that differs from the default.
constexpr long file_dialog_flags = 5126;
// The printer dialog offers no selection, no page numbers and no print-to-file box.
constexpr long printer_dialog_flags = 0x10000C;

// Gives the position and the game dialogs identical behaviour; they differ only in extension and
// filter. The filter is a description and a pattern parted by a bar, and as each caller passes a
// single pair, the index 1 names it.
void set_file_dialog(ui::common_dialog& dialog, const char* extension, const char* filter) {
    dialog.default_extension = extension;
    dialog.filter = filter;
    dialog.cancel_error = true;
    dialog.flags = file_dialog_flags;
    dialog.filter_index = 1;
}

// Leaves row 0 as the heading row and one blank row beneath it. The number of columns comes from
// the headings alone, so the list of widths must be equally long; both callers pass five of each.
void set_grid(ui::grid& grid, std::initializer_list<const char*> headings,
              std::initializer_list<double> widths) {
    // The cells must exist before the headings are written into row 0.
    grid.resize(2, static_cast<int>(headings.size()));
    int column = 0;
    for (const char* heading : headings) grid.cell(0, column++) = heading;
    grid.col_widths.assign(widths);
}

}  // namespace

// The tables are applied first and the individual settings follow, so a setting made by hand below
// wins over one from a table. Slots outside an array's used range are also touched by the loops
// over whole arrays.
main_window::main_window() {
    name = "tvln_f1";
    caption = program_title;
    // Only a movement of the mouse over the lawn makes a click possible.
    mouse_pointer = ui::no_drop_pointer;
    for (const auto& row : control_table) row.apply(*this, row);
    // Only the item's own fields are filled here. Its place in the tree is left to link_menus,
    // which must be able to run again without resetting these fields.
    for (const auto& row : menu_table) {
        auto& menu = row.item(*this);
        menu.name = row.name;
        menu.caption = row.caption;
        menu.shortcut = row.shortcut;
        menu.checked = row.state == tick::ticked;
        // Disables greyed rows alone; ticked items stay enabled so that the user can untick them.
        menu.enabled = row.state != tick::greyed;
    }

    Text2.multi_line = true;
    Text2.font_name = "Small Fonts";
    Text2.font_size = 6.75;
    for (auto& disc : Shape1) disc.form = ui::shape::circle;

    for (auto& box : Text1) box.max_length = 4;
    Gauge1[0].fore_colour = red;
    Gauge1[1].fore_colour = blue;
    // The jump angle's gauge ends at 40 degrees. The strength gauge gets no limit here and keeps
    // the one it was made with.
    Gauge1[1].max = 40;
    for (auto& gauge : Gauge1) gauge.back_colour = light_grey;
    Command3D6.left = 360;
    Command3D6.top = 480;
    for (auto& step_button : Command3D3) step_button.visible = false;
    // Only a jump stroke shows the jump angle, only a croquet stroke the kinds and the ratio.
    hide({&Text1[1], &Gauge1[1], &Spin1[1], &Option2[1], &Option2[2], &Option2[3], &Option2[4],
          &Panel3D7, &Text3, &Command3D6});

    // These controls serve the perspective view, while the menu table starts with the plan view
    // ticked, so the two starting states agree.
    Frame4.visible = false;
    for (auto& track : Shape3) track.fill_colour = light_grey;
    for (auto& marker : Shape4) marker.fill_colour = grey;
    Shape2[0].visible = false;
    Shape4[0].visible = false;

    Frame6.visible = false;
    for (int b = 1; b <= 4; ++b) {
        // Puts the four controls of a ball on one line, 400 twips below the previous ball's: ball
        // 1 at 500, ball 2 at 900, ball 4 at 1700. Slot 0 is skipped because the balls count from
        // 1.
        const double row_top = 400.0 * b + 100;
        optSetup[b].left = 80;
        optSetup[b].top = row_top;
        setupx[b].top = row_top;
        Setupy[b].top = row_top;
        Combo1[b].top = row_top;
        setupx[b].max_length = 6;
        Setupy[b].max_length = 6;
    }

    Frame7.visible = false;
    // The order of these words fixes the list index that stands for each mode, with "Add" as 0, so
    // code that tests the index depends on it.
    for (const char* mode : {"Add", "Move", "Insert", "Delete"}) Combo7.add_item(mode);
    Combo7.list_index = 0;
    // The text is written as well as the index, and taken from the list itself, so that the box
    // shows the selected mode even if the words change.
    Combo7.text = Combo7.items[0];
    set_grid(Grid1, {"Time", "E - W", "N - S", "Speed", "Event (No. in list)"},
             {400, 500, 500, 500, 1800});
    // Columns 0 to 3 hold the time, the coordinates and the speed, which read best aligned on the
    // right. Column 4 describes an event in words and keeps the default alignment.
    for (int col = 0; col <= 3; ++col)
        Grid1.col_right_aligned[static_cast<std::size_t>(col)] = true;
    set_grid(Grid2, {"A", "Ev.A", "B", "Ev.B", "Event"}, {600, 400, 600, 400, 1200});

    // The side frames share one width, which the layouts of the views rely on.
    for (auto* side_frame : {&Frame1, &Frame2, &Frame3, &Frame5}) side_frame->width = 3975;

    picDisplayArea.visible = false;
    // A fixed-pitch font keeps text that is padded with spaces in straight columns, which a
    // proportional font would break.
    for (auto& list : List1) {
        list.visible = false;
        list.font_name = "Courier New";
        list.font_size = 9.75;
    }
    // Lists 0 and 2 are left with the default ordering, so code that fills the four lists cannot
    // treat them alike: in a sorted list an item's position does not tell when it was added.
    List1[1].sorted = true;
    List1[3].sorted = true;
    Timer1.interval_ms = 1000;
    set_file_dialog(CMDialog1, "pos", "Position files (*.pos)|*.pos");
    set_file_dialog(CMDialog2, "gam", "Entire game files (*.gam)|*.gam");
    CMDialog3.cancel_error = true;
    CMDialog3.copies = 1;
    CMDialog3.flags = printer_dialog_flags;

    // The settings above are finished before any of these three calls, so linking, layout and
    // handlers start from a fully described window. Copies repeat only the first of them, as the
    // rest is carried over with the base parts.
    link_menus();
    lay_out_controls();
    connect_handlers();
}

// The copied items still list the other window's items as children until link_menus replaces them.
// The menu bar and the attached surface are not copied: the new window starts with an empty bar,
// filled here, and draws on its own unseen canvas until a surface is attached.
main_window::main_window(const main_window& other)
    : main_window_controls(other), main_window_state(other) {
    link_menus();
}

// Leaves the attached surface as it is, so assigning a fresh window resets the state without
// detaching the widget. Nothing is sent to the surface by the assignment itself; attach_canvas and
// set_user_scale are what pass colour and scale on.
main_window& main_window::operator=(const main_window& other) {
    main_window_controls::operator=(other);
    main_window_state::operator=(other);
    link_menus();
    return *this;
}

// Moving from other twice is sound because each base assignment takes only its own part. The moved
// child lists still point into other, which may be a temporary about to vanish, so they are
// rebuilt before returning. With no move constructor declared, constructing from a temporary uses
// the copy constructor instead.
main_window& main_window::operator=(main_window&& other) noexcept {
    main_window_controls::operator=(std::move(other));
    main_window_state::operator=(std::move(other));
    link_menus();
    return *this;
}

// Keeps the pointer without owning it, so the surface must outlive the attachment or be detached
// first. Passing null detaches, after which canvas() falls back to the unseen canvas.
void main_window::attach_canvas(ui::canvas* surface) {
    attached_canvas = surface;
    if (surface == nullptr) return;
    // A new surface knows nothing of what was set before it arrived, so the window's stored colour
    // and scale are replayed to it.
    surface->set_back_colour(back_colour);
    // A width of 0 counts as no scale chosen yet, and the surface then keeps its own. Negative
    // extents are passed on, since only zero is excluded.
    if (scale_width != 0) surface->set_user_scale(scale_left, scale_top, scale_width, scale_height);
}

// Stores the scale before passing it on, so that a surface attached later receives it from
// attach_canvas. With none attached, the call goes to the unseen canvas and the stored numbers are
// what remains.
void main_window::set_user_scale(double user_left, double user_top, double user_width,
                                 double user_height) {
    scale_left = user_left;
    scale_top = user_top;
    scale_width = user_width;
    scale_height = user_height;
    canvas().set_user_scale(user_left, user_top, user_width, user_height);
}

// Rebuilds the whole tree from the menu table and can be run repeatedly, because it empties each
// list before filling it. It must follow anything that copies or moves the items, or the menus
// would point into another window.
void main_window::link_menus() {
    // Slot n holds the latest item seen at depth n. The first row must have depth 0, since a
    // deeper one would find a null parent.
    std::array<ui::menu_item*, 3> parents{};
    menu_bar.clear();
    for (const auto& row : menu_table) {
        auto& menu = row.item(*this);
        // Clearing inside the loop works only because a parent's row precedes its children's rows;
        // a child linked earlier would be wiped out here.
        menu.children.clear();
        if (row.depth == 0) {
            menu_bar.push_back(&menu);
        } else {
            // For "&Association Croquet" at depth 2 this reads slot 1, which holds "&Laws of the
            // Game". The separator after the three sets of laws has depth 1 and so reads slot 0,
            // returning to the Help menu.
            parents[static_cast<std::size_t>(row.depth - 1)]->children.push_back(&menu);
        }
        // Deeper slots are not reset, so after a new top-level menu slot 1 still names an item of
        // the previous one. A depth 2 row must therefore come after a depth 1 row of its own menu.
        parents[static_cast<std::size_t>(row.depth)] = &menu;
    }
    // Each of these receives this window and runs again after every copy and assignment, so it has
    // to tolerate repeated calls on the same window. During construction they run before the
    // layout and before connect_handlers, and must not rely on either.
    connect_file_menu(*this);
    connect_options_menu(*this);
    connect_details_menu(*this);
    connect_rendered_view(*this);
    connect_help_menu(*this);
    connect_position_setup(*this);
    connect_analysis_windows(*this);
    connect_record_stepping(*this);
}

}  // namespace tavelin
