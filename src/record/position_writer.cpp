/*
 * Builds the text block that stands for one game position, and measures how long that block could
 * become. Both uses run through the same function, which lays out labelled lines from the shared
 * game state and a snapshot of the main window's controls; a flag in the source switches
 * self-changing values to their greatest width, so the measured layout cannot drift from the
 * written one. The plain write ends up in the global record's position_text, where its length is
 * compared with max_char. State and controls are read here, never altered, apart from that one
 * text.
 */
#include <string>

#include "foundation/game_clock.h"

#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "platform/platform.h"
#include "record/position_labels.h"
#include "record/position_reader.h"
#include "record/position_text.h"
#include "record/position_widths.h"
#include "record/record_slots.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

namespace label = position_labels;

namespace widest = position_widths;

// What a block is written from: a game state and the main window's controls that the block names.
// Measured for its room, a block has every value that changes on its own at its widest.
struct block_source {
    // Both members are references, so the state and the controls must outlive the block_source.
    const shared_state& state;
    const position_controls& controls;
    bool at_widest = false;

    // In a normal write the text passes through as it is; when measuring, it is aligned to the
    // given width, so a short position number takes the room of the widest one.
    std::string changing(std::string text, std::size_t widest) const {
        return at_widest ? left_aligned(text, widest) : text;
    }
};

// Collects the block line by line. Label and value are joined with nothing between them, so any
// separating blank has to be part of one of them.
class block_builder {
  public:
    void line(std::string_view label_text, const std::string& value) {
        text_.append(label_text);
        text_ += value;
        text_ += crlf;
    }
    // No line end is added here: whoever stores the block in a file appends it. The measured
    // length therefore leaves it out, just as find_blocks counts only the line ends between a
    // block's lines.
    void last_line(std::string_view value) { text_.append(value); }
    // Callable only on an expiring builder, because it moves the text out and leaves the builder
    // without it.
    std::string text() && { return std::move(text_); }

  private:
    std::string text_;
};

// True is written as -1, not 1.
int flag_of(bool value) {
    return value ? -1 : 0;
}

std::string lawn_friction_values(const shared_state& s) {
    const auto& friction = s.lawn_friction;
    return fixed_text(friction.lawn_speed, 3, 4) + " " + fixed_text(friction.friction_ratio, 3, 4) +
           " " + fixed_text(friction.mu_sliding, 3, 6) + " " +
           fixed_text(friction.mu_rolling, 3, 6) + " ";
}

// The ball's next point and status are indexes into name tables, so both must lie within those
// tables before a block is written.
std::string ball_position_line(const shared_state& s, int b) {
    const auto& balls = s.ball_state;
    return left_aligned(balls.ball_colour_names[b], 6) + " " +
           left_aligned(s.course.point_names[balls.next_point[b]], 11) + " " +
           coordinate_text(balls.ball_x[b]) + " " + coordinate_text(balls.ball_y[b]) + " " +
           left_aligned(s.word_tables.ball_status_names[balls.ball_status[b]], 20);
}

// Writes the ball's numbers as one row in a fixed order. The four contact values and the four
// deadness values are runs of their own, each followed by an additional blank.
std::string ball_state_line(const block_source& from, int b) {
    const auto& balls = from.state.ball_state;
    std::string line = left_aligned(balls.ball_colour_names[b], 6) + " ";
    for (const int value : {balls.next_point[b], balls.next_point_at_turn_start[b],
                            balls.partner_peels[b], flag_of(from.controls.ball_enabled[b])})
        line += left_aligned(whole_text(value), 2) + " ";
    for (const int value :
         {balls.ball_status[b], balls.roqueted_this_turn[b], balls.hoop_run_state[b]})
        line += whole_text(value) + " ";
    line += right_aligned(whole_text(balls.ball_corner[b]), 2) + "  ";
    for (int c = 1; c <= 4; ++c) line += whole_text(balls.contact_matrix[b][c]) + " ";
    line += " ";
    for (int c = 1; c <= 4; ++c) line += whole_text(balls.deadness[b][c]) + " ";
    line += whole_text(balls.responsible_side[b]) + " " + whole_text(balls.last_roqueted[b]) + " ";
    return line + " " + right_aligned(whole_text(from.state.player_entry.player_auto[b]), 2);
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

void add_turn_lines(block_builder& block, const block_source& from) {
    const auto& turn = from.state.turn_state;
    const auto& balls = from.state.ball_state;
    std::string placing;
    // The six values are joined without separators: 1, 0, 0, 2, 0, 0 becomes 100200. Each has to
    // stay a single digit for its place in the run to identify it.
    for (const int value : {turn.placed, turn.bs1, turn.bs2, turn.b3, turn.bs, turn.bm})
        placing += whole_text(value);
    block.line(label::placed_balls, placing);
    std::string removed;
    for (const int value : balls.removed_balls) removed += whole_text(value);
    block.line(label::blocks_removed, removed);
    // The caption can change without a new position being recorded, so it is measured at its
    // widest.
    block.line(label::last_instruction,
               from.changing(from.controls.instruction, widest::instruction));
    block.line(label::tpo_peels, two_values(turn.tpo_peel_count[1], turn.tpo_peel_count[2]));
    block.line(label::points, two_values(turn.points[1], turn.points[2]));
    std::string bisques;
    for (int i = 1; i <= 4; ++i)
        bisques += left_aligned(real_text(from.state.player_entry.bisques[i]), 4) + " ";
    block.line(label::bisques, bisques);
    block.line(label::half_bisque, left_aligned(whole_text(turn.half_bisque), 2));
    block.line(label::continuation_bisque, one_digit(turn.continuation_bisque));
    block.line(label::lift_block_allowed, flag_value(from.controls.lift_block_allowed));
    block.line(label::ask_for_lift_allowed, flag_value(from.controls.ask_for_lift_allowed));
    block.line(label::take_a_bisque_allowed, flag_value(from.controls.take_a_bisque_allowed));
    // Aligned to two places first, as in a normal write, and then to the widest width when
    // measuring.
    block.line(label::next_shot,
               from.changing(left_aligned(whole_text(turn.next_shot_state), 2), widest::next_shot));
    block.line(label::striker, one_digit(turn.striker));
    block.line(label::previous_striker, one_digit(turn.previous_striker));
    block.line(label::croqueted_ball, one_digit(turn.croqueted_ball));
    block.line(label::number_in_group, one_digit(turn.number_in_group));
    block.line(label::placed, one_digit(turn.placed));
    block.line(label::end_of_go, one_digit(turn.end_of_go));
    block.line(label::number_of_turns,
               from.changing(signed_whole_text(turn.number_of_turns), widest::number_of_turns));
    block.line(label::time_called, one_digit(turn.time_called));
}

void add_replay_lines(block_builder& block, const block_source& from) {
    const auto& operation = from.state.recorded_operation;
    // The five stroke values below share this formatting and are widened when measuring; the mouse
    // values are written the same way in both cases.
    const auto stroke_value = [&from](double value) {
        return from.changing(fixed_text(value, 2, 17), widest::stroke_value);
    };
    block.line(label::next_mouse_operation, coordinate_text(operation.mouse_x) + " " +
                                                coordinate_text(operation.mouse_y) + " " +
                                                one_digit(operation.mouse_button));
    block.line(label::next_directions, stroke_value(operation.stroke_direction) + " " +
                                           stroke_value(operation.croqueted_direction));
    block.line(label::next_go, stroke_value(operation.strength) + " " +
                                   stroke_value(operation.jump_angle) + " " +
                                   stroke_value(operation.croquet_ratio));
}

// Without user movements the section is the single line False, and neither the counts nor the
// event list follow.
void add_user_movements(block_builder& block, const shared_state& s) {
    const auto& movements = s.user_movements;
    const auto& store = s.motion_record_store;
    if (movements.user_movements_exist == 0) {
        block.line(label::user_movements_exist, "False");
        return;
    }
    block.line(label::user_movements_exist, "True");
    std::string counts;
    // What is written per ball is the index of its last motion record, not how many there are.
    for (int b = 1; b <= 4; ++b)
        counts += left_aligned(whole_text(store.last_motion_record[b]), 2) + " ";
    block.line(label::number_of_events, counts);
    for (int b = 1; b <= 4; ++b) {
        // Records run from 0 to the last index inclusive, so a written 2 is followed by three
        // lines for that ball, and -1 by none.
        for (int w = 0; w <= store.last_motion_record[b]; ++w) {
            const auto& waypoint = store.motion_records[b][w];
            std::string line;
            for (const double value :
                 {waypoint.time, waypoint.x, waypoint.y, waypoint.z, waypoint.speed})
                line += fixed_text(value, 2, 3) + " ";
            line += left_aligned(whole_text(store.motion_event_numbers[b][w]), 2) + " ";
            // The free text goes last, after the numeric columns, so its length does not shift
            // them.
            block.line("", line + store.motion_texts[b][w]);
        }
    }
    block.line(label::number_in_event_list, whole_text(movements.event_count));
    // Rows and columns count from 1; an event count of 0 leaves just the count line.
    for (int row = 1; row <= movements.event_count; ++row) {
        std::string line;
        for (int column = 1; column <= 5; ++column)
            line += left_aligned(whole_text(movements.event_list[row][column]), 2) + " ";
        block.line("", line);
    }
}

// The line comes and goes with the turns: a block measured for its room always has it.
void add_lift_entitlement(block_builder& block, const block_source& from) {
    const auto& turn = from.state.turn_state;
    // In a normal write the line is left out when there is no lift and neither side has a ball
    // pegged out.
    if (!from.at_widest && turn.lift_entitlement == no_lift && turn.side_pegged_out[1] == 0 &&
        turn.side_pegged_out[2] == 0)
        return;
    block.line(label::lift_entitlement, whole_text(turn.lift_entitlement) + " " +
                                            whole_text(turn.side_pegged_out[1]) + " " +
                                            whole_text(turn.side_pegged_out[2]));
}

// Fixes the order of the block's sections, from the position number to the end marker by which
// find_blocks recognises where a block stops.
std::string block_text(const block_source& from) {
    const shared_state& s = from.state;
    block_builder block;
    block.line(label::position,
               from.changing(whole_text(s.game_record.position_number), widest::position_number));
    block.line(label::time_elapsed,
               from.changing(real_text(from.controls.elapsed_seconds), widest::elapsed_time));
    block.line(label::magnification, s.word_tables.magnification_names[static_cast<std::size_t>(
                                         s.display_settings.magnification_index)]);
    block.line(label::lawn_speed_and_friction, lawn_friction_values(s));
    block.line(label::ball_table_heading, "");
    for (int b = 1; b <= 4; ++b) block.line("", ball_position_line(s, b));
    // A second pass over the balls: the four position rows come first, then the four state rows,
    // rather than two rows per ball.
    for (int b = 1; b <= 4; ++b) block.line("", ball_state_line(from, b));
    add_turn_lines(block, from);
    add_replay_lines(block, from);
    add_user_movements(block, s);
    add_lift_entitlement(block, from);
    // An empty comment gets no line at all, so its label is absent too.
    if (!s.game_record.comment.empty()) block.line(label::comment, s.game_record.comment);
    block.last_line(label::end_marker);
    return std::move(block).text();
}

// The controls of the main window that a block names, and the game's time.
position_controls shown_controls() {
    // The controls are copied into a value, so the block is built from one snapshot even if the
    // window changes later.
    position_controls controls;
    controls.elapsed_seconds = elapsed_game_seconds();
    for (int b = 1; b <= 4; ++b) controls.ball_enabled[b] = view().ball_button(b).enabled;
    controls.instruction = view().instruction_line().caption;
    controls.lift_block_allowed = view().removal_button().enabled;
    controls.ask_for_lift_allowed = view().claim_button().enabled;
    controls.take_a_bisque_allowed = view().bisque_button().enabled;
    return controls;
}

}  // namespace

std::string position_block_text() {
    // The temporary controls live until the end of this statement, long enough for the reference
    // held to them while the block is built.
    return block_text({gs, shown_controls()});
}

std::size_t position_room(const shared_state& state, const position_controls& controls) {
    // The result is the block's length in characters with its changing values at their widest, for
    // the caller to compare with max_char.
    return character_count(block_text({state, controls, true}));
}

std::size_t position_room() {
    return position_room(gs, shown_controls());
}

// Expects position_number to be already advanced and the comment still in place: record_position
// steps the number before this call and clears the comment after it.
void create_position_record() {
    auto& text = gs.game_record.position_text;
    // Stored before the length is tested, so an over-long block stays in position_text and the
    // caller carries on with it.
    text = position_block_text();
    const std::size_t length = character_count(text);
    // A block of exactly max_char characters still fits; one more brings up the message.
    if (length <= max_char) return;
    platform::platform().message_box(
        "Please inform Evan Tollery that the value of max_char (" + std::to_string(max_char) +
            ") needs to be increased to more than " + std::to_string(length) + crlf2 +
            "Position not saved correctly.",
        program_title, platform::icon::critical, platform::buttons::ok);
}

}  // namespace tavelin
