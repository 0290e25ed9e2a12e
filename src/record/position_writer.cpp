#include <string>

#include "foundation/game_clock.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "platform/platform.h"
#include "record/position_labels.h"
#include "record/position_text.h"
#include "record/record_slots.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

namespace label = position_labels;

class block_builder {
  public:
    void line(std::string_view label_text, const std::string& value) {
        text_.append(label_text);
        text_ += value;
        text_ += crlf;
    }
    void last_line(std::string_view value) { text_.append(value); }
    std::string text() && { return std::move(text_); }

  private:
    std::string text_;
};

int flag_of(bool value) {
    return value ? -1 : 0;
}

std::string lawn_friction_values() {
    const auto& friction = gs.lawn_friction;
    return fixed_text(friction.lawn_speed, 3, 4) + " " + fixed_text(friction.friction_ratio, 3, 4) +
           " " + fixed_text(friction.mu_sliding, 3, 6) + " " +
           fixed_text(friction.mu_rolling, 3, 6) + " ";
}

std::string ball_position_line(int b) {
    const auto& balls = gs.ball_state;
    return left_aligned(balls.ball_colour_names[b], 6) + " " +
           left_aligned(gs.course.point_names[balls.next_point[b]], 11) + " " +
           coordinate_text(balls.ball_x[b]) + " " + coordinate_text(balls.ball_y[b]) + " " +
           left_aligned(gs.word_tables.ball_status_names[balls.ball_status[b]], 20);
}

std::string ball_state_line(int b) {
    const auto& balls = gs.ball_state;
    std::string line = left_aligned(balls.ball_colour_names[b], 6) + " ";
    for (const int value : {balls.next_point[b], balls.next_point_at_turn_start[b],
                            balls.partner_peels[b], flag_of(view().ball_button(b).enabled)})
        line += left_aligned(whole_text(value), 2) + " ";
    for (const int value :
         {balls.ball_status[b], balls.roqueted_this_turn[b], balls.hoop_run_state[b]})
        line += whole_text(value) + " ";
    line += right_aligned(whole_text(balls.ball_corner[b]), 2) + "  ";
    for (int c = 1; c <= 4; ++c) line += whole_text(balls.contact_matrix[b][c]) + " ";
    line += " ";
    for (int c = 1; c <= 4; ++c) line += whole_text(balls.deadness[b][c]) + " ";
    line += whole_text(balls.responsible_side[b]) + " " + whole_text(balls.last_roqueted[b]) + " ";
    return line + " " + right_aligned(whole_text(gs.player_entry.player_auto[b]), 2);
}

std::string two_values(int first, int second) {
    return left_aligned(whole_text(first), 2) + " " + left_aligned(whole_text(second), 2);
}

std::string one_digit(long long value) {
    return right_aligned(whole_text(value), 1);
}

std::string flag_value(bool value) {
    return left_aligned(whole_text(flag_of(value)), 2);
}

void add_turn_lines(block_builder& block) {
    const auto& turn = gs.turn_state;
    const auto& balls = gs.ball_state;
    std::string placing;
    for (const int value : {turn.placed, turn.bs1, turn.bs2, turn.b3, turn.bs, turn.bm})
        placing += whole_text(value);
    block.line(label::placed_balls, placing);
    std::string removed;
    for (const int value : balls.removed_balls) removed += whole_text(value);
    block.line(label::blocks_removed, removed);
    block.line(label::last_instruction, view().instruction_line().caption);
    block.line(label::tpo_peels, two_values(turn.tpo_peel_count[1], turn.tpo_peel_count[2]));
    block.line(label::points, two_values(turn.points[1], turn.points[2]));
    std::string bisques;
    for (int i = 1; i <= 4; ++i)
        bisques += left_aligned(real_text(gs.player_entry.bisques[i]), 4) + " ";
    block.line(label::bisques, bisques);
    block.line(label::half_bisque, left_aligned(whole_text(turn.half_bisque), 2));
    block.line(label::continuation_bisque, one_digit(turn.continuation_bisque));
    block.line(label::lift_block_allowed, flag_value(view().removal_button().enabled));
    block.line(label::ask_for_lift_allowed, flag_value(view().claim_button().enabled));
    block.line(label::take_a_bisque_allowed, flag_value(view().bisque_button().enabled));
    block.line(label::next_shot, left_aligned(whole_text(turn.next_shot_state), 2));
    block.line(label::striker, one_digit(turn.striker));
    block.line(label::previous_striker, one_digit(turn.previous_striker));
    block.line(label::croqueted_ball, one_digit(turn.croqueted_ball));
    block.line(label::number_in_group, one_digit(turn.number_in_group));
    block.line(label::placed, one_digit(turn.placed));
    block.line(label::end_of_go, one_digit(turn.end_of_go));
    block.line(label::number_of_turns, signed_whole_text(turn.number_of_turns));
    block.line(label::time_called, one_digit(turn.time_called));
}

void add_replay_lines(block_builder& block) {
    const auto& operation = gs.recorded_operation;
    block.line(label::next_mouse_operation, coordinate_text(operation.mouse_x) + " " +
                                                coordinate_text(operation.mouse_y) + " " +
                                                one_digit(operation.mouse_button));
    block.line(label::next_directions, fixed_text(operation.stroke_direction, 2, 17) + " " +
                                           fixed_text(operation.croqueted_direction, 2, 17));
    block.line(label::next_go, fixed_text(operation.strength, 2, 17) + " " +
                                   fixed_text(operation.jump_angle, 2, 17) + " " +
                                   fixed_text(operation.croquet_ratio, 2, 17));
}

void add_user_movements(block_builder& block) {
    const auto& movements = gs.user_movements;
    const auto& store = gs.motion_record_store;
    if (movements.user_movements_exist == 0) {
        block.line(label::user_movements_exist, "False");
        return;
    }
    block.line(label::user_movements_exist, "True");
    std::string counts;
    for (int b = 1; b <= 4; ++b)
        counts += left_aligned(whole_text(store.last_motion_record[b]), 2) + " ";
    block.line(label::number_of_events, counts);
    for (int b = 1; b <= 4; ++b) {
        for (int w = 0; w <= store.last_motion_record[b]; ++w) {
            const auto& waypoint = store.motion_records[b][w];
            std::string line;
            for (const double value :
                 {waypoint.time, waypoint.x, waypoint.y, waypoint.z, waypoint.speed})
                line += fixed_text(value, 2, 3) + " ";
            line += left_aligned(whole_text(store.motion_event_numbers[b][w]), 2) + " ";
            block.line("", line + store.motion_texts[b][w]);
        }
    }
    block.line(label::number_in_event_list, whole_text(movements.event_count));
    for (int row = 1; row <= movements.event_count; ++row) {
        std::string line;
        for (int column = 1; column <= 5; ++column)
            line += left_aligned(whole_text(movements.event_list[row][column]), 2) + " ";
        block.line("", line);
    }
}

}  // namespace

std::string position_block_text() {
    block_builder block;
    block.line(label::position, whole_text(gs.game_record.position_number));
    block.line(label::time_elapsed, real_text(elapsed_game_seconds()));
    block.line(label::magnification,
               view().magnification_item(gs.display_settings.magnification_index).caption);
    block.line(label::lawn_speed_and_friction, lawn_friction_values());
    block.line(label::ball_table_heading, "");
    for (int b = 1; b <= 4; ++b) block.line("", ball_position_line(b));
    for (int b = 1; b <= 4; ++b) block.line("", ball_state_line(b));
    add_turn_lines(block);
    add_replay_lines(block);
    add_user_movements(block);
    if (!gs.game_record.comment.empty()) block.line(label::comment, gs.game_record.comment);
    block.last_line(label::end_marker);
    return std::move(block).text();
}

void create_position_record() {
    auto& text = gs.game_record.position_text;
    text = position_block_text();
    const std::size_t length = character_count(text);
    if (length <= max_char) return;
    platform::platform().message_box(
        "Please inform Evan Tollery that the value of max_char (" + std::to_string(max_char) +
            ") needs to be increased to more than " + std::to_string(length) + crlf2 +
            "Position not saved correctly.",
        program_title, platform::icon::critical, platform::buttons::ok);
}

}  // namespace tavelin
