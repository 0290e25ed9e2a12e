/*
 * Exercises the lawn clicks that edit a ball's movement while the movement editor is open. Combo4
 * picks the ball, Combo7 the editing mode and waypoint_row the waypoint, and a click then changes
 * the arrays in gs.motion_record_store. Waypoint 0 is where the ball starts, so waypoint k stands
 * in grid row k + 1, below the heading row. Inserting must also renumber the events that refer to
 * later waypoints, and a click that isn't allowed must leave the stored waypoints alone.
 */
#include "main_window/lawn_edit_clicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "main_window/mouse_play_fixture.h"
#include "main_window/stroke_controls.h"
#include "main_window/views.h"

namespace tavelin {
namespace {

// The values are positions in the Combo7 list, since in_mode() passes them on as the list index.
enum mode : int { add = 0, move = 1, insert = 2, delete_waypoint = 3 };

class waypoint_clicks : public testing::mouse_play_test {
  protected:
    // Blue at (5, 3) and Red at (20, 15) in play, Blue to play; the movement editor open on Blue
    // with every ball's movement starting where it lies.
    waypoint_clicks() {
        testing::clear_lawn(1);
        testing::place_ball(1, 5, 3);
        testing::place_ball(2, 20, 15);
        auto& store = gs.motion_record_store;
        // Record 0 must match the ball's position, because the length of the first leg is measured
        // from it.
        for (int b = 1; b <= 4; ++b) {
            store.motion_records[b][0].x = gs.ball_state.ball_x[b];
            store.motion_records[b][0].y = gs.ball_state.ball_y[b];
            store.motion_texts[b][0] = "-";
        }
        gs.user_movements.user_movements_exist = -1;
        // The list counts from 0 and the balls from 1, so index 0 is Blue, ball 1.
        tvln_f1.Combo4.set_list_index(0);
        // Row 1 is the start position, waypoint 0.
        gs.movement_editor.waypoint_row = 1;
        redraw_lawn();
    }

    static void in_mode(int m) { tvln_f1.Combo7.set_list_index(m); }

    // Waypoints 1.. of ball b at x = 10, 11, ... along y = 10, each with text "w<k>".
    static void give_waypoints(int b, int n) {
        // Writes the store directly, leaving waypoint 0 as the start; n must not exceed
        // max_waypoint.
        auto& store = gs.motion_record_store;
        store.last_motion_record[b] = n;
        for (int k = 1; k <= n; ++k) {
            store.motion_records[b][static_cast<std::size_t>(k)].x = 9 + k;
            store.motion_records[b][static_cast<std::size_t>(k)].y = 10;
            store.motion_texts[b][static_cast<std::size_t>(k)] = "w" + std::to_string(k);
        }
    }

    static const motion_record& waypoint(int b, int k) {
        return gs.motion_record_store.motion_records[b][static_cast<std::size_t>(k)];
    }

    // Every ball's waypoints, for the clicks that must change nothing.
    static std::vector<std::pair<double, double>> all_waypoints() {
        // Each ball's count goes in as a pair with 0, followed by every slot up to max_waypoint,
        // used or not, so a stray write beyond the last waypoint shows up too.
        std::vector<std::pair<double, double>> points;
        for (int b = 1; b <= 4; ++b) {
            points.emplace_back(gs.motion_record_store.last_motion_record[b], 0);
            for (int k = 0; k <= max_waypoint; ++k)
                points.emplace_back(waypoint(b, k).x, waypoint(b, k).y);
        }
        return points;
    }
};

TEST_F(waypoint_clicks, add_puts_a_new_last_waypoint_at_the_click_up_to_ten) {
    auto& w = tvln_f1;
    auto& editor = gs.movement_editor;
    in_mode(add);
    click(10.1234, 12.3456);
    const auto& first = waypoint(1, 1);
    // The click is rounded to three decimals: 10.1234 becomes 10.123 and 12.3456 becomes 12.346.
    EXPECT_DOUBLE_EQ(first.x, 10.123);
    EXPECT_DOUBLE_EQ(first.y, 12.346);
    EXPECT_EQ(first.z, 0);
    EXPECT_EQ(gs.motion_record_store.motion_texts[1][1], "-");
    EXPECT_EQ(gs.motion_record_store.last_motion_record[1], 1);
    EXPECT_EQ(editor.waypoint_row, 2);
    // The movement was built from the waypoints and the grid shows them, the new one selected.
    EXPECT_EQ(w.Text1[0].text, "10.7");
    // The leg is 5.123 east and 9.346 north, about 10.658 yards: the box shows 10.7, but
    // strength_in_box() returns the unrounded length.
    EXPECT_DOUBLE_EQ(strength_in_box(), std::hypot(10.123 - 5, 12.346 - 3));
    // The heading, the start and one waypoint make three rows.
    EXPECT_EQ(w.Grid1.rows, 3);
    EXPECT_EQ(w.Grid1.cells[2][1], "10.12");
    EXPECT_EQ(w.Grid1.row_sel, 2);
    EXPECT_EQ(w.Grid1.col_sel, 4);

    for (int k = 2; k <= 10; ++k) click(10 + k, 10);
    EXPECT_EQ(gs.motion_record_store.last_motion_record[1], 10);
    EXPECT_EQ(editor.waypoint_row, 11);
    const auto before = all_waypoints();
    // With ten waypoints in place, adding and inserting are both ignored without a beep, and the
    // selection stays on row 11.
    click(20, 30);
    in_mode(insert);
    click(20, 30);
    EXPECT_EQ(all_waypoints(), before);
    EXPECT_EQ(editor.waypoint_row, 11);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(waypoint_clicks, move_takes_the_selected_waypoint_but_never_the_start) {
    give_waypoints(1, 3);
    in_mode(move);
    const auto before = all_waypoints();
    // Row 1, the start, is still selected, so this click must do nothing; row 3 then selects
    // waypoint 2.
    click(8, 8);
    EXPECT_EQ(all_waypoints(), before);
    gs.movement_editor.waypoint_row = 3;
    click(8, 8);
    EXPECT_DOUBLE_EQ(waypoint(1, 2).x, 8);
    EXPECT_DOUBLE_EQ(waypoint(1, 2).y, 8);
    EXPECT_DOUBLE_EQ(waypoint(1, 0).x, 5);
    EXPECT_EQ(gs.motion_record_store.last_motion_record[1], 3);
    EXPECT_EQ(gs.movement_editor.waypoint_row, 3);
}

TEST_F(waypoint_clicks, insert_opens_a_waypoint_after_the_selected_one_and_events_follow) {
    give_waypoints(1, 5);
    give_waypoints(2, 2);
    auto& store = gs.motion_record_store;
    // These link a waypoint to its event, while the event list names the waypoint in turn. An
    // insertion has to shift both sides or they stop agreeing.
    store.motion_event_numbers[1][4] = 1;
    store.motion_event_numbers[1][5] = 2;
    store.motion_event_numbers[1][2] = 3;
    auto& movements = gs.user_movements;
    movements.event_count = 4;
    // Blue is the moving ball in event 1, at waypoint 4, and the object ball in event 2, at
    // waypoint 5. Both lie after the insertion, so they become 5 and 6, while event 3 at waypoint
    // 2 stays.
    movements.event_list[1] = {0, 1, 4, 2, 1, movement_event_kinds::roquet};
    movements.event_list[2] = {0, 2, 2, 1, 5, movement_event_kinds::hits_ball};
    movements.event_list[3] = {0, 1, 2, 4, 0, movement_event_kinds::runs_hoop};
    // Red goes off over the west boundary, whose code is Blue's number.
    movements.event_list[4] = {0, 2, 2, 1, 3, movement_event_kinds::goes_off_lawn};
    gs.movement_editor.waypoint_row = 4;  // waypoint 3
    in_mode(insert);
    click(13.5, 11);

    EXPECT_EQ(store.last_motion_record[1], 6);
    EXPECT_DOUBLE_EQ(waypoint(1, 3).x, 12);
    // The new waypoint takes number 4 with a blank text and no event; the old 4 and 5, at x = 13
    // and 14, move up to 5 and 6 with their texts and event numbers.
    EXPECT_DOUBLE_EQ(waypoint(1, 4).x, 13.5);
    EXPECT_DOUBLE_EQ(waypoint(1, 4).y, 11);
    EXPECT_EQ(store.motion_texts[1][4], "-");
    EXPECT_EQ(store.motion_event_numbers[1][4], 0);
    EXPECT_DOUBLE_EQ(waypoint(1, 5).x, 13);
    EXPECT_EQ(store.motion_texts[1][5], "w4");
    EXPECT_EQ(store.motion_event_numbers[1][5], 1);
    EXPECT_DOUBLE_EQ(waypoint(1, 6).x, 14);
    EXPECT_EQ(store.motion_texts[1][6], "w5");
    EXPECT_EQ(store.motion_event_numbers[1][6], 2);
    EXPECT_EQ(store.motion_event_numbers[1][2], 3);
    EXPECT_EQ(movements.event_list[1][event_ball_waypoint], 5);
    EXPECT_EQ(movements.event_list[2][event_object_waypoint], 6);
    EXPECT_EQ(movements.event_list[3][event_ball_waypoint], 2);
    EXPECT_EQ(movements.event_list[4][event_object_waypoint], 3);
    // Unlike adding, inserting keeps the selection on waypoint 3, the one before the new waypoint.
    EXPECT_EQ(gs.movement_editor.waypoint_row, 4);
    EXPECT_EQ(tvln_f1.Grid1.row_sel, 4);
    // Row 6 is waypoint 5, the former 4, with its event number in brackets after the text.
    EXPECT_EQ(tvln_f1.Grid1.cells[6][4], "w4  (1)");
}

TEST_F(waypoint_clicks, delete_mode_the_right_button_and_a_ball_off_the_lawn_change_nothing) {
    give_waypoints(1, 2);
    const auto before = all_waypoints();
    in_mode(delete_waypoint);
    click(8, 8);
    // Back in add mode a left click would add a waypoint, so only the right button, and then the
    // ball off the lawn, can account for nothing changing.
    in_mode(add);
    click(8, 8, ui::right_button);
    tvln_f1.Combo4.set_list_index(3);  // Yellow, not started
    redraw_lawn();
    click(8, 8);
    EXPECT_EQ(all_waypoints(), before);
    EXPECT_EQ(fake.beeps, 0);
    // Nor was a stroke played.
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
    EXPECT_DOUBLE_EQ(gs.ball_state.ball_x[1], 5);
}

TEST_F(waypoint_clicks, the_set_up_frame_takes_the_click_when_both_frames_are_open) {
    in_mode(add);
    // Opens the set-up frame over the editor, which is still in add mode. The click must then move
    // Blue to x = 8 and add no waypoint.
    tvln_f1.menu_options_setup.click();
    ASSERT_TRUE(tvln_f1.Frame7.visible);
    click(8, 8);
    EXPECT_EQ(gs.motion_record_store.last_motion_record[1], 0);
    EXPECT_DOUBLE_EQ(gs.ball_state.ball_x[1], 8);
}

}  // namespace
}  // namespace tavelin
