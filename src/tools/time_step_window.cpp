#include "tools/time_step_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "physics/trajectory_sampling.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

time_step_window tvln_f3;

namespace {

constexpr int columns = 13;
constexpr double p = ui::twips_per_pixel;  // one grid line
constexpr double panel_top = 120;
constexpr double panel_height = 300;
constexpr double grid_top = panel_top + panel_height + 60;
constexpr char position_mask[] = "0.00000";

// Column 0 the time; for ball b a gap in column 3b - 2, then its x and y in 3b - 1 and 3b.
double column_width(int c) {
    if (c == 0) return 450;
    return c % 3 == 1 ? 150 : 750;
}

void show_position(int row, int b, double x, double y) {
    auto& grid = tvln_f3.Grid1;
    grid.cell(row, 3 * b - 1) = masked_text(x, position_mask);
    grid.cell(row, 3 * b) = masked_text(y, position_mask);
}

void Form_Load() {
    auto& w = tvln_f3;
    w.width = 7900;
    w.height = 6700;
    const auto screen = platform::platform().screen_size_pixels();
    w.left = std::max(0.0, (screen.width * p - w.width) / 2);
    w.top = std::max(0.0, (screen.height * p - w.height) / 2);
    w.SSPanel1[0].left = 120;
    w.SSPanel1[0].width = 2 * p + 450;
    for (int b = 0; b <= 4; ++b) {
        auto& panel = w.SSPanel1[static_cast<std::size_t>(b)];
        panel.top = panel_top;
        panel.height = panel_height;
        if (b == 0) continue;
        panel.name = "SSPanel1(" + std::to_string(b) + ")";
        panel.left = 2 * p + (3 * p + 1650) * (b - 1) + 720;
        panel.width = 3 * p + 1500;
    }
    auto& grid = w.Grid1;
    grid.left = 120;
    grid.top = grid_top;
    grid.width = 14 * p + 7340;
    grid.height = w.height - 400 - grid_top - 120;  // the client area below the title bar
}

void close_window() {
    ui::hide_form(tvln_f3);
}

}  // namespace

void fill_time_step_grid() {
    auto& w = tvln_f3;
    const auto& sampled = gs.trajectory_sample;
    const auto& store = gs.motion_record_store;
    const int k = gs.display_settings.magnification > 2 ? 4 : 10;
    const double dt = sampled.trace_time_step;
    const double T = sampled.stroke_duration;
    const int n = dt > 0 ? static_cast<int>(std::floor(T / (k * dt))) : 0;
    // Rounding in the division must not reach past the steps the stroke was sampled at.
    const int last_step = last_sampled_step();

    auto& grid = w.Grid1;
    grid.resize(n + 2, columns);
    for (int c = 0; c < columns; ++c) {
        grid.col_widths[static_cast<std::size_t>(c)] = column_width(c);
        grid.col_right_aligned[static_cast<std::size_t>(c)] = true;
    }
    for (int r = 0; r <= n; ++r) grid.cell(r, 0) = masked_text(r * dt * k, "0.00");
    grid.cell(n + 1, 0) = masked_text(T, "0.000");
    for (int b = 1; b <= 4; ++b) {
        w.SSPanel1[static_cast<std::size_t>(b)].caption = gs.ball_state.ball_colour_names[b];
        for (int r = 0; r <= n; ++r) {
            const ball_sample& at = sampled.sampled_trajectory[std::min(k * r, last_step)][b];
            show_position(r, b, at.x, at.y);
        }
        // Where the stroke left the ball, before the laws moved it on.
        const motion_record& last = store.motion_records[b][store.last_motion_record[b]];
        show_position(n + 1, b, last.x, last.y);
    }
}

time_step_window::time_step_window() {
    name = "tvln_f3";
    caption = "Positions of Balls at Each Time Step";
    // SSPanel1(1) to SSPanel1(4) are made from SSPanel1(0) when the window loads.
    SSPanel1[0].name = "SSPanel1(0)";
    SSPanel1[0].caption = "Time";
    Grid1.name = "Grid1";
    Grid1.fixed_rows = 0;
    Grid1.row_height = 200;
    Grid1.top_row = 0;
    Grid1.row = Grid1.row_sel = -1;  // no cell is picked out
    Grid1.on_click = close_window;
    on_load = Form_Load;
    on_activate = fill_time_step_grid;
    on_click = close_window;
    on_double_click = close_window;
}

}  // namespace tavelin
