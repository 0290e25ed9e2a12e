#include "tools/time_step_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tools/stroke_details_fixture.h"

namespace tavelin {
namespace {

using column = std::vector<std::string>;

class time_step_window_test : public testing::stroke_details {
  protected:
    // Blue rolls north from (10, 5) at 1 yd/s for `duration` seconds without slowing, then
    // stops; the others stay off the lawn.  Sampled at the magnification in force.
    static void roll_blue_for(double duration) {
        testing::place_ball(1, 10, 5);
        write_resting_records();
        auto& start = record(1, 0);
        start.speed = start.vy = 1;
        start.status = rolling;
        auto& stop = record(1, 1);
        stop = motion_record{};
        stop.time = duration;
        stop.x = 10;
        stop.y = 5 + duration;
        gs.motion_record_store.last_motion_record[1] = 1;
        createpb();
        // The laws have moved the ball on since: a striker after a roquet is taken off the lawn.
        gs.ball_state.ball_x[1] = -1;
        gs.ball_state.ball_y[1] = 0;
    }

    // Shows the window as the Details menu does; the user closes it with a click on the grid.
    void show_window() {
        fake.modal_scripts["tvln_f3"] = [](ui::window_model&) { tvln_f3.Grid1.click(); };
        ui::show_form_modal(tvln_f3);
        EXPECT_FALSE(tvln_f3.visible);
    }

    static column cells_of(int c) {
        column shown;
        for (const auto& cells : tvln_f3.Grid1.cells)
            shown.push_back(cells[static_cast<std::size_t>(c)]);
        return shown;
    }
};

TEST_F(time_step_window_test, a_row_every_fifth_of_a_second_and_the_resting_places) {
    roll_blue_for(0.5);  // at x5, a sample every 0.05 s
    show_window();
    EXPECT_EQ(tvln_f3.caption, "Positions of Balls at Each Time Step");
    const auto& grid = tvln_f3.Grid1;
    ASSERT_EQ(grid.rows, 4);
    ASSERT_EQ(grid.cols, 13);
    EXPECT_EQ(cells_of(0), (column{"0.00", "0.20", "0.40", "0.500"}));
    EXPECT_EQ(cells_of(2), (column{"10.00000", "10.00000", "10.00000", "10.00000"}));
    EXPECT_EQ(cells_of(3), (column{"5.00000", "5.20000", "5.40000", "5.50000"}));
    // A ball off the lawn throughout is where it was parked.
    EXPECT_EQ(cells_of(5), (column{"-1.00000", "-1.00000", "-1.00000", "-1.00000"}));
    EXPECT_EQ(cells_of(1), (column{"", "", "", ""}));  // the gaps between the balls stay empty
    for (int b = 1; b <= 4; ++b)
        EXPECT_EQ(tvln_f3.SSPanel1[static_cast<std::size_t>(b)].caption,
                  gs.ball_state.ball_colour_names[b]);
    EXPECT_EQ(tvln_f3.SSPanel1[0].caption, "Time");
}

TEST_F(time_step_window_test, a_later_change_of_magnification_keeps_times_with_positions) {
    roll_blue_for(1.2);  // sampled every 0.05 s at x5
    gs.display_settings.magnification = 2;
    show_window();
    EXPECT_EQ(cells_of(0), (column{"0.00", "0.50", "1.00", "1.200"}));
    EXPECT_EQ(cells_of(3), (column{"5.00000", "5.50000", "6.00000", "6.20000"}));
}

TEST_F(time_step_window_test, a_stroke_shorter_than_a_row_has_its_start_and_its_end) {
    gs.display_settings.magnification = 1;
    roll_blue_for(0.15);  // sampled every 0.02 s
    show_window();
    EXPECT_EQ(cells_of(0), (column{"0.00", "0.150"}));
    EXPECT_EQ(cells_of(3), (column{"5.00000", "5.15000"}));
}

TEST_F(time_step_window_test, the_window_is_laid_out_centred_with_its_panels_over_their_columns) {
    roll_blue_for(0.5);
    show_window();
    const auto& w = tvln_f3;
    EXPECT_EQ(w.width, 7900);
    EXPECT_EQ(w.height, 6700);
    EXPECT_EQ(w.left, (fake.screen.width * 15 - 7900) / 2);
    EXPECT_EQ(w.SSPanel1[0].left, 120);
    EXPECT_EQ(w.SSPanel1[0].width, 480);
    EXPECT_EQ(w.SSPanel1[1].left, 750);
    EXPECT_EQ(w.SSPanel1[4].left, 750 + 3 * 1695);
    EXPECT_EQ(w.SSPanel1[4].width, 1545);
    EXPECT_EQ(w.Grid1.width, 7550);
    EXPECT_EQ(w.Grid1.fixed_rows, 0);
    EXPECT_EQ(w.Grid1.col_widths, (std::vector<double>{450, 150, 750, 750, 150, 750, 750, 150, 750,
                                                       750, 150, 750, 750}));
    EXPECT_EQ(w.SSPanel1[3].name, "SSPanel1(3)");

    // A click on the window beside the grid closes it too.
    fake.modal_scripts["tvln_f3"] = [](ui::window_model& window) { window.on_click(); };
    ui::show_form_modal(tvln_f3);
    EXPECT_FALSE(tvln_f3.visible);
}

}  // namespace
}  // namespace tavelin
