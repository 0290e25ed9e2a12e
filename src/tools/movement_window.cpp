/*
 * Lists a stroke's motion records in four grids, one for each ball, and switches their spin
 * columns between raw values and rolling ratios. Loading the window sizes it and clones grid 1
 * into the other three; activating it refills the grids from gs.motion_record_store with the raw
 * spins. No flag records which form of the spins is showing: the heading of grid 1's first spin
 * column is that state, and the toggle reads it back.
 */
#include "tools/movement_window.h"

#include <algorithm>
#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "tools/movement_figures.h"

namespace tavelin {

movement_window tvln_f2;

namespace {

constexpr double window_height = 11500;  // twips
constexpr double grid_height = 2650;
constexpr double row_height = 200;

constexpr std::array<const char*, movement_columns> headings{
    "",   "x (yd)", "y (yd)", "z (yd)", "Speed",  "Vx",    "Vy",    "Vz",  "ax",    "ay",
    "az", "wx",     "wy",     "wz",     "Status", "V dir", "a dir", "No.", "Event", "E (Joules)"};
constexpr std::array<double, movement_columns> column_widths{800, 800, 800, 800, 800,  800, 800,
                                                             800, 800, 800, 800, 800,  800, 800,
                                                             600, 600, 600, 300, 2400, 800};
constexpr std::array<const char*, 3> raw_spin_headings{"wx", "wy", "wz"};
constexpr std::array<const char*, 3> ratio_headings{"wy*R/Vx", "-wx*R/Vy", "wz*R/Vz"};

double grid_top(int b) {
    // The tops are 2800 twips apart, which leaves 150 below a grid of 2650: ball 1 starts at 50,
    // ball 4 at 8450 and ends at 11100, inside the window's height.
    return 2800.0 * b - 2750;
}

// The radius the spins were simulated with.
double stroke_radius() {
    return gs.trajectory_sample.ball_radius;
}

std::string status_name(const motion_record& record) {
    const int status = record.motion_status();
    const auto& names = gs.word_tables.motion_status_names;
    return status >= 0 && status < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(status)]
               : std::string{};
}

// Writes just the headings and cells of the spin columns, so it can run again over a filled grid.
// Record j stands in row j + 1, below the headings, and fields count from 1 where columns count
// from 0: column 11, wx, is field 12.
void show_spins(ui::grid& grid, int b, bool ratios) {
    const auto& store = gs.motion_record_store;
    for (int axis = 1; axis <= 3; ++axis) {
        const int c = first_spin_column + axis - 1;
        const auto heading = static_cast<std::size_t>(axis - 1);
        grid.cell(0, c) = ratios ? ratio_headings[heading] : raw_spin_headings[heading];
        for (int j = 0; j <= store.last_motion_record[b]; ++j) {
            const motion_record& record = store.motion_records[b][static_cast<std::size_t>(j)];
            grid.cell(j + 1, c) = ratios ? rolling_ratio_text(record, axis, stroke_radius())
                                         : masked_text(record.field(c + 1), movement_mask);
        }
    }
}

void fill_grid(int b) {
    auto& grid = tvln_f2.Grid1[static_cast<std::size_t>(b)];
    const auto& store = gs.motion_record_store;
    // The grid needs a row for the headings and one for each record 0 to last, so last = 3 makes
    // five rows. The clamp keeps the index within the record array.
    const int last = std::clamp(store.last_motion_record[b], 0, last_record_index);
    grid.resize(last + 2, movement_columns);
    grid.top = grid_top(b);
    grid.row_height = row_height;
    for (int c = 0; c < movement_columns; ++c) {
        const auto column = static_cast<std::size_t>(c);
        grid.cell(0, c) = headings[column];
        grid.col_widths[column] = column_widths[column];
        grid.col_right_aligned[column] = c != 14 && c != 18;
    }
    grid.cell(0, 0) = "T (" + gs.ball_state.ball_colour_names[b] + ")";
    for (int j = 0; j <= last; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const motion_record& record = store.motion_records[b][k];
        auto& row = grid.cells[k + 1];
        // Columns 0 to 10 come straight from fields 1 to 11; the spin columns are left for
        // show_spins at the end.
        for (int c = 0; c < first_spin_column; ++c)
            row[static_cast<std::size_t>(c)] = masked_text(record.field(c + 1), movement_mask);
        row[14] = status_name(record);
        row[15] = direction_text(record.vx, record.vy);
        row[16] = direction_text(record.ax, record.ay);
        row[17] = std::to_string(j);
        row[18] = store.motion_texts[b][k];
        row[19] = energy_text(ball_energy(record, stroke_radius()));
    }
    show_spins(grid, b, false);
}

void close_window() {
    ui::hide_form(tvln_f2);
}

// A click in a spin column of any grid toggles the spins of all four.
void connect_grid(ui::grid& grid, int b) {
    grid.name = "Grid1(" + std::to_string(b) + ")";
    grid.on_click = [b] {
        const int c = tvln_f2.Grid1[static_cast<std::size_t>(b)].col;
        if (c >= first_spin_column && c < first_spin_column + 3) toggle_spin_columns();
    };
    grid.on_double_click = close_window;
}

void Form_Load() {
    auto& w = tvln_f2;
    const auto screen = platform::platform().screen_size_pixels();
    w.width = screen.width * ui::twips_per_pixel;
    w.height = window_height;
    w.left = 0;
    w.top = std::max(0.0, (screen.height * ui::twips_per_pixel - w.height) / 2);
    auto& first = w.Grid1[1];
    first.width = w.width - 300;
    first.height = grid_height;
    first.left = 120;
    for (int b = 2; b <= 4; ++b) {
        auto& copy = w.Grid1[static_cast<std::size_t>(b)];
        // The assignment brings grid 1's name and handlers along with its size, so connect_grid
        // has to come after it; otherwise a click here would look at grid 1's column.
        copy = first;
        connect_grid(copy, b);
        copy.top = grid_top(b);
    }
}

}  // namespace

void fill_movement_grids() {
    for (int b = 1; b <= 4; ++b) fill_grid(b);
}

void toggle_spin_columns() {
    const auto& first = tvln_f2.Grid1[1];
    // Before the first fill there is no heading row to read.
    if (first.rows == 0) return;
    // Raw headings on show mean that the ratios come next. The test depends on the text "wx" in
    // raw_spin_headings, and grid 1 answers for the other three because they change together.
    const bool ratios = first.cells[0][first_spin_column] == "wx";
    for (int b = 1; b <= 4; ++b) show_spins(tvln_f2.Grid1[static_cast<std::size_t>(b)], b, ratios);
}

movement_window::movement_window() {
    name = "tvln_f2";
    caption = "Summary of Ball Movements (double click to close window)";
    // Grid1(2) to Grid1(4) are made from Grid1(1) when the window loads.
    connect_grid(Grid1[1], 1);
    on_load = Form_Load;
    on_activate = fill_movement_grids;
    on_click = close_window;
    on_double_click = close_window;
}

}  // namespace tavelin
