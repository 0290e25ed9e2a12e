#include "main_window/position_setup.h"

#include <algorithm>
#include <string>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "laws/placement_checks.h"
#include "laws/turn_start.h"
#include "main_window/main_window.h"
#include "main_window/placement_confirmation.h"
#include "main_window/stroke_controls.h"
#include "main_window/views.h"
#include "platform/platform.h"
#include "record/record_position.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

// While the frame fills its own clip lists, their choices are not the user's.
class lists_changing_guard {
  public:
    lists_changing_guard() : previous(tvln_f1.setup_lists_changing) {
        tvln_f1.setup_lists_changing = -1;
    }
    ~lists_changing_guard() { tvln_f1.setup_lists_changing = previous; }
    lists_changing_guard(const lists_changing_guard&) = delete;
    lists_changing_guard& operator=(const lists_changing_guard&) = delete;

  private:
    int previous;
};

bool golf_game() {
    return gs.game_options.is_golf_game != 0;
}

// The pegged-out entry of a clip list follows the last point of the course.
int pegged_out_entry() {
    return gs.game_options.points_per_ball + 1;
}

std::size_t at(int b) {
    return static_cast<std::size_t>(b);
}

// A ball's coordinate boxes are shown only while it lies on the lawn.
void show_boxes(int b) {
    auto& w = tvln_f1;
    const bool in_lawn = gs.ball_state.ball_status[b] == in_play;
    w.setupx[at(b)].visible = in_lawn;
    w.Setupy[at(b)].visible = in_lawn;
}

void select_clip_entry(int b, int entry) {
    const lists_changing_guard changing;
    tvln_f1.Combo1[at(b)].set_list_index(entry);
}

void fill_clip_list(int b) {
    auto& list = tvln_f1.Combo1[at(b)];
    list.clear();
    list.add_item(gs.word_tables.ball_status_names[not_started]);
    const int P = gs.game_options.points_per_ball;
    for (int point = 1; point <= P; ++point) list.add_item(gs.course.point_names[at(point)]);
    if (!golf_game()) list.add_item(gs.course.point_names[at(P + 1)]);
}

int clip_entry_of(int b) {
    switch (gs.ball_state.ball_status[b]) {
        case not_started:
            return 0;
        case pegged_out:
            return pegged_out_entry();
        default:
            return gs.ball_state.next_point[b];
    }
}

void take_back(int b, int status, int point) {
    gs.ball_state.ball_status[b] = status;
    gs.ball_state.next_point[b] = point;
    park_ball(b);
}

// A golf ball taken back before the start takes every later ball with it; the earlier balls are
// all on the first hoop and nothing has been scored.
void golf_ball_not_started(int i) {
    auto& balls = gs.ball_state;
    for (int j = i + 1; j <= 4; ++j) {
        take_back(j, not_started, 1);
        select_clip_entry(j, 0);
        show_boxes(j);
    }
    for (int j = 1; j < i; ++j) {
        if (balls.ball_status[j] == not_started) continue;
        balls.ball_status[j] = in_play;
        balls.next_point[j] = 1;
        select_clip_entry(j, 1);
        show_boxes(j);
    }
    gs.turn_state.points = {};
}

// The points of the first side when the points already played could be shared more than one way.
int asked_points(int played, int lowest, int highest) {
    const std::string prompt = "Please specify points scored by " +
                               tvln_f1.Panel3D5[at(gs.ball_state.ball_side[1])].caption +
                               " - must be between " + std::to_string(lowest) + " and " +
                               std::to_string(highest);
    const std::string offered = std::to_string(std::clamp(played / 2, lowest, highest));
    for (;;) {
        const std::string answer = platform::platform().input_box(prompt, program_title, offered);
        if (answer.empty()) return std::stoi(offered);
        const auto points = whole_value(answer);
        if (points && *points >= lowest && *points <= highest) return static_cast<int>(*points);
        beep_if_sound();
    }
}

// Every golf ball is on point k: the k - 1 points played are shared between the sides, neither
// holding enough to have won.
void share_golf_points(int k) {
    const int played = k - 1;
    const int most_without_winning = 3 * (gs.game_options.game_type - 7);
    const int highest = std::min(most_without_winning, played);
    const int lowest = std::max(0, played - highest);
    const int first_side = highest == lowest ? highest : asked_points(played, lowest, highest);
    auto& points = gs.turn_state.points;
    points[at(gs.ball_state.ball_side[1])] = first_side;
    points[at(gs.ball_state.ball_side[2])] = played - first_side;
}

void golf_balls_on_point(int i, int k) {
    auto& balls = gs.ball_state;
    for (int j = 1; j <= 4; ++j) {
        balls.next_point[j] = k;
        balls.next_point_at_turn_start[j] = k;
        if (j != i) {
            balls.ball_status[j] = in_play;
            select_clip_entry(j, k);
        }
        show_boxes(j);
    }
    share_golf_points(k);
}

// The frame gives way to the log and the play controls again.
void close_frame() {
    auto& w = tvln_f1;
    redraw_lawn();
    w.Frame6.visible = false;
    w.Frame1.visible = true;
    w.Frame3.enabled = true;
}

// Every ball in play must have been put on the lawn.
bool every_ball_placed() {
    auto& w = tvln_f1;
    for (int b = 1; b <= 4; ++b) {
        if (gs.ball_state.ball_status[b] == in_play && gs.ball_state.ball_x[b] < 0) {
            w.set_focus(w.setupx[at(b)]);
            beep_if_sound();
            return false;
        }
    }
    return true;
}

void count_points_from_clips() {
    const auto& balls = gs.ball_state;
    auto& points = gs.turn_state.points;
    points = {};
    for (int b = 1; b <= 4; ++b) points[at(balls.ball_side[b])] += balls.next_point[b] - 1;
}

// The striker whose turn waited for its ball lies in play: it plays a single-ball stroke from
// there, its first when the frame brought it into the game, as confirming its placement starts
// it, else as choosing its ball does.
void play_striker_set_up_in_play(int striker) {
    if (tvln_f1.setup_backup.saved_status[at(striker)] == not_started)
        start_first_shot();
    else
        play_striker_alone();
}

// A ball chosen to play in place of the striker the frame found starts its turn, as choosing its
// ball starts one: its labels name it, the other ball's continuation stroke is not its own, and
// it waits for its ball, or plays from where the arrangement left it.
void start_turn_of_chosen_striker() {
    auto& turn = gs.turn_state;
    turn.continuation_bisque = 0;
    turn.next_shot_state = awaiting_ball;
    name_striker();
}

void accept_setup() {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    const int striker = turn.striker;
    if (!every_ball_placed()) return;
    if (striker != 0 && balls.next_point[striker] == pegged_out_entry()) {
        show_warning("You cannot define the striker's ball as pegged out.");
        beep_if_sound();
        return;
    }
    if (striker != 0 && striker != w.setup_backup.saved_striker) start_turn_of_chosen_striker();
    if (balls.ball_status[striker] == in_play &&
        (turn.next_shot_state == awaiting_ball || turn.next_shot_state == new_ball_placed))
        play_striker_set_up_in_play(striker);
    ask_for_new_ball();
    if (striker == 0) {
        for (int d = 1; d <= 4; ++d)
            if (balls.next_point[d] == pegged_out_entry()) w.Ball[at(d)].enabled = false;
    }
    if (striker != w.setup_backup.saved_striker) {
        for (int d = 1; d <= 4; ++d) w.Ball[at(d)].enabled = false;
    }
    if (!golf_game()) count_points_from_clips();
    // The score board shows the points the arrangement gives.
    for (int side = 1; side <= 2; ++side)
        w.Panel3D4[at(side)].caption = std::to_string(turn.points[at(side)]);

    // The arranged position takes the place of the current one in the record, and of its lines
    // in the log, which told how that one was reached and named it.
    --gs.game_record.position_number;
    auto& operation = gs.recorded_operation;
    operation.strength = 0;
    operation.jump_angle = 0;
    operation.croquet_ratio = 0;
    w.Text2.set_text("");
    record_position(1);
    close_frame();
    show_next_stroke_controls();
}

void cancel_setup() {
    const auto& backup = tvln_f1.setup_backup;
    auto& balls = gs.ball_state;
    gs.turn_state.striker = backup.saved_striker;
    gs.turn_state.points = backup.saved_points;
    for (int b = 1; b <= 4; ++b) {
        balls.ball_x[b] = backup.saved_x[at(b)];
        balls.ball_y[b] = backup.saved_y[at(b)];
        balls.next_point[b] = backup.saved_hoop[at(b)];
        balls.ball_status[b] = backup.saved_status[at(b)];
        balls.next_point_at_turn_start[b] = backup.saved_hoop_at_turn_start[at(b)];
    }
    close_frame();
}

void take_backup() {
    auto& backup = tvln_f1.setup_backup;
    const auto& balls = gs.ball_state;
    backup.saved_striker = gs.turn_state.striker;
    backup.saved_points = gs.turn_state.points;
    for (int b = 1; b <= 4; ++b) {
        backup.saved_x[at(b)] = balls.ball_x[b];
        backup.saved_y[at(b)] = balls.ball_y[b];
        backup.saved_hoop[at(b)] = balls.next_point[b];
        backup.saved_status[at(b)] = balls.ball_status[b];
        backup.saved_hoop_at_turn_start[at(b)] = balls.next_point_at_turn_start[b];
    }
}

int first_ball_to_set_up() {
    const auto& turn = gs.turn_state;
    if (turn.striker >= 1 && turn.striker <= 4) return turn.striker;
    if (turn.previous_striker >= 1 && turn.previous_striker <= 4) return turn.previous_striker;
    return 1;
}

}  // namespace

void menu_options_setup_Click() {
    auto& w = tvln_f1;
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    take_backup();
    w.Combo3.enabled =
        turn.next_shot_state == awaiting_ball || turn.next_shot_state == single_ball_stroke;
    w.Combo3.set_list_index(turn.striker - 1);
    for (int b = 1; b <= 4; ++b) {
        w.setupx[at(b)].set_text(fixed_text(balls.ball_x[b], 3));
        w.Setupy[at(b)].set_text(fixed_text(balls.ball_y[b], 3));
        fill_clip_list(b);
        select_clip_entry(b, clip_entry_of(b));
        show_boxes(b);
    }
    w.Frame1.visible = false;
    w.Frame3.enabled = false;
    w.Frame6.visible = true;
    ui::select_option(w.optSetup, at(first_ball_to_set_up()));
}

void optSetup_Click(int b) {
    tvln_f1.setup_ball = b;
}

void setup_coordinate_KeyUp(int b, bool east_west) {
    auto& w = tvln_f1;
    auto& balls = gs.ball_state;
    const auto typed = real_value((east_west ? w.setupx : w.Setupy)[at(b)].text);
    if (!typed) return;
    const double r = gs.equipment_dimensions.true_ball_radius;
    const double extent = east_west ? gs.lawn_geometry.lawn_width : gs.lawn_geometry.lawn_length;
    if (*typed < r || *typed > extent - r) {
        beep_if_sound();
        return;
    }
    const double x = numeric_value(w.setupx[at(b)].text);
    const double y = numeric_value(w.Setupy[at(b)].text);
    if (!position_is_free(w.setup_ball, 0, 0, x, y, balls.ball_x, balls.ball_y)) return;
    (east_west ? balls.ball_x : balls.ball_y)[at(w.setup_ball)] = *typed;
    redraw_lawn();
}

void Combo1_Click(int i) {
    auto& w = tvln_f1;
    if (!w.Frame6.visible || w.setup_lists_changing != 0) return;
    auto& balls = gs.ball_state;
    const int entry = w.Combo1[at(i)].list_index;
    if (entry == 0) {
        take_back(i, not_started, 1);
        if (golf_game()) golf_ball_not_started(i);
    } else if (entry == pegged_out_entry() && !golf_game()) {
        take_back(i, pegged_out, entry);
    } else if (entry >= 1 && entry <= gs.game_options.points_per_ball) {
        balls.ball_status[i] = in_play;
        balls.next_point[i] = entry;
        if (golf_game()) golf_balls_on_point(i, entry);
    } else {
        return;
    }
    show_boxes(i);
    redraw_lawn();
}

void Combo3_Click() {
    gs.turn_state.striker = tvln_f1.Combo3.list_index + 1;
}

void SSCommand1_Click(int index) {
    if (index == 0)
        accept_setup();
    else
        cancel_setup();
}

void connect_position_setup(main_window& window) {
    // The handlers act on the one main window, whichever copy of the model they were given to.
    for (int b = 1; b <= 4; ++b) {
        window.optSetup[at(b)].on_click = [b] { optSetup_Click(b); };
        const auto mark_ball = [b] { ui::select_option(tvln_f1.optSetup, at(b)); };
        window.setupx[at(b)].on_got_focus = mark_ball;
        window.Setupy[at(b)].on_got_focus = mark_ball;
        window.Combo1[at(b)].on_got_focus = mark_ball;
        window.setupx[at(b)].on_key_press = [b](int& key) {
            filter_decimal_key(key, tvln_f1.setupx[at(b)]);
        };
        window.Setupy[at(b)].on_key_press = [b](int& key) {
            filter_decimal_key(key, tvln_f1.Setupy[at(b)]);
        };
        window.setupx[at(b)].on_key_up = [b](int&, int) { setup_coordinate_KeyUp(b, true); };
        window.Setupy[at(b)].on_key_up = [b](int&, int) { setup_coordinate_KeyUp(b, false); };
        window.Combo1[at(b)].on_click = [b] { Combo1_Click(b); };
    }
    window.Combo3.on_click = Combo3_Click;
    window.SSCommand1[0].on_click = [] { SSCommand1_Click(0); };
    window.SSCommand1[1].on_click = [] { SSCommand1_Click(1); };
}

}  // namespace tavelin
