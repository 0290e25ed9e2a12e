// The main window's model as the game core's view of the game.

#include "foundation/game_view.h"
#include "main_window/deadness_board.h"
#include "main_window/main_window.h"
#include "main_window/score_board.h"
#include "main_window/stroke_controls.h"
#include "main_window/views.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

// The conversion does no range check: a negative index would turn into a huge one, so callers must
// pass an index the control array has.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Holds no data of its own: each call goes straight to the global window tvln_f1. The accessors
// return references to its live controls, so what the game core writes through them changes the
// window's model itself and needs no copying back.
class main_window_game_view final : public game_view {
  public:
    std::string& log() override { return tvln_f1.Text2.text; }
    // Code that builds log text can ask this first; the settling of balls, for one, formats event
    // times just when it is true.
    bool log_is_shown() const override { return true; }

    ui::label& instruction_line() override { return tvln_f1.Label7; }
    ui::label& striker_colour() override { return tvln_f1.Label3; }
    ui::label& striker_player() override { return tvln_f1.Label4; }

    ui::panel& side_name(int side) override { return tvln_f1.Panel3D5[at(side)]; }
    ui::panel& points(int side) override { return tvln_f1.Panel3D4[at(side)]; }
    ui::panel& bisques_heading() override { return tvln_f1.Panel3D3; }
    ui::panel& bisques_left(int side) override { return tvln_f1.Panel3D1[at(side)]; }
    // Indexed by ball number from 1, as the click handlers are connected, while the strength and
    // jump angle boxes below are elements 0 and 1 of one array.
    ui::panel& clip(int ball) override { return tvln_f1.Panel3D6[at(ball)]; }
    ui::label& turn_count() override { return tvln_f1.Label1; }
    ui::label& game_clock() override { return tvln_f1.Label2; }
    ui::command_button& ball_button(int ball) override { return tvln_f1.Ball[at(ball)]; }

    ui::text_box& strength_box() override { return tvln_f1.Text1[0]; }
    ui::gauge& strength_gauge() override { return tvln_f1.Gauge1[0]; }
    ui::text_box& jump_angle_box() override { return tvln_f1.Text1[1]; }
    ui::text_box& ratio_box() override { return tvln_f1.Text3; }
    void show_stroke_values(double strength, double ratio) override {
        write_exact_strength(strength);
        write_exact_ratio(ratio);
    }
    void show_strength(double strength) override { write_exact_strength(strength); }
    ui::command_button& bisque_button() override { return tvln_f1.Command3D1; }
    ui::command_button& claim_button() override { return tvln_f1.Command3D2; }
    ui::command_button& removal_button() override { return tvln_f1.Command3D5; }
    ui::command_button& step_button(int index) override { return tvln_f1.Command3D3[at(index)]; }

    ui::option_button& set_up_ball(int ball) override { return tvln_f1.optSetup[at(ball)]; }
    ui::list_box& edited_ball_list() override { return tvln_f1.Combo4; }

    ui::menu_item& magnification_item(int index) override {
        return tvln_f1.menu_options_magnification[at(index)];
    }
    ui::menu_item& save_game_item() override { return tvln_f1.menu_file_save_game; }
    ui::menu_item& save_game_as_item() override { return tvln_f1.menu_file_save_game_as; }

    void focus_strength() override { tvln_f1.set_focus(tvln_f1.Text1[0]); }
    void hide_reasoning() override {
        for (auto& reasoning : tvln_f1.List1) reasoning.visible = false;
    }
    void update_stroke_controls() override { show_next_stroke_controls(); }
    void update_law_buttons() override { button_set(); }
    // The leading :: is needed because the member's name hides the free function's; without it the
    // call would find this member again. The same holds for update_deadness_board and redraw_lawn
    // below.
    void show_side_names() override { ::tavelin::show_side_names(); }

    void update_deadness_board() override { ::tavelin::update_deadness_board(); }
    // The free functions have other names than these members, so no qualification is needed.
    void show_dead_on(int a, int b) override { slide_dead_on(a, b); }
    void show_alive_again(int a) override { slide_alive_again(a); }

    void redraw_lawn() override { ::tavelin::redraw_lawn(); }
    void refresh() override { platform::platform().refresh_window(tvln_f1); }
    void show() override { ui::show_form(tvln_f1); }
    // Null in the three other views, where lawn yards are not the canvas's units, so callers must
    // test the pointer before drawing. The answer follows the View menu and should be asked for
    // afresh, not kept.
    ui::canvas* plan_view_canvas() override {
        return current_view() == view_mode::plan ? &tvln_f1.canvas() : nullptr;
    }
};

}  // namespace

game_view& main_window_view() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and all callers share one object.
    static main_window_game_view shown;
    return shown;
}

}  // namespace tavelin
