/*
 * Checks how the motion records and the event list become text in the two grids of the editor, and
 * how the selected row is kept in view. The tests fill gs directly and then call update_grid1 or
 * update_grid2, which redraw from that state; the first takes its ball from the choice in Combo4.
 * In both grids row 0 is the heading, so waypoint k is in row k + 1 and event n in row n.
 */
#include "tools/movement_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/main_window_fixture.h"

namespace tavelin {
namespace {

class movement_grids : public testing::shown_main_window {
  protected:
    static void add_event(int ball, int waypoint, int object, int object_waypoint, int kind) {
        auto& movements = gs.user_movements;
        ++movements.event_count;
        // Events are stored from index 1, which is also the grid row each is shown in.
        movements.event_list[static_cast<std::size_t>(movements.event_count)] = {
            0, ball, waypoint, object, object_waypoint, kind};
    }
};

TEST_F(movement_grids, the_waypoint_grid_shows_the_ball_chosen_in_the_editor) {
    auto& w = tvln_f1;
    auto& store = gs.motion_record_store;
    store.last_motion_record[2] = 2;
    auto& red = store.motion_records[2];
    // As a binary number 1.005 lies just under its decimal value, and plain formatting to two
    // places would give 1.00. The grid must show 1.01.
    red[1].time = 1.005;
    red[1].x = 12.344;
    red[1].y = 7;
    red[1].speed = 3.456;
    store.motion_texts[2][0] = "-";
    store.motion_texts[2][1] = "Hit by Blue";
    store.motion_texts[2][2] = "-";
    // An event number is added to the text in brackets, while waypoint 2, which has none, shows
    // its text alone.
    store.motion_event_numbers[2][1] = 3;
    // List index 1 is ball 2.
    w.Combo4.set_list_index(1);
    gs.movement_editor.waypoint_row = 2;
    update_grid1();

    EXPECT_EQ(gs.movement_editor.edit_ball, 2);
    EXPECT_EQ(w.Grid1.tooltip, "Chronological list of waypoints and events for Red");
    EXPECT_EQ(w.SpinButton2.tooltip,
              "Move event up or down in chronological list of waypoints for Red");
    ASSERT_EQ(w.Grid1.rows, 4);
    EXPECT_EQ(w.Grid1.cells[0][0], "Time");
    EXPECT_EQ(w.Grid1.cells[2],
              (std::vector<std::string>{"1.01", "12.34", "7.00", "3.46", "Hit by Blue  (3)"}));
    EXPECT_EQ(w.Grid1.cells[3][4], "-");
    EXPECT_EQ(w.Grid1.row, 2);
    EXPECT_EQ(w.Grid1.row_sel, 2);
    EXPECT_EQ(w.Grid1.col_sel, 4);
    EXPECT_EQ(w.Grid1.top_row, 1);

    // A selection beyond the eighth row is scrolled into sight.
    store.last_motion_record[2] = 10;
    gs.movement_editor.waypoint_row = 10;
    update_grid1();
    EXPECT_EQ(w.Grid1.rows, 12);
    // Row 10 comes into view with rows 4 to 9 above it.
    EXPECT_EQ(w.Grid1.top_row, 4);
}

TEST_F(movement_grids, the_event_grid_shows_the_event_list_and_hides_when_it_is_empty) {
    auto& w = tvln_f1;
    update_grid2();
    EXPECT_FALSE(w.Grid2.visible);

    // What the object means depends on the kind: a ball for a roquet or collision, a point of the
    // course for a hoop run, a boundary for going off. The object's waypoint is shown only where
    // the object is a ball, so the 3 in the going-off event stays out of the grid.
    add_event(1, 1, 2, 0, movement_event_kinds::roquet);
    add_event(1, 2, 3, 0, movement_event_kinds::runs_hoop);
    add_event(2, 1, 4, 0, movement_event_kinds::hits_hoop);
    add_event(2, 2, 3, 3, movement_event_kinds::goes_off_lawn);
    add_event(3, 1, 0, 0, movement_event_kinds::pegs_out);
    add_event(3, 2, 0, 0, movement_event_kinds::hits_peg);
    add_event(4, 1, 1, 1, movement_event_kinds::collision);
    gs.movement_editor.event_row = 6;
    update_grid2();

    EXPECT_TRUE(w.Grid2.visible);
    ASSERT_EQ(w.Grid2.rows, 8);
    using row = std::vector<std::string>;
    EXPECT_EQ(w.Grid2.cells[1], (row{"Blue", "1", "Red", "0", "Roquet"}));
    EXPECT_EQ(w.Grid2.cells[2], (row{"Blue", "2", gs.course.point_names[3], "", "Runs hoop"}));
    // The upright hit is stored as object 4, but the grid leaves it blank.
    EXPECT_EQ(w.Grid2.cells[3], (row{"Red", "1", "", "", "Hits hoop"}));
    EXPECT_EQ(w.Grid2.cells[4], (row{"Red", "2", "East", "", "Goes off lawn"}));
    EXPECT_EQ(w.Grid2.cells[5], (row{"Black", "1", "", "", "Pegs out"}));
    EXPECT_EQ(w.Grid2.cells[6], (row{"Black", "2", "", "", "Hits peg"}));
    EXPECT_EQ(w.Grid2.cells[7], (row{"Yellow", "1", "Blue", "1", "Collision"}));
    EXPECT_EQ(w.Grid2.top_row, 2);
    EXPECT_EQ(w.Grid2.row_sel, 6);
}

}  // namespace
}  // namespace tavelin
