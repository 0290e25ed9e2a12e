/*
 * Lets a stroke be simulated without reaching the user's windows. Constructing a trial_context
 * puts a silent view and silent services in place of the current ones, and destroying it
 * reinstalls the services it found. Code run in between calls view() and platform::platform() as
 * usual, but its writes land in scratch controls and its questions are answered at once. What
 * remains to be read is the count of boxes and the log, which belongs to one view shared by all
 * trials.
 */
#include "foundation/trial_context.h"

#include <array>

namespace tavelin {

// Every control is a scratch model of its own: the laws may set and read back what they like.
class trial_context::silent_view final : public game_view {
  public:
    std::string& log() override { return log_; }
    bool log_is_shown() const override { return false; }

    ui::label& instruction_line() override { return instruction_; }
    ui::label& striker_colour() override { return striker_colour_; }
    ui::label& striker_player() override { return striker_player_; }

    ui::panel& side_name(int side) override { return side_names_[at(side)]; }
    ui::panel& points(int side) override { return points_[at(side)]; }
    ui::panel& bisques_heading() override { return bisques_heading_; }
    ui::panel& bisques_left(int side) override { return bisques_left_[at(side)]; }
    ui::panel& clip(int ball) override { return clips_[at(ball)]; }
    ui::label& turn_count() override { return turn_count_; }
    ui::label& game_clock() override { return game_clock_; }
    ui::command_button& ball_button(int ball) override { return ball_buttons_[at(ball)]; }

    ui::text_box& strength_box() override { return strength_; }
    ui::gauge& strength_gauge() override { return strength_gauge_; }
    ui::text_box& jump_angle_box() override { return jump_angle_; }
    ui::text_box& ratio_box() override { return ratio_; }
    // Values sent through the show and update calls are dropped; only what is written to the
    // controls themselves can be read back.
    void show_stroke_values(double, double) override {}
    void show_strength(double) override {}
    ui::command_button& bisque_button() override { return bisque_; }
    ui::command_button& claim_button() override { return claim_; }
    ui::command_button& removal_button() override { return removal_; }
    ui::command_button& step_button(int index) override { return step_buttons_[at(index)]; }

    ui::option_button& set_up_ball(int ball) override { return set_up_balls_[at(ball)]; }
    ui::list_box& edited_ball_list() override { return edited_ball_; }

    ui::menu_item& magnification_item(int index) override { return magnifications_[at(index)]; }
    ui::menu_item& save_game_item() override { return save_game_; }
    ui::menu_item& save_game_as_item() override { return save_game_as_; }

    void focus_strength() override {}
    void hide_reasoning() override {}
    void update_stroke_controls() override {}
    void update_law_buttons() override {}
    void show_side_names() override {}
    void update_deadness_board() override {}
    void show_dead_on(int, int) override {}
    void show_alive_again(int) override {}
    void redraw_lawn() override {}
    void refresh() override {}
    void show() override {}
    // There is no canvas to draw on, so code that draws the plan must accept null here.
    ui::canvas* plan_view_canvas() override { return nullptr; }

  private:
    // Sides and balls count from 1, so their arrays have a spare slot 0. The index is not checked
    // and must lie within the array asked for.
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    std::string log_;
    ui::label instruction_, striker_colour_, striker_player_, turn_count_, game_clock_;
    std::array<ui::panel, 3> side_names_, points_, bisques_left_;
    ui::panel bisques_heading_;
    std::array<ui::panel, 5> clips_;
    std::array<ui::command_button, 5> ball_buttons_;
    ui::text_box strength_, jump_angle_, ratio_;
    ui::gauge strength_gauge_;
    ui::command_button bisque_, claim_, removal_;
    std::array<ui::command_button, 8> step_buttons_;
    std::array<ui::option_button, 5> set_up_balls_;
    ui::list_box edited_ball_;
    std::array<ui::menu_item, 6> magnifications_;
    ui::menu_item save_game_, save_game_as_;
};

namespace {

// The first button of a box, which a trial takes.
platform::answer first_button(platform::buttons shown) {
    // The answer comes back without waiting, so the simulated stroke runs on as if the user had
    // pressed that button. Any set of buttons not listed gets ok.
    switch (shown) {
        case platform::buttons::abort_retry_ignore:
            return platform::answer::abort;
        case platform::buttons::yes_no_cancel:
        case platform::buttons::yes_no:
            return platform::answer::yes;
        case platform::buttons::retry_cancel:
            return platform::answer::retry;
        default:
            return platform::answer::ok;
    }
}

// One silent view serves every trial: its controls are scratch that no one reads after the
// trial, and making them for each trial would cost as much as a short stroke.
trial_context::silent_view& shared_silent_view() {
    static trial_context::silent_view view;
    // Only the log is emptied. The controls keep what the previous trial left in them, so a trial
    // must set a control before relying on its value.
    view.log().clear();
    return view;
}

}  // namespace

platform::answer trial_context::silent_services::message_box(const std::string&, const std::string&,
                                                             platform::icon,
                                                             platform::buttons shown_buttons) {
    ++messages;
    return first_button(shown_buttons);
}

std::string trial_context::silent_services::input_box(const std::string&, const std::string&,
                                                      const std::string&) {
    // Input boxes share the counter with message boxes. The suggested default is ignored and the
    // reply is empty.
    ++messages;
    return {};
}

trial_context::trial_context()
    : replaced_services_(platform::platform()),
      services_(replaced_services_),
      in_place_(shared_silent_view()) {
    platform::install_platform(services_);
}

trial_context::~trial_context() {
    // The body runs before the members are destroyed, so the old services are back while services_
    // still exists. Nested contexts must end in reverse order, as each restores what it found.
    platform::install_platform(replaced_services_);
}

long trial_context::messages() const {
    return services_.messages;
}

const std::string& trial_context::log() const {
    // Reads whichever view is in place, which is the silent one during the trial. The string is
    // shared and is cleared when the next context is built, so copy it to keep it longer.
    return view().log();
}

}  // namespace tavelin
