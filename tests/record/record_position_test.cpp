/*
 * Checks how record_position stores positions in the numbered slots, and how one is loaded again.
 * An argument of 1 moves on to a new position, while 0 writes the current one again; the tests
 * follow the position number, the last position, the step buttons and the log text through both.
 * They also cover the limit at 500, the replay of a stroke, during which recording does nothing,
 * and a reload that passes through a temporary file.
 */
#include "record/record_position.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "position_fixture.h"
#include "record/record_slots.h"
#include "record/saved_file.h"

namespace tavelin {
namespace {

using testing::position_test;

class record_position_test : public position_test {
  protected:
    // Gives one digit per button in array order, so "11100000" means that the first three of eight
    // are visible.
    static std::string visible_step_buttons() {
        std::string shown;
        for (const auto& button : tvln_f1.Command3D3) shown += button.visible ? '1' : '0';
        return shown;
    }

    // Returns a copy, so a test can keep a slot's old content and compare it after further
    // recording.
    static std::string slot(int n) { return record_slots()[static_cast<std::size_t>(n)]; }
};

TEST_F(record_position_test, the_first_position_of_a_game) {
    record_position(1);
    EXPECT_EQ(gs.game_record.position_number, 1);
    EXPECT_EQ(gs.game_record.last_position, 1);
    EXPECT_EQ(tvln_f1.Text2.text, "Position  1 recorded");
    EXPECT_EQ(visible_step_buttons(), "00000000");
    // A slot is filled up with spaces to exactly max_char characters, whatever the length of the
    // block.
    ASSERT_EQ(slot(1).size(), max_char);
    EXPECT_EQ(slot(1).substr(0, gs.game_record.position_text.size()), gs.game_record.position_text);
    EXPECT_EQ(slot(1).find_first_not_of(' ', gs.game_record.position_text.size()),
              std::string::npos);
    EXPECT_EQ(gs.game_record.position_text.rfind("Position 1\r\n", 0), 0u);
}

TEST_F(record_position_test, a_stroke_re_records_its_position_and_records_the_next) {
    for (int n = 1; n <= 10; ++n) record_position(1);
    gs.game_record.position_number = 6;
    gs.recorded_operation = {1, 3.5, 4.5, 2, 1.25, 0.5, 12, 10};
    gs.game_record.comment = "Before the stroke";
    record_position(0);
    // Writing position 6 again after a stroke drops positions 7 to 10, which no longer follow from
    // it.
    EXPECT_EQ(gs.game_record.last_position, 6);
    EXPECT_NE(slot(6).find("Next mouse operation:   03.50000000000000000 04.50000000000000000 1"),
              std::string::npos);
    EXPECT_NE(slot(6).find("Comment: Before the stroke\r\n"), std::string::npos);
    EXPECT_EQ(gs.game_record.comment, "");
    record_position(1);
    EXPECT_EQ(gs.game_record.position_number, 7);
    EXPECT_EQ(gs.game_record.last_position, 7);
    const auto& operation = gs.recorded_operation;
    EXPECT_EQ(operation.mouse_button, 9);
    // None of the four values set above is negative, so a sum of 0 shows that each was cleared.
    // Strength, jump angle and croquet ratio carry over to the next stroke.
    EXPECT_EQ(operation.mouse_x + operation.mouse_y + operation.stroke_direction +
                  operation.croqueted_direction,
              0);
    EXPECT_EQ(operation.strength, 12);
    EXPECT_EQ(operation.jump_angle, 10);
    EXPECT_EQ(operation.croquet_ratio, 2);
    EXPECT_EQ(visible_step_buttons(), "11100000");
}

TEST_F(record_position_test, recording_a_comment_keeps_the_later_positions) {
    for (int n = 1; n <= 5; ++n) record_position(1);
    gs.game_record.position_number = 2;
    gs.game_record.comment = "Well played";
    // This flag makes the difference from a stroke: positions 3 to 5 stay, and the comment is not
    // cleared after recording.
    gs.game_record.comment_edit_in_progress = -1;
    record_position(0);
    EXPECT_EQ(gs.game_record.last_position, 5);
    EXPECT_EQ(gs.game_record.comment, "Well played");
    EXPECT_NE(slot(2).find("Comment: Well played\r\n===================="), std::string::npos);
    EXPECT_EQ(visible_step_buttons(), "11111111");
}

TEST_F(record_position_test, the_500th_position_is_not_recorded) {
    for (int n = 1; n <= 499; ++n) record_position(1);
    EXPECT_EQ(visible_step_buttons(), "11100000");
    // Enabled beforehand, so that finding it disabled later is the work of record_position.
    tvln_f1.menu_file_save_game.enabled = true;
    const std::string last = slot(499);
    tvln_f1.Text2.text.clear();
    record_position(1);
    // The number still advances to 500 although slot 500 stays empty.
    EXPECT_EQ(gs.game_record.position_number, 500);
    EXPECT_EQ(gs.game_record.last_position, 500);
    EXPECT_EQ(tvln_f1.Text2.text, "Position  500 not recorded");
    EXPECT_EQ(visible_step_buttons(), "00000000");
    EXPECT_FALSE(tvln_f1.menu_file_save_game.enabled);
    EXPECT_FALSE(tvln_f1.menu_file_save_game_as.enabled);
    EXPECT_EQ(slot(499), last);
    EXPECT_EQ(slot(500), "");
}

TEST_F(record_position_test, nothing_is_recorded_while_a_stroke_is_replayed) {
    record_position(1);
    const std::string log = tvln_f1.Text2.text;
    const std::string first = slot(1);
    gs.game_record.replaying_stroke = 1;
    // Recording a new position would set the button to 9, so a remaining 1 shows that the
    // operation was left alone.
    gs.recorded_operation.mouse_button = 1;
    record_position(1);
    record_position(0);
    EXPECT_EQ(gs.game_record.position_number, 1);
    EXPECT_EQ(gs.recorded_operation.mouse_button, 1);
    EXPECT_EQ(tvln_f1.Text2.text, log);
    EXPECT_EQ(slot(1), first);
    EXPECT_EQ(slot(2), "");
}

TEST_F(record_position_test, a_recorded_position_reloads_through_the_temporary_file) {
    gs.turn_state.points = {0, 3, 4};
    record_position(1);
    gs.turn_state.points = {0, 5, 9};
    gs.ball_state.ball_x[1] = 12.5;
    gs.ball_state.ball_y[1] = 6;
    record_position(1);
    ASSERT_TRUE(reload_recorded_position(1));
    // The second recording had 9 points and Blue at 12.5; getting 4 and -1 proves that the state
    // came from slot 1.
    EXPECT_EQ(gs.turn_state.points[2], 4);
    EXPECT_EQ(gs.ball_state.ball_x[1], -1);
    EXPECT_EQ(tvln_f1.Panel3D4[2].caption, "4");
    // Binary mode keeps each \r\n as it is on Windows, which the exact comparison with the slot
    // needs.
    std::ifstream file(temp_record_path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(content, slot(1) + "\r\n");
    EXPECT_NE(tvln_f1.Text2.text.find("\r\nPosition 1 loaded successfully"), std::string::npos);
}

}  // namespace
}  // namespace tavelin
