/*
 * Puts a stroke into the game state gs, shows the global window tvln_f2 and compares the text in
 * its four grids with the motion records behind it. The stroke has to be in gs before the window
 * is shown; the grids can still be read and clicked after it has closed. Row 0 of a grid holds the
 * headings and row k + 1 shows record k. The last two tests call the text functions directly and
 * show no window.
 */
#include "tools/movement_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/number_text.h"
#include "platform/windows.h"
#include "tools/movement_construction.h"
#include "tools/movement_figures.h"
#include "tools/stroke_details_fixture.h"

namespace tavelin {
namespace {

using row = std::vector<std::string>;

class movement_window_test : public testing::stroke_details {
  protected:
    // Shows the window as the Details menu does; the user closes it by a double click on a grid.
    void show_window() {
        // The script runs while the window is modal, so it has to be in place before the call
        // below; it is what ends the showing.
        fake.modal_scripts["tvln_f2"] = [](ui::window_model&) {
            tvln_f2.Grid1[2].on_double_click();
        };
        ui::show_form_modal(tvln_f2);
    }

    static const ui::grid& grid(int b) { return tvln_f2.Grid1[static_cast<std::size_t>(b)]; }

    // The click carries no position of its own, so row and column are set first for the handler to
    // read. Row 1 exists in every grid, even for a ball that never moved.
    static void click(int b, int column) {
        auto& g = tvln_f2.Grid1[static_cast<std::size_t>(b)];
        g.row = 1;
        g.col = column;
        g.click();
    }

    // The mask gives at least one decimal and at most five: 1 becomes "1.0" and 36.869898 becomes
    // "36.8699".
    static std::string number(double value) { return masked_text(value, "0.0####"); }
};

TEST_F(movement_window_test, a_single_ball_stroke_lists_every_record_of_every_ball) {
    play_single_ball_stroke(5, std::numbers::pi / 4);
    // This is the index of the last record, not a count: records 0, 1 and 2 make three rows, and
    // the headings a fourth.
    ASSERT_EQ(last(1), 2);  // slides, rolls, stops
    show_window();
    EXPECT_FALSE(tvln_f2.visible);
    EXPECT_EQ(tvln_f2.caption, "Summary of Ball Movements (double click to close window)");

    const ui::grid& blue = grid(1);
    ASSERT_EQ(blue.rows, 4);
    ASSERT_EQ(blue.cols, 20);
    EXPECT_EQ(blue.cells[0],
              (row{"T (Blue)", "x (yd)", "y (yd)", "z (yd)", "Speed", "Vx",        "Vy",
                   "Vz",       "ax",     "ay",     "az",     "wx",    "wy",        "wz",
                   "Status",   "V dir",  "a dir",  "No.",    "Event", "E (Joules)"}));
    // Blue starts on the ground without spin, so its energy is that of translation alone; the
    // factors turn one pound into kilograms and yards into metres. The acceleration works against
    // the slide, hence 45 + 180 = 225 degrees.
    const motion_record& struck = record(1, 0);
    EXPECT_EQ(blue.cells[1], (row{"0.0",
                                  "10.0",
                                  "5.0",
                                  "0.0",
                                  number(struck.speed),
                                  number(struck.vx),
                                  number(struck.vy),
                                  "0.0",
                                  number(struck.ax),
                                  number(struck.ay),
                                  "0.0",
                                  "0.0",
                                  "0.0",
                                  "0.0",
                                  "Sliding",
                                  "45.0",
                                  "225.0",
                                  "0",
                                  gs.motion_record_store.motion_texts[1][0],
                                  number(0.5 * 0.453592 * std::pow(0.9144 * struck.speed, 2))}));
    // Rolling without sliding: the rotation adds two fifths of the translational energy.
    const motion_record& rolling_record = record(1, 1);
    EXPECT_EQ(blue.cells[2][14], "Rolling");
    EXPECT_EQ(blue.cells[2][17], "1");
    EXPECT_EQ(blue.cells[2][18], gs.motion_record_store.motion_texts[1][1]);
    EXPECT_EQ(blue.cells[2][19],
              number(0.7 * 0.453592 * std::pow(0.9144 * rolling_record.speed, 2)));
    // At rest: no direction and no energy.
    EXPECT_EQ(blue.cells[3][14], "At rest");
    EXPECT_EQ(blue.cells[3][15], "-");
    EXPECT_EQ(blue.cells[3][16], "-");
    EXPECT_EQ(blue.cells[3][19], "-");

    // A ball that never moved has its one record, at rest where it was parked.
    for (int b = 2; b <= 4; ++b) {
        ASSERT_EQ(grid(b).rows, 2) << b;
        EXPECT_EQ(grid(b).cells[0][0], "T (" + gs.ball_state.ball_colour_names[b] + ")");
        EXPECT_EQ(grid(b).cells[1][1], "-1.0");
        EXPECT_EQ(grid(b).cells[1][14], "At rest");
        EXPECT_EQ(grid(b).cells[1][15], "-");
        EXPECT_EQ(grid(b).cells[1][16], "-");
        EXPECT_EQ(grid(b).cells[1][19], "-");
    }
    // The grids are stacked 2800 twips apart, with their tops at 50, 2850, 5650 and 8450.
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(grid(b).name, "Grid1(" + std::to_string(b) + ")");
        EXPECT_EQ(grid(b).top, 2800.0 * b - 2750);
        EXPECT_EQ(grid(b).width, tvln_f2.width - 300);
        EXPECT_EQ(grid(b).col_widths[18], 2400);
    }
    EXPECT_EQ(tvln_f2.width, fake.screen.width * ui::twips_per_pixel);
    EXPECT_EQ(tvln_f2.height, 11500);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(movement_window_test, a_click_in_a_spin_column_of_any_grid_toggles_all_four) {
    play_single_ball_stroke(5, std::numbers::pi / 4);
    show_window();
    const row raw{"wx", "wy", "wz"};
    // Each ratio pairs a horizontal velocity with the spin about the other horizontal axis, so
    // column 11 changes from wx to wy. A ball rolling north has a negative wx; the minus sign
    // makes pure rolling come out as 1 in both directions.
    const row ratios{"wy*R/Vx", "-wx*R/Vy", "wz*R/Vz"};
    const auto spin_headings = [](int b) {
        const auto& headings = grid(b).cells[0];
        return row(headings.begin() + 11, headings.begin() + 14);
    };

    // Column 10 lies just left of the spins and must not toggle. The later clicks use columns 12,
    // 11 and 13, so each spin column is tried once.
    click(3, 10);
    EXPECT_EQ(spin_headings(1), raw);
    click(3, 12);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(spin_headings(b), ratios) << b;
    // Rolling without sliding spins at one times the rate of rolling; nothing moves upward.
    EXPECT_EQ(row(grid(1).cells[2].begin() + 11, grid(1).cells[2].begin() + 14),
              (row{"1.0", "1.0", "-"}));
    // No spin at some speed is a ratio of 0, but a ball at rest has no speed to divide by and gets
    // the dash.
    EXPECT_EQ(grid(1).cells[1][11], "0.0");  // struck without spin
    EXPECT_EQ(grid(2).cells[1][11], "-");    // at rest

    click(4, 11);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(spin_headings(b), raw) << b;
    EXPECT_EQ(grid(1).cells[2][12], number(record(1, 1).wy));

    // Every showing starts from the raw spins.
    click(1, 13);
    show_window();
    EXPECT_EQ(spin_headings(2), raw);
}

TEST_F(movement_window_test, spins_and_energies_go_with_the_radius_of_the_stroke) {
    play_single_ball_stroke(5, std::numbers::pi / 4);
    show_window();
    const std::string energy = grid(1).cells[2][19];
    // The magnification changes after the stroke.
    gs.equipment_dimensions.ball_radius *= 2;
    // With the doubled radius the spin energy would be four times as large, making the total 0.5 +
    // 4 * 0.2 = 1.3 times mass times speed squared instead of 0.7, and the spin ratio would be
    // 2.0. Both stay put because the radius of the stroke is used.
    show_window();
    EXPECT_EQ(grid(1).cells[2][19], energy);
    click(1, 11);
    EXPECT_EQ(grid(1).cells[2][11], "1.0");
}

TEST_F(movement_window_test, a_user_defined_movement_shows_its_waypoints_without_a_warning) {
    auto& store = gs.motion_record_store;
    testing::place_ball(1, 5, 3);
    const double points[3][2] = {{5, 3}, {5, 7}, {8, 11}};
    for (int k = 0; k < 3; ++k) {
        // Only positions are given here. The velocities and the status Rolling checked below come
        // from construct_movements, which therefore runs before createpb and the showing.
        record(1, k) = motion_record{};
        record(1, k).x = points[k][0];
        record(1, k).y = points[k][1];
        store.motion_texts[1][static_cast<std::size_t>(k)] = "-";
    }
    store.last_motion_record[1] = 2;
    // The ball leaves the lawn at 2 yards per second at its last waypoint.
    store.motion_texts[1][2] = "Goes off lawn (North)";
    record(1, 2).speed = 2;
    construct_movements();
    createpb();
    show_window();

    EXPECT_TRUE(fake.messages.empty());
    const ui::grid& blue = grid(1);
    ASSERT_EQ(blue.rows, 4);
    EXPECT_EQ(blue.cells[1][15], "0.0");  // due north
    EXPECT_EQ(blue.cells[2][14], "Rolling");
    EXPECT_EQ(blue.cells[2][15], "36.8699");  // 3 east and 4 north
    EXPECT_EQ(blue.cells[3][4], "2.0");
    EXPECT_EQ(blue.cells[3][15], "-");  // a speed, but no velocity to give it a direction
    EXPECT_EQ(blue.cells[3][16], "-");
    EXPECT_EQ(blue.cells[3][18], "Goes off lawn (North)");
    // 0.5 * 0.453592 * (0.9144 * 2)^2 = 0.75852, so the energy follows the recorded speed although
    // the record has no velocity.
    EXPECT_EQ(blue.cells[3][19], "0.75852");
}

TEST_F(movement_window_test, energies_of_height_speed_and_spin) {
    struct energy_case {
        double z, speed, wx;
        const char* text;
    };
    // In the rolling case wx * R equals the speed, so R cancels: 0.7 * 0.453592 * 0.9144^2 =
    // 0.26548. The yard of height is worth 0.453592 * 9.81 * 0.9144 = 4.06884 joules.
    const double R = 3.625 / 72 * 5;
    const energy_case cases[] = {
        {0, 1, -1 / R, "0.26548"},  // rolling north at 1 yd/s
        {0, 0.1, 0, "1.90E-03"},    // gliding without spin below 0.01 joules
        {1, 0, 0, "4.06884"},       // a yard up, at rest
        {0, 0, 0, "-"},
    };
    for (const auto& c : cases) {
        motion_record r;
        r.z = c.z;
        r.speed = r.vy = c.speed;
        r.wx = c.wx;
        EXPECT_EQ(energy_text(ball_energy(r, R)), c.text) << c.text;
    }
    // Exactly 0.01 still gets the exponent; plain decimals begin just above it.
    EXPECT_EQ(energy_text(0.005), "5.00E-03");
    EXPECT_EQ(energy_text(0.01), "1.00E-02");
    EXPECT_EQ(energy_text(0.0100001), "0.01");
}

TEST_F(movement_window_test, directions_are_bearings_in_degrees_and_none_for_no_movement) {
    struct direction_case {
        // a points east and b north, and bearings run clockwise from north, so west is 270 and not
        // -90. The dash needs both to be zero: 1e-9 to the east still counts as 90.
        double a, b;
        const char* text;
    };
    const direction_case cases[] = {{0, 1, "0.0"},    {1, 0, "90.0"},   {0, -2, "180.0"},
                                    {-1, 0, "270.0"}, {1, 1, "45.0"},   {0, 0, "-"},
                                    {-1, 1, "315.0"}, {1e-9, 0, "90.0"}};
    for (const auto& c : cases) EXPECT_EQ(direction_text(c.a, c.b), c.text) << c.a << " " << c.b;
}

}  // namespace
}  // namespace tavelin
