#pragma once
// What the game core tells the user: the log, the instruction line, the striker, the score board,
// the law buttons and the lawn.  The main window's model implements it; a trial stroke puts a
// silent one in its place.  The buttons and panels whose state the laws keep (which balls may
// start a turn, whether a bisque may be taken) are handed out as the headless controls they are,
// so the laws read them back as they set them.

#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace tavelin {

class game_view {
  public:
    virtual ~game_view() = default;

    // The log of strokes and messages, the one way into it.  The core appends to it, empties it
    // or cuts it back; it stays a plain text because thousands of trial strokes write it too.
    virtual std::string& log() = 0;
    // Whether the log is shown to anyone.  A trial's is not: the stroke simulation writes no
    // commentary of its events there, and it holds only the lines the laws write.
    virtual bool log_is_shown() const = 0;

    // The frame of play: the one-line instruction, the striker's colour and its player.
    virtual ui::label& instruction_line() = 0;
    virtual ui::label& striker_colour() = 0;
    virtual ui::label& striker_player() = 0;

    // The score board: sides 1..2, balls 1..4.
    virtual ui::panel& side_name(int side) = 0;
    virtual ui::panel& points(int side) = 0;
    virtual ui::panel& bisques_heading() = 0;
    virtual ui::panel& bisques_left(int side) = 0;
    virtual ui::panel& clip(int ball) = 0;
    virtual ui::label& turn_count() = 0;
    virtual ui::label& game_clock() = 0;
    virtual ui::command_button& ball_button(int ball) = 0;

    // The play controls: the strength, the jump angle, the croquet ratio, the law buttons and the
    // step buttons 0..7 over the record.
    virtual ui::text_box& strength_box() = 0;
    virtual ui::gauge& strength_gauge() = 0;
    virtual ui::text_box& jump_angle_box() = 0;
    virtual ui::text_box& ratio_box() = 0;
    // A strength and a ratio worked out rather than typed: shown in their boxes' own format, the
    // values themselves kept for the stroke.  The strength alone leaves the ratio as it is.
    virtual void show_stroke_values(double strength, double ratio) = 0;
    virtual void show_strength(double strength) = 0;
    virtual ui::command_button& bisque_button() = 0;
    virtual ui::command_button& claim_button() = 0;
    virtual ui::command_button& removal_button() = 0;
    virtual ui::command_button& step_button(int index) = 0;

    // The ball choices 1..4 of setting up a position and of the movement editor.
    virtual ui::option_button& set_up_ball(int ball) = 0;
    virtual ui::list_box& edited_ball_list() = 0;

    // The menu items a position keeps: magnifications 1..5 and saving the entire game.
    virtual ui::menu_item& magnification_item(int index) = 0;
    virtual ui::menu_item& save_game_item() = 0;
    virtual ui::menu_item& save_game_as_item() = 0;

    // The strength box takes the keyboard, ready for the next stroke.
    virtual void focus_strength() = 0;
    // The computer player's reasoning lists are put away for a stroke.
    virtual void hide_reasoning() = 0;
    // The stroke controls as the next shot needs them (the jump angle exactly for a single-ball
    // stroke, the croquet ratio and kinds exactly for a croquet stroke), and the law buttons as
    // the game allows them.
    virtual void update_stroke_controls() = 0;
    virtual void update_law_buttons() = 0;
    virtual void show_side_names() = 0;

    // The deadness board brought up to date; a marker slid off as ball a becomes dead on ball b;
    // the markers of ball a's row slid back as it becomes alive again.
    virtual void update_deadness_board() = 0;
    virtual void show_dead_on(int a, int b) = 0;
    virtual void show_alive_again(int a) = 0;

    // The lawn drawn again with the window brought into line with the game.
    virtual void redraw_lawn() = 0;
    // The window shown as it stands, in the middle of a stroke or a slide.
    virtual void refresh() = 0;
    // The main window shown.
    virtual void show() = 0;

    // The lawn's drawing surface in yards while the plan view is the view shown; none in any
    // other view.
    virtual ui::canvas* plan_view_canvas() = 0;
};

// The view the core writes to: the main window's, unless a trial has put another in its place.
game_view& view();

// The main window's view, defined with the main window.
game_view& main_window_view();

// Puts a view in place of the current one for the object's lifetime.
class view_in_place {
  public:
    explicit view_in_place(game_view& replacement);
    ~view_in_place();
    view_in_place(const view_in_place&) = delete;
    view_in_place& operator=(const view_in_place&) = delete;

  private:
    game_view* previous_;
};

}  // namespace tavelin
